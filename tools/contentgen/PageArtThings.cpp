// Sample pages with vehicles, places and plants.
#include <cmath>

#include "PageArt.h"
#include "PageKit.h"

namespace hue::content::art {

using namespace kit;

void House(QPainter& p) {
  // The sky items come first so the tree and house can cover them.
  Sun(p, 90, 80, 40);
  Cloud(p, 560, 70, 150);
  // Ground and path.
  QPainterPath ground(QPointF(0, 410));
  ground.cubicTo(200, 395, 500, 425, 700, 405);
  ground.lineTo(700, 500);
  ground.lineTo(0, 500);
  ground.closeSubpath();
  Draw(p, ground);
  // The path widens from 60 pixels at the door to 180 at the bottom edge.
  Poly(p, {{300, 440}, {360, 440}, {420, 500}, {240, 500}});
  // A tree.
  Rect(p, 560, 280, 36, 140, 6);
  Cloud(p, 578, 230, 190);
  Circle(p, 540, 220, 12);
  Circle(p, 610, 200, 12);
  Circle(p, 590, 260, 12);
  // The house.
  Rect(p, 420, 120, 40, 80);  // chimney
  Rect(p, 180, 230, 300, 210);
  Poly(p, {{150, 240}, {330, 100}, {510, 240}});
  Circle(p, 330, 180, 28);        // round attic window
  Rect(p, 300, 320, 60, 120, 8);  // door
  Circle(p, 348, 385, 5);
  // Two windows at x = 205 and 395, each 60 x 60, with crossbars through their middle (x + 30, y =
  // 300).
  for (double x : {205.0, 395.0}) {
    Rect(p, x, 270, 60, 60);
    Line(p, {{x + 30, 270}, {x + 30, 330}});
    Line(p, {{x, 300}, {x + 60, 300}});
  }
  // Flowers by the door.
  for (double x : {215.0, 255.0, 405.0, 445.0}) {
    for (int i = 0; i < 5; ++i)
      Circle(p, x + 11 * std::cos(i * 1.2566), 455 + 11 * std::sin(i * 1.2566), 8);
    Circle(p, x, 455, 6);
  }
}

void Flower(QPainter& p) {
  // The pot.
  Poly(p, {{250, 380}, {450, 380}, {425, 495}, {275, 495}});
  Rect(p, 235, 360, 230, 36, 8);
  Heart(p, 350, 440, 26);
  // Stem and leaves.
  QPainterPath stem(QPointF(350, 360));
  stem.cubicTo(340, 300, 365, 260, 350, 200);
  Band(p, stem, 18);
  QPainterPath leafL(QPointF(346, 320));
  leafL.cubicTo(300, 260, 240, 270, 210, 290);
  leafL.cubicTo(250, 330, 310, 335, 346, 320);
  Draw(p, leafL);
  QPainterPath leafR(QPointF(354, 290));
  leafR.cubicTo(400, 230, 460, 240, 490, 255);
  leafR.cubicTo(450, 300, 390, 305, 354, 290);
  Draw(p, leafR);
  // The blossom.
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    p.save();
    // Each petal is moved to a point 78 pixels from (350, 150) and turned by its angle so its long
    // side points outward. For i = 2 the angle is 90 degrees and the petal sits at (350, 228).
    // save and restore keep the transform local to one petal.
    p.translate(350 + 78 * std::cos(a), 150 + 78 * std::sin(a));
    p.rotate(a * 180 / M_PI);
    Ellipse(p, 0, 0, 52, 30);
    p.restore();
  }
  // The centre disc, radius 52, hides the inner ends of all eight petals.
  Circle(p, 350, 150, 52);
  Curve(p, {325, 160}, {335, 178}, {365, 178}, {375, 160});
  Circle(p, 330, 135, 7);
  Circle(p, 370, 135, 7);
  // A ladybird on the leaf and a bee.
  Circle(p, 245, 290, 16);
  Line(p, {{245, 274}, {245, 306}});
  // The bee's body is drawn first, then two stripes, the wings and the eye.
  Ellipse(p, 590, 110, 36, 26);
  Line(p, {{578, 86}, {578, 134}});
  Line(p, {{600, 86}, {600, 134}});
  Ellipse(p, 585, 75, 18, 12);
  Ellipse(p, 612, 78, 18, 12);
  Circle(p, 560, 108, 3);
}

