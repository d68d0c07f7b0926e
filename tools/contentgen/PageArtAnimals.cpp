// Sample pages with animals.
#include <cmath>

#include "PageArt.h"
#include "PageKit.h"

namespace hue::content::art {

using namespace kit;

void Cat(QPainter& p) {
  // Every shape is filled white as it is outlined, so a later shape hides what it overlaps. The
  // rug comes first so the body and paws cover it.
  Ellipse(p, 350, 462, 250, 28);  // the rug
  // The tail, curling up beside the body.
  QPainterPath tail(QPointF(430, 420));
  // The tail runs from (430, 420) beside the body up to (530, 280). It is drawn before the body,
  // which hides its root.
  tail.cubicTo(560, 430, 590, 330, 530, 280);
  Band(p, tail, 30);
  Ellipse(p, 350, 340, 115, 115);  // body
  Ellipse(p, 350, 370, 62, 75);    // belly
  Ellipse(p, 300, 448, 38, 22);    // paws
  Ellipse(p, 400, 448, 38, 22);
  Poly(p, {{268, 160}, {262, 62}, {330, 120}});  // ears
  Poly(p, {{432, 160}, {438, 62}, {370, 120}});
  // The inner ear triangles lie inside the outer ones and are drawn after them so both outlines
  // show.
  Poly(p, {{280, 140}, {276, 90}, {312, 122}});
  Poly(p, {{420, 140}, {424, 90}, {388, 122}});
  Circle(p, 350, 190, 92);       // head, over the ears' lower ends
  Ellipse(p, 315, 178, 18, 24);  // eyes
  Ellipse(p, 385, 178, 18, 24);
  // The pupils sit inside the eyes, offset 3 pixels right and 4 down.
  Ellipse(p, 318, 182, 7, 12);
  Ellipse(p, 388, 182, 7, 12);
  Poly(p, {{338, 212}, {362, 212}, {350, 226}});  // nose
  // The two mouth curves start at the nose tip (350, 226) and mirror each other about x = 350.
  Curve(p, {350, 226}, {350, 240}, {330, 246}, {322, 236});
  Curve(p, {350, 226}, {350, 240}, {370, 246}, {378, 236});
  // Whiskers are mirrored about x = 350: 300 pairs with 400, and 236 with 464.
  Line(p, {{300, 220}, {236, 208}});  // whiskers
  Line(p, {{300, 230}, {238, 238}});
  Line(p, {{400, 220}, {464, 208}});
  Line(p, {{400, 230}, {462, 238}});
  // A ball of wool.
  Circle(p, 150, 420, 52);
  // These three curves cross the ball centred at (150, 420) and stay inside its radius of 52 for
  // most of their length.
  Curve(p, {110, 390}, {140, 420}, {160, 440}, {170, 470});
  Curve(p, {120, 450}, {150, 420}, {170, 400}, {196, 396});
  Curve(p, {106, 420}, {140, 400}, {170, 380}, {178, 372});
}

void Fish(QPainter& p) {
  // Sand and water line.
  QPainterPath sand(QPointF(0, 430));
  // The sand's top edge is two cubic segments spanning x 0 to 700. The path then closes along the
  // bottom edge at y = 500.
  sand.cubicTo(150, 400, 250, 460, 400, 430);
  sand.cubicTo(520, 405, 620, 450, 700, 425);
  sand.lineTo(700, 500);
  sand.lineTo(0, 500);
  sand.closeSubpath();
  Draw(p, sand);
  for (int i = 0; i < 3; ++i) {  // seaweed
    QPainterPath weed(QPointF(70 + i * 30, 440));
    // Weed i starts at x = 70 + 30i on the sand and ends at y = 260 + 20i, so the three tops are
    // at 260, 280 and 300.
    weed.cubicTo(40 + i * 30, 380, 100 + i * 30, 330, 60 + i * 30, 260 + i * 20);
    Band(p, weed, 20);
  }
  QPainterPath weed2(QPointF(620, 440));
  weed2.cubicTo(650, 380, 590, 330, 630, 280);
  Band(p, weed2, 22);
  Star(p, 520, 455, 30);
  // The big fish.
  Poly(p, {{470, 230}, {580, 150}, {560, 235}, {580, 320}});  // tail
  QPainterPath fin(QPointF(260, 170));
  fin.cubicTo(300, 90, 380, 100, 420, 165);
  // closeSubpath joins (420, 165) back to (260, 170) with a straight line, giving the fin its flat
  // base.
  fin.closeSubpath();
  Draw(p, fin);
  Ellipse(p, 330, 235, 160, 95);
  Circle(p, 230, 210, 24);  // eye
  Circle(p, 236, 214, 10);
  Curve(p, {290, 160}, {320, 200}, {320, 270}, {290, 310});  // gill
  // The three scale arcs sit at x = 350, 390 and 430, each bulging 20 pixels to the right.
  for (int i = 0; i < 3; ++i)
    Curve(p, {350 + i * 40.0, 200}, {370 + i * 40.0, 220}, {370 + i * 40.0, 250},
          {350 + i * 40.0, 270});
  Curve(p, {175, 250}, {190, 262}, {205, 262}, {215, 255});  // smile
  // A small friend and bubbles.
  Poly(p, {{640, 90}, {680, 65}, {680, 115}});
  Ellipse(p, 610, 90, 40, 26);
  Circle(p, 592, 84, 5);
  Circle(p, 150, 140, 16);
  Circle(p, 120, 90, 22);
  Circle(p, 150, 40, 14);
}

void Butterfly(QPainter& p) {
  // sx mirrors a wing about x = 350: with sx = -1 the upper wing reaches x = 350 - 270 = 80, and
  // with sx = 1 it reaches 620. Both wings are drawn before the body so it covers their roots.
  auto wing = [&p](double sx) {
    QPainterPath up(QPointF(350, 220));
    up.cubicTo(350 + sx * 60, 80, 350 + sx * 230, 20, 350 + sx * 270, 110);
    up.cubicTo(350 + sx * 300, 190, 350 + sx * 200, 250, 350, 250);
    up.closeSubpath();
    Draw(p, up);
    QPainterPath low(QPointF(350, 250));
    low.cubicTo(350 + sx * 160, 250, 350 + sx * 250, 330, 350 + sx * 190, 400);
    low.cubicTo(350 + sx * 130, 460, 350 + sx * 40, 380, 350, 290);
    low.closeSubpath();
    Draw(p, low);
    // The spots are placed with the same sx, so they mirror with their wing.
    Circle(p, 350 + sx * 190, 130, 38);
    Circle(p, 350 + sx * 110, 190, 22);
    Circle(p, 350 + sx * 145, 340, 30);
    Circle(p, 350 + sx * 250, 90, 14);
  };
  wing(-1);
  wing(1);
  Ellipse(p, 350, 280, 20, 110);  // body
  Circle(p, 350, 165, 26);        // head
  Curve(p, {340, 142}, {330, 110}, {300, 80}, {286, 70});
  Curve(p, {360, 142}, {370, 110}, {400, 80}, {414, 70});
  Circle(p, 282, 66, 9);
  Circle(p, 418, 66, 9);
  // Flowers below.
  for (int k = 0; k < 2; ++k) {
    const double cx = 90 + k * 520, cy = 430;
    // Six petals at 60 degree steps, each 26 pixels from the flower centre at x = 90 or 610.
    for (int i = 0; i < 6; ++i)
      Circle(p, cx + 26 * std::cos(i * M_PI / 3), cy + 26 * std::sin(i * M_PI / 3), 18);
    // The centre comes after the petals and hides their inner halves.
    Circle(p, cx, cy, 16);
  }
}

void Snail(QPainter& p) {
  // Grass along the bottom.
  QPainterPath ground(QPointF(0, 440));
  for (int i = 0; i < 14; ++i) {
    // Fourteen teeth each 50 pixels wide: tips at x = 25 + 50i, y = 410 and valleys at 50 + 50i, y
    // = 440. The last valley (i = 13) lands at x = 700.
    ground.lineTo(25 + i * 50, 410);
    ground.lineTo(50 + i * 50, 440);
  }
  ground.lineTo(700, 500);
  ground.lineTo(0, 500);
  ground.closeSubpath();
  Draw(p, ground);
  // The body with its two eye stalks.
  Band(p, QPainterPath([] {
         QPainterPath s(QPointF(470, 330));
         s.lineTo(510, 230);
         return s;
       }()),
       14);
  Band(p, QPainterPath([] {
         QPainterPath s(QPointF(490, 335));
         s.lineTo(560, 250);
         return s;
       }()),
       14);
  Circle(p, 510, 228, 14);
  Circle(p, 562, 248, 14);
  QPainterPath body(QPointF(150, 425));
  body.lineTo(470, 425);
  body.cubicTo(560, 425, 560, 310, 480, 310);
  body.cubicTo(440, 310, 430, 380, 380, 380);
  body.lineTo(150, 390);
  body.cubicTo(120, 395, 120, 420, 150, 425);
  Draw(p, body);
  Circle(p, 500, 350, 8);
  Curve(p, {505, 380}, {515, 392}, {530, 392}, {540, 380});
  // The shell with its spiral.
  Circle(p, 300, 280, 130);
  QPainterPath spiral;
  for (int i = 0; i <= 200; ++i) {
    // The spiral has 201 points. The angle goes from 0 to 18 radians (close to three turns) and
    // the radius from 8 to 118, inside the shell's radius of 130.
    const double a = i * 0.09, r = 8 + i * 0.55;
    const QPointF pt(300 + r * std::cos(a), 280 + r * std::sin(a));
    if (i == 0)
      spiral.moveTo(pt);
    else
      spiral.lineTo(pt);
  }
  p.save();
  // With no brush the spiral is only stroked. A filled open path would be closed and painted white
  // over the shell.
  p.setBrush(Qt::NoBrush);
  p.drawPath(spiral);
  p.restore();
  // Two mushrooms.
  Rect(p, 80, 340, 30, 70, 8);
  QPainterPath cap(QPointF(40, 345));
  cap.cubicTo(40, 270, 150, 270, 150, 345);
  cap.closeSubpath();
  Draw(p, cap);
  Circle(p, 75, 315, 10);
  Circle(p, 112, 305, 8);
  Sun(p, 620, 80, 45);
}

void Teddy(QPainter& p) {
  Circle(p, 250, 100, 42);  // ears
  Circle(p, 450, 100, 42);
  // The inner ear circles share the outer ones' centres. The ears come before the head, which
  // hides their lower halves.
  Circle(p, 250, 100, 22);
  Circle(p, 450, 100, 22);
  Ellipse(p, 240, 420, 55, 50);  // legs
  Ellipse(p, 460, 420, 55, 50);
  Ellipse(p, 230, 300, 45, 75);  // arms
  Ellipse(p, 470, 300, 45, 75);
  // The legs and arms are drawn first so the body overlaps their inner sides.
  Ellipse(p, 350, 340, 120, 140);  // body
  Ellipse(p, 350, 360, 70, 80);    // tummy
  // The paw pads share the legs' centres, shifted 10 pixels down. They come after the body so they
  // stay visible.
  Ellipse(p, 240, 430, 30, 28);    // paw pads
  Ellipse(p, 460, 430, 30, 28);
  Circle(p, 350, 160, 110);  // head
  // The muzzle comes before the nose, which sits in its upper part.
  Ellipse(p, 350, 200, 48, 38);
  Ellipse(p, 350, 182, 18, 12);  // nose
  Curve(p, {350, 194}, {350, 215}, {330, 222}, {322, 212});
  Curve(p, {350, 194}, {350, 215}, {370, 222}, {378, 212});
  Circle(p, 305, 140, 12);
  Circle(p, 395, 140, 12);
  // A bow tie.
  Poly(p, {{350, 282}, {300, 258}, {300, 306}});
  Poly(p, {{350, 282}, {400, 258}, {400, 306}});
  Circle(p, 350, 282, 14);
  Heart(p, 610, 120, 40);
  Heart(p, 90, 200, 30);
}

void Owl(QPainter& p) {
  Circle(p, 560, 90, 55);  // the moon
  Circle(p, 585, 75, 12);
  Star(p, 90, 70, 26);
  Star(p, 200, 40, 16);
  Star(p, 640, 220, 18);
  // The branch.
  QPainterPath branch(QPointF(0, 410));
  // The branch slopes gently from y = 410 on the left to 395 on the right.
  branch.lineTo(700, 395);
  Band(p, branch, 40);
  Poly(p, {{560, 385}, {640, 330}, {660, 345}, {600, 392}});
  Ellipse(p, 645, 325, 30, 16);
  // The owl.
  Poly(p, {{255, 120}, {270, 60}, {310, 110}});  // ear tufts
  Poly(p, {{445, 120}, {430, 60}, {390, 110}});
  QPainterPath body(QPointF(350, 80));
  // Two cubic halves mirrored about x = 350 close the body from y = 80 to 400. It is drawn after
  // the ear tufts, which it covers at their base.
  body.cubicTo(480, 80, 480, 400, 350, 400);
  body.cubicTo(220, 400, 220, 80, 350, 80);
  Draw(p, body);
  QPainterPath wingL(QPointF(255, 200));
  wingL.cubicTo(210, 260, 220, 340, 275, 370);
  wingL.cubicTo(280, 300, 275, 240, 255, 200);
  Draw(p, wingL);
  QPainterPath wingR(QPointF(445, 200));
  wingR.cubicTo(490, 260, 480, 340, 425, 370);
  wingR.cubicTo(420, 300, 425, 240, 445, 200);
  Draw(p, wingR);
  // The belly comes after the wings, between them on the body.
  Ellipse(p, 350, 300, 62, 80);  // belly
  for (int i = 0; i < 3; ++i)
    Curve(p, {320 + i * 20.0, 270}, {325 + i * 20.0, 280}, {335 + i * 20.0, 280},
          {340 + i * 20.0, 270});
  Circle(p, 305, 170, 40);  // eyes
  Circle(p, 395, 170, 40);
  Circle(p, 310, 175, 16);
  Circle(p, 390, 175, 16);
  Poly(p, {{338, 200}, {362, 200}, {350, 228}});  // beak
  // The feet are drawn last, centred at y = 402 just below the body's lowest point at 400.
  Ellipse(p, 320, 402, 22, 12);                   // feet
  Ellipse(p, 380, 402, 22, 12);
}

}  // namespace hue::content::art
