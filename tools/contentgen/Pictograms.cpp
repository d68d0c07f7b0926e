/*
 * Draws the button pictograms of the coloring window. DrawPictogram maps the target box onto a
 * centred 100 × 100 square and dispatches on the EPicto value to a local routine that draws in
 * that square. Each routine draws its parts back to front, filling and outlining them through
 * Shape. The Prev variants reuse the Next drawings, flipped by Mirror. Routines change pen, brush
 * and transform freely, so Shape resets the outline pen before each part and DrawPictogram
 * restores the caller's painter state at the end.
 */
#include "Pictograms.h"

#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "Style.h"

namespace hue::content {

namespace {

// Every pictogram is drawn in a 100 x 100 box with this outline.
constexpr double kLine = 5.0;

void Outline(QPainter& p, double w = kLine) {
  p.setPen(QPen(ink::kOutline, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

// The pen is set anew on each call because earlier steps change it, as Save does with NoPen for
// its slot just before its next part.
void Shape(QPainter& p, const QPainterPath& path, const QColor& fill) {
  Outline(p);
  p.setBrush(fill);
  p.drawPath(path);
}

QPainterPath Poly(std::initializer_list<QPointF> pts) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(pts)));
  path.closeSubpath();
  return path;
}

QPainterPath Circle(double cx, double cy, double r) {
  QPainterPath path;
  path.addEllipse(QPointF(cx, cy), r, r);
  return path;
}

// A fat arrow pointing right, its tip at (x1, cy).
QPainterPath ArrowRight(double x0, double x1, double cy, double shaft, double head) {
  // The head starts 0.95 × head before the tip, and its barbs reach 4 beyond half the head height.
  // Example ArrowRight(34, 94, 62, 16, 36): hx = 59.8, the shaft spans y 54 to 70, and the barbs
  // lie at y 40 and 84.
  const double hx = x1 - head * 0.95;
  return Poly({{x0, cy - shaft / 2},
               {hx, cy - shaft / 2},
               {hx, cy - head / 2 - 4},
               {x1, cy},
               {hx, cy + head / 2 + 4},
               {hx, cy + shaft / 2},
               {x0, cy + shaft / 2}});
}

void Mirror(QPainter& p) {
  // Translating before scaling maps x to 100 − x, which flips the 100-unit square in place; it
  // must come after DrawPictogram's scaling.
  p.translate(100, 0);
  p.scale(-1, 1);
}

void Sheet(QPainter& p, double x, double y, double w, double h) {
  QPainterPath page = Poly({{x, y}, {x + w - 14, y}, {x + w, y + 14}, {x + w, y + h}, {x, y + h}});
  Shape(p, page, Qt::white);
  // The fold triangle lies inside the page, below its cut edge, and is drawn over it.
  Shape(p, Poly({{x + w - 14, y}, {x + w - 14, y + 14}, {x + w, y + 14}}),
        QColor(0xdd, 0xe4, 0xee));
  p.setPen(QPen(ink::kGrey, 3.5, Qt::SolidLine, Qt::RoundCap));
  // The circle keeps the fold's fill, because the brush is not changed after the last Shape.
  p.drawEllipse(QPointF(x + w * 0.45, y + h * 0.45), w * 0.2, w * 0.2);
}

void PagePicto(QPainter& p) {
  Sheet(p, 8, 14, 52, 66);
  Shape(p, ArrowRight(34, 94, 62, 16, 36), ink::kBlue);
}

void PalettePicto(QPainter& p) {
  const QColor dots[] = {ink::kRed, ink::kYellow, ink::kGreen, ink::kBlue};
  for (int i = 0; i < 4; ++i)
    Shape(p, Circle(16 + (i % 2) * 24, 30 + (i / 2) * 26, 11), dots[i]);
  Shape(p, ArrowRight(46, 96, 44, 14, 34), ink::kPurple);
}

void Stop(QPainter& p) {
  QPolygonF oct;
  for (int i = 0; i < 8; ++i) {
    // Corners start at 22.5° and step 45°, so the top and bottom edges lie flat. The white ring
    // uses the same corners scaled by 0.8 about the centre, at radius 35.2.
    const double a = (22.5 + 45 * i) * M_PI / 180;
    oct << QPointF(50 + 44 * std::cos(a), 50 + 44 * std::sin(a));
  }
  QPainterPath path;
  path.addPolygon(oct);
  path.closeSubpath();
  Shape(p, path, ink::kRed);
  p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  QPolygonF inner;
  for (const QPointF& pt : oct)
    inner << QPointF(50 + (pt.x() - 50) * 0.8, 50 + (pt.y() - 50) * 0.8);
  p.drawPolygon(inner);
  // A raised hand: "stop here".
  QPainterPath hand = Rounded(QRectF(34, 44, 32, 26), 10);
  for (int i = 0; i < 4; ++i)
    hand.addRoundedRect(QRectF(34 + i * 8.2, 28 + (i == 0 || i == 3 ? 6 : 0), 7, 26), 3.5, 3.5);
  hand.addRoundedRect(QRectF(24, 44, 16, 8), 4, 4);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawPath(Solid(hand));
}

void Save(QPainter& p) {
  Shape(p, Poly({{12, 12}, {78, 12}, {90, 24}, {90, 88}, {12, 88}}), ink::kBlue);
  Shape(p, Rounded(QRectF(28, 12, 40, 26), 3), QColor(0xd7, 0xde, 0xe8));
  p.setPen(Qt::NoPen);
  p.setBrush(ink::kOutline);
  p.drawRect(QRectF(54, 17, 8, 16));
  Shape(p, Rounded(QRectF(24, 50, 54, 38), 4), Qt::white);
  p.setPen(QPen(ink::kPink, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(32, 62), QPointF(70, 62));
  p.setPen(QPen(ink::kTeal, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(32, 74), QPointF(62, 74));
}

void Print(QPainter& p) {
  Shape(p, Rounded(QRectF(28, 8, 44, 30), 3), Qt::white);
  // Back to front: the paper feed, then the printer body, the light, and the output sheet over the
  // body's lower part.
  Shape(p, Rounded(QRectF(8, 32, 84, 38), 10), QColor(0x8c, 0x9c, 0xb4));
  Shape(p, Circle(78, 44, 4), ink::kGreen);
  Shape(p, Rounded(QRectF(24, 56, 52, 36), 3), Qt::white);
  const QColor stripes[] = {ink::kRed, ink::kYellow, ink::kBlue};
  for (int i = 0; i < 3; ++i) {
    p.setPen(QPen(stripes[i], 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(32, 66 + i * 9), QPointF(68, 66 + i * 9));
  }
}

void Info(QPainter& p) {
  Shape(p, Circle(50, 50, 42), ink::kBlue);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(50, 28), 8, 8);
  p.drawRoundedRect(QRectF(42, 42, 16, 38), 7, 7);
}

void Undo(QPainter& p) {
  // A curved arrow turning back to the left.
  QPainterPath arc;
  arc.moveTo(30, 40);
  // The arc starts at (30, 40) near the arrowhead. The 16-wide stroke with round caps becomes the
  // arrow's body, and the union with the triangle makes one outline.
  arc.cubicTo(50, 18, 88, 24, 88, 58);
  arc.cubicTo(88, 78, 70, 88, 52, 86);
  QPainterPathStroker s;
  s.setWidth(16);
  s.setCapStyle(Qt::RoundCap);
  QPainterPath body = s.createStroke(arc);
  body = body.united(Poly({{8, 40}, {42, 14}, {44, 62}}));
  Shape(p, Solid(body), ink::kOrange);
}

void Magnifier(QPainter& p, bool plus) {
  QPainterPath handle;
  handle.addRoundedRect(QRectF(-8, 0, 16, 40), 8, 8);
  p.save();
  // The handle is rotated −45° about (62, 62) so that it points down-right. It is drawn before the
  // lens, so the lens covers any overlap.
  p.translate(62, 62);
  p.rotate(-45);
  Shape(p, handle, ink::kBrown);
  p.restore();
  Shape(p, Circle(40, 40, 30), QColor(0xd8, 0xf1, 0xff));
  p.setPen(QPen(ink::kOutline, 8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(26, 40), QPointF(54, 40));
  if (plus) p.drawLine(QPointF(40, 26), QPointF(40, 54));
}

void SizeDot(QPainter& p, int index) {
  // Valid indices are 0 to 6, which DrawPictogram computes as picto − Size0.
  static const double kRadius[] = {6, 9, 12.5, 16, 21, 27, 34};
  Outline(p, 3);
  p.setBrush(ink::kOutline);
  p.drawEllipse(QPointF(50, 50), kRadius[index], kRadius[index]);
}

// A bucket tipped to pour, with paint running from its lip.
void Fill(QPainter& p) {
  QPainterPath pour;
  pour.moveTo(66, 40);
  pour.cubicTo(80, 36, 90, 44, 88, 58);
  pour.lineTo(88, 78);
  pour.cubicTo(96, 86, 92, 96, 84, 96);
  pour.cubicTo(76, 96, 72, 86, 80, 78);
  pour.lineTo(78, 60);
  pour.cubicTo(76, 54, 72, 52, 66, 52);
  pour.closeSubpath();
  // The paint stream is drawn first, so the tilted bucket drawn after it covers the stream's start
  // at the lip.
  Shape(p, pour, ink::kPink);
  p.save();
  p.translate(38, 54);
  p.rotate(40);
  Shape(p, Poly({{-24, -24}, {24, -24}, {19, 30}, {-19, 30}}), ink::kTeal);
  p.setPen(QPen(ink::kOutline, 4, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt arc angles are in sixteenths of a degree, so the handle spans 15° to 165° above the bucket.
  p.drawArc(QRectF(-22, -52, 44, 50), 15 * 16, 150 * 16);
  // The rim is drawn last so it lies over the bucket top and the handle's ends.
  Shape(p, Rounded(QRectF(-27, -31, 54, 12), 6), ink::kPink);
  p.restore();
}

void BrushBody(QPainter& p, const QColor& tip) {
  p.save();
  p.translate(50, 50);
  p.rotate(45);
  // In the rotated frame the handle runs from −46 down to −2, the ferrule spans −4 to 10 and the
  // bristles reach 48. The 45° turn puts the tip down-left, at about (16, 84).
  Shape(p, Rounded(QRectF(-7, -46, 14, 44), 6), ink::kBrown);
  Shape(p, Rounded(QRectF(-9, -4, 18, 14), 2), QColor(0xc8, 0xd0, 0xdc));
  QPainterPath bristles;
  bristles.moveTo(-10, 10);
  bristles.cubicTo(-14, 30, -4, 44, 0, 48);
  bristles.cubicTo(4, 44, 14, 30, 10, 10);
  bristles.closeSubpath();
  Shape(p, bristles, tip);
  p.restore();
}

void Star(QPainter& p, double cx, double cy, double r, const QColor& c) {
  QPolygonF star;
  // Same geometry as the five-point kit star, with ten corners alternating r and 0.45 r from the
  // top, but filled with c through Shape.
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double rr = (i % 2) ? r * 0.45 : r;
    star << QPointF(cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  QPainterPath path;
  path.addPolygon(star);
  path.closeSubpath();
  Shape(p, path, c);
}

void Dropper(QPainter& p) {
  p.save();
  p.translate(52, 46);
  p.rotate(40);
  // Parts in the frame rotated by 40°: bulb, dark collar, glass tube, then the liquid drawn
  // without a pen just inside the tube's edges. The falling drop is drawn after restore, in
  // unrotated coordinates.
  Shape(p, Rounded(QRectF(-12, -48, 24, 26), 11), ink::kRed);
  Shape(p, Rounded(QRectF(-14, -24, 28, 8), 3), ink::kOutline);
  Shape(p, Poly({{-8, -16}, {8, -16}, {6, 28}, {0, 38}, {-6, 28}}), QColor(0xe2, 0xf4, 0xff));
  p.setPen(Qt::NoPen);
  p.setBrush(ink::kPurple);
  p.drawPolygon(QPolygonF(
      {QPointF(-6.5, 6), QPointF(6.5, 6), QPointF(5, 27), QPointF(0, 34), QPointF(-5, 27)}));
  p.restore();
  QPainterPath drop;
  drop.moveTo(22, 70);
  drop.cubicTo(12, 84, 14, 94, 22, 94);
  drop.cubicTo(30, 94, 32, 84, 22, 70);
  Shape(p, drop, ink::kPurple);
}

void Marker(QPainter& p) {
  p.save();
  p.translate(50, 50);
  p.rotate(45);
  // The parts stack along the rotated axis as cap, band, yellow barrel, light cone and dark point,
  // each one meeting the edge of the next.
  Shape(p, Rounded(QRectF(-11, -48, 22, 14), 5), ink::kPink);
  Shape(p, QPainterPath([] {
          QPainterPath r;
          r.addRect(QRectF(-11, -36, 22, 8));
          return r;
        }()),
        QColor(0xc8, 0xd0, 0xdc));
  QPainterPath body;
  body.addRect(QRectF(-11, -28, 22, 50));
  Shape(p, body, ink::kYellow);
  Shape(p, Poly({{-11, 22}, {11, 22}, {0, 46}}), QColor(0xf3, 0xd3, 0xa8));
  Shape(p, Poly({{-4.5, 36}, {4.5, 36}, {0, 46}}), ink::kOutline);
  p.restore();
}

void Eraser(QPainter& p) {
  p.save();
  p.translate(52, 48);
  p.rotate(-35);
  Shape(p, Rounded(QRectF(-36, -16, 72, 32), 8), ink::kPink);
  QPainterPath band;
  band.addRoundedRect(QRectF(4, -16, 32, 32), 8, 8);
  // The added plain rectangle covers the band's rounded left corners, giving a square edge against
  // the pink body.
  band.addRect(QRectF(4, -16, 12, 32));
  Shape(p, Solid(band), ink::kBlue);
  p.restore();
  p.setPen(QPen(ink::kGrey, 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(12, 88), QPointF(40, 88));
  p.drawLine(QPointF(50, 88), QPointF(62, 88));
}

// An open hand with sparkles: wash the page clean.
void Tap(QPainter& p) {
  QPainterPath hand;
  hand.addRoundedRect(QRectF(26, 44, 46, 44), 16, 16);
  // Fingers sit 11.5 apart with tops at 22, 14, 16 and 24, overlapping the palm from y 44. The
  // thumb is built at the origin and mapped to pivot at (70, 62), turned 40° up to the right.
  const double fx[] = {27, 38.5, 50, 61.5};
  const double ftop[] = {22, 14, 16, 24};
  for (int i = 0; i < 4; ++i)
    hand.addRoundedRect(QRectF(fx[i], ftop[i], 10.5, 42), 5.25, 5.25);
  QPainterPath thumb;
  thumb.addRoundedRect(QRectF(-6, -5.5, 34, 11), 5.5, 5.5);
  QTransform t;
  t.translate(70, 62);
  t.rotate(-40);
  hand.addPath(t.map(thumb));
  Shape(p, Solid(hand), QColor(0xff, 0xd6, 0xb0));
  Star(p, 14, 24, 10, ink::kYellow);
  Star(p, 88, 18, 8, ink::kTeal);
}

void Play(QPainter& p) {
  Shape(p, Circle(50, 50, 44), ink::kGreen);
  p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
  p.drawPolygon(QPolygonF({QPointF(38, 26), QPointF(76, 50), QPointF(38, 74)}));
}

void Help(QPainter& p) {
  Shape(p, Circle(50, 50, 42), ink::kOrange);
  p.setPen(Qt::white);
  p.setFont(ThemeFont(66, true));
  // The text box is shifted 2 units down within the square.
  p.drawText(QRectF(0, 2, 100, 100), Qt::AlignCenter, "?");
}

// A key: the grown-ups' tools are locked away from small hands.
void Parent(QPainter& p) {
  QPainterPath key;
  key.addEllipse(QPointF(32, 40), 22, 22);
  key.addRoundedRect(QRectF(46, 34, 46, 12), 4, 4);
  key.addRect(QRectF(72, 44, 8, 16));
  key.addRect(QRectF(84, 44, 8, 12));
  QPainterPath hole;
  hole.addEllipse(QPointF(28, 40), 8, 8);
  // Subtracting the hole leaves a real opening in the key, through which the background shows.
  Shape(p, Solid(key).subtracted(hole), ink::kYellow);
}

void Web(QPainter& p) {
  Shape(p, Circle(50, 50, 42), ink::kTeal);
  p.setPen(QPen(Qt::white, 4));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(50, 50), 18, 42);
  p.drawLine(QPointF(8, 50), QPointF(92, 50));
  p.drawLine(QPointF(50, 8), QPointF(50, 92));
  // In sixteenths of a degree, the two arcs run from 200° to 340° and from 20° to 160°, drawing
  // two latitude curves.
  p.drawArc(QRectF(14, 8, 72, 40), 200 * 16, 140 * 16);
  p.drawArc(QRectF(14, 52, 72, 40), 20 * 16, 140 * 16);
}

void Check(QPainter& p) {
  Shape(p, Circle(50, 50, 44), ink::kGreen);
  p.setPen(QPen(Qt::white, 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(28, 52), QPointF(44, 68), QPointF(72, 34)}));
}

void Cross(QPainter& p) {
  Shape(p, Circle(50, 50, 44), ink::kRed);
  p.setPen(QPen(Qt::white, 12, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(32, 32), QPointF(68, 68));
  p.drawLine(QPointF(68, 32), QPointF(32, 68));
}

}  // namespace

void DrawPictogram(QPainter& p, const QRectF& box, EPicto picto) {
  // The pictogram takes the largest centred square that fits the box. For the 132 × 64 Undo button
  // side = 64, and a scale of 0.64 maps the 100-unit drawing into it.
  const double side = std::min(box.width(), box.height());
  p.save();
  Smooth(p);
  p.translate(box.center().x() - side / 2, box.center().y() - side / 2);
  p.scale(side / 100.0, side / 100.0);
  switch (picto) {
    case EPicto::Stop:
      Stop(p);
      break;
    case EPicto::PrevPic:
      // Mirror comes before the drawing, so the Next pictogram appears flipped.
      Mirror(p);
      PagePicto(p);
      break;
    case EPicto::NextPic:
      PagePicto(p);
      break;
    case EPicto::PrevPal:
      Mirror(p);
      PalettePicto(p);
      break;
    case EPicto::NextPal:
      PalettePicto(p);
      break;
    case EPicto::Save:
      Save(p);
      break;
    case EPicto::Print:
      Print(p);
      break;
    case EPicto::Info:
      Info(p);
      break;
    case EPicto::Undo:
      Undo(p);
      break;
    case EPicto::ZoomOut:
      Magnifier(p, false);
      break;
    case EPicto::ZoomIn:
      Magnifier(p, true);
      break;
    case EPicto::Size0:
    case EPicto::Size1:
    case EPicto::Size2:
    case EPicto::Size3:
    case EPicto::Size4:
    case EPicto::Size5:
    case EPicto::Size6:
      // Relies on Size0 to Size6 being consecutive; the difference is the SizeDot index, 0 to 6.
      SizeDot(p, static_cast<int>(picto) - static_cast<int>(EPicto::Size0));
      break;
    case EPicto::Fill:
      Fill(p);
      break;
    case EPicto::Brush:
      BrushBody(p, ink::kBlue);
      break;
    case EPicto::MBrush:
      BrushBody(p, ink::kGreen);
      Star(p, 22, 24, 14, ink::kYellow);
      Star(p, 80, 76, 9, ink::kPink);
      break;
    case EPicto::Dropper:
      Dropper(p);
      break;
    case EPicto::Marker:
      Marker(p);
      break;
    case EPicto::Eraser:
      Eraser(p);
      break;
    case EPicto::Tap:
      Tap(p);
      break;
    case EPicto::Play:
      Play(p);
      break;
    case EPicto::Help:
      Help(p);
      break;
    case EPicto::Parent:
      Parent(p);
      break;
    case EPicto::Web:
      Web(p);
      break;
    case EPicto::Check:
      Check(p);
      break;
    case EPicto::Cross:
      Cross(p);
      break;
  }
  // Restoring undoes the transform, pen and brush changes made by every routine.
  p.restore();
}

}  // namespace hue::content