void Car(QPainter& p) {
  Sun(p, 600, 80, 40);
  Cloud(p, 150, 70, 160);
  // The road covers everything from y = 400 to the bottom edge.
  QPainterPath road(QPointF(0, 400));
  road.lineTo(700, 400);
  road.lineTo(700, 500);
  road.lineTo(0, 500);
  road.closeSubpath();
  Draw(p, road);
  for (int i = 0; i < 5; ++i)
    Rect(p, 20 + i * 145, 450, 80, 14, 6);
  // The car.
  QPainterPath body(QPointF(110, 370));
  body.lineTo(110, 290);
  body.cubicTo(110, 260, 140, 250, 180, 248);
  body.lineTo(240, 246);
  body.cubicTo(270, 170, 300, 160, 350, 160);
  body.lineTo(440, 160);
  body.cubicTo(480, 160, 510, 200, 530, 246);
  body.lineTo(580, 252);
  body.cubicTo(610, 258, 615, 290, 615, 320);
  body.lineTo(615, 370);
  body.closeSubpath();
  Draw(p, body);
  // Two windows, front and back, separated between x = 345 and 370. The door line at x = 358 falls
  // in that gap.
  QPainterPath front(QPointF(265, 246));
  front.cubicTo(285, 195, 305, 182, 345, 182);
  front.lineTo(345, 246);
  front.closeSubpath();
  Draw(p, front);
  QPainterPath back(QPointF(370, 182));
  back.lineTo(440, 182);
  back.cubicTo(465, 182, 485, 210, 500, 246);
  back.lineTo(370, 246);
  back.closeSubpath();
  Draw(p, back);
  Line(p, {{358, 250}, {358, 360}});
  Rect(p, 380, 270, 30, 10, 5);  // door handle
  Ellipse(p, 600, 290, 12, 18);  // lights
  Rect(p, 104, 300, 18, 30, 5);
  // Wheels.
  for (double x : {205.0, 505.0}) {
    // The wheels are centred on the body's bottom edge at y = 370 and drawn after it, so they
    // cover its lower line.
    Circle(p, x, 370, 52);
    Circle(p, x, 370, 24);
  }
}

void Rocket(QPainter& p) {
  Star(p, 80, 80, 24);
  Star(p, 200, 400, 18);
  Star(p, 620, 420, 26);
  Star(p, 520, 60, 14);
  Star(p, 120, 250, 12);
  // A planet with a ring.
  Ellipse(p, 560, 220, 110, 28);
  Circle(p, 560, 220, 62);
  QPainterPath ring;
  ring.addEllipse(QPointF(560, 220), 110, 28);
  QPainterPath planetTop;
  planetTop.addRect(QRectF(440, 150, 240, 70));
  p.save();
  p.setClipPath(planetTop);
  p.setBrush(Qt::NoBrush);
  p.restore();
  QPainterPath frontRing(QPointF(450, 220));
  frontRing.cubicTo(450, 265, 670, 265, 670, 220);
  frontRing.cubicTo(670, 240, 620, 246, 560, 246);
  frontRing.cubicTo(500, 246, 450, 240, 450, 220);
  Draw(p, frontRing);
  // The moon.
  QPainterPath moon;
  moon.addEllipse(QPointF(110, 420), 52, 52);
  QPainterPath bite;
  bite.addEllipse(QPointF(135, 400), 46, 46);
  // The crescent is the moon circle minus an offset circle, so only one filled outline is drawn.
  Draw(p, moon.subtracted(bite));
  // The rocket, flying up to the right.
  p.save();
  // The rocket is drawn in coordinates centred at (310, 260) and turned 30 degrees. restore at the
  // end returns the painter to page coordinates.
  p.translate(310, 260);
  p.rotate(30);
  // The outer flame, inner flame and fins come before the body, which covers their ends at y = 150
  // and below.
  QPainterPath flame(QPointF(-40, 150));
  flame.cubicTo(-50, 200, -20, 220, 0, 260);
  flame.cubicTo(20, 220, 50, 200, 40, 150);
  flame.closeSubpath();
  Draw(p, flame);
  QPainterPath inner(QPointF(-20, 150));
  inner.cubicTo(-24, 180, -8, 195, 0, 215);
  inner.cubicTo(8, 195, 24, 180, 20, 150);
  inner.closeSubpath();
  Draw(p, inner);
  Poly(p, {{-55, 60}, {-110, 140}, {-100, 170}, {-50, 140}});  // fins
  Poly(p, {{55, 60}, {110, 140}, {100, 170}, {50, 140}});
  QPainterPath body(QPointF(0, -180));
  body.cubicTo(80, -120, 70, 60, 55, 150);
  body.lineTo(-55, 150);
  body.cubicTo(-70, 60, -80, -120, 0, -180);
  Draw(p, body);
  QPainterPath nose(QPointF(-52, -90));
  nose.cubicTo(-30, -140, 30, -140, 52, -90);
  nose.cubicTo(20, -100, -20, -100, -52, -90);
  Draw(p, nose);
  // Two circles with a common centre make the window ring.
  Circle(p, 0, -20, 34);
  Circle(p, 0, -20, 22);
  Rect(p, -6, 70, 12, 70, 4);
  p.restore();
}

void Train(QPainter& p) {
  Cloud(p, 200, 70, 110);  // smoke
  Cloud(p, 300, 40, 80);
  // Track.
  Rect(p, 0, 430, 700, 16);
  for (int i = 0; i < 12; ++i)
    Rect(p, 10 + i * 60, 446, 30, 20, 3);
  // The engine.
  Rect(p, 130, 130, 50, 70, 6);
  Poly(p, {{120, 130}, {190, 130}, {180, 110}, {130, 110}});
  Rect(p, 60, 200, 230, 150, 12);                         // boiler
  Rect(p, 290, 130, 150, 220, 12);                        // cab
  Rect(p, 280, 110, 170, 30, 10);                         // roof
  Rect(p, 320, 170, 90, 70, 10);                          // window
  Rect(p, 40, 320, 420, 40, 8);                           // frame
  Poly(p, {{40, 360}, {10, 420}, {80, 420}, {80, 360}});  // cow catcher
  Circle(p, 80, 240, 22);                                 // lamp
  // The two small driving wheels are at x = 130 and 240, and the big wheel at 390. All are drawn
  // after the frame and cover its bottom edge.
  for (double x : {130.0, 240.0}) {
    Circle(p, x, 385, 42);
    Circle(p, x, 385, 14);
  }
  Circle(p, 390, 375, 52);
  Circle(p, 390, 375, 18);
  // A wagon.
  Rect(p, 470, 230, 200, 120, 12);
  Rect(p, 495, 250, 60, 50, 8);
  Rect(p, 585, 250, 60, 50, 8);
  Rect(p, 458, 320, 16, 14, 4);
  for (double x : {520.0, 620.0}) {
    Circle(p, x, 385, 38);
    Circle(p, x, 385, 12);
  }
}

void Boat(QPainter& p) {
  Sun(p, 600, 90, 42);
  Cloud(p, 150, 80, 150);
  // Each bird is an open zigzag of five points.
  Line(p, {{330, 80}, {345, 68}, {360, 80}, {375, 68}, {390, 80}});  // a bird
  Line(p, {{430, 120}, {442, 110}, {454, 120}, {466, 110}, {478, 120}});
  // Sails and mast.
  Rect(p, 340, 90, 14, 270, 4);
  Poly(p, {{354, 110}, {354, 330}, {520, 330}});
  Poly(p, {{340, 130}, {340, 330}, {210, 330}});
  Poly(p, {{354, 90}, {354, 60}, {400, 75}});
  // The hull.
  QPainterPath hull(QPointF(170, 345));
  hull.lineTo(560, 345);
  hull.cubicTo(530, 400, 500, 420, 450, 420);
  hull.lineTo(260, 420);
  hull.cubicTo(220, 420, 190, 390, 170, 345);
  Draw(p, hull);
  for (double x : {280.0, 360.0, 440.0})
    Circle(p, x, 378, 14);
  // The sea, in front of the hull.
  QPainterPath sea(QPointF(0, 400));
  // Seven waves of 100 pixels each take the path from x = 0 to 700.
  for (int i = 0; i < 7; ++i)
    sea.cubicTo(35 + i * 100, 370, 65 + i * 100, 430, 100 + i * 100, 400);
  sea.lineTo(700, 500);
  sea.lineTo(0, 500);
  sea.closeSubpath();
  Draw(p, sea);
  QPainterPath wave(QPointF(0, 455));
  for (int i = 0; i < 7; ++i)
    wave.cubicTo(35 + i * 100, 430, 65 + i * 100, 480, 100 + i * 100, 455);
  p.save();
  // With no brush the wave line is only stroked and does not split the sea into filled parts.
  p.setBrush(Qt::NoBrush);
  p.drawPath(wave);
  p.restore();
  // A fish jumping.
  Poly(p, {{95, 330}, {70, 300}, {65, 345}});
  Ellipse(p, 130, 330, 38, 22);
  Circle(p, 150, 325, 4);
}

}  // namespace hue::content::art
