/*
 * Draws the pointer pictures as 32 x 32 transparent images, each made by one art function on
 * TCursorPainter's 100-unit grid. ColorCursors and PointerCursors pair each image with a name, a
 * hot spot in pixels and a flag. PaintPoint finds where the paint colour shows solidly in a
 * finished image.
 */
#include "CursorArt.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "Style.h"

namespace hue::content {

namespace {

const QColor kPaint = QColor::fromRgb(kCursorPaint);

QImage Blank() {
  QImage img(32, 32, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  return img;
}

// A painter over a 32 x 32 picture in 100-unit coordinates, like the pictograms.
struct TCursorPainter {
  explicit TCursorPainter(QImage& img) : p(&img) {
    Smooth(p);
    // 0.32 maps the 100-unit grid onto 32 pixels, so the default 4.5-unit outline comes to about
    // 1.4 pixels.
    p.scale(0.32, 0.32);
    p.setPen(QPen(ink::kOutline, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  }
  QPainter p;
};

QPainterPath Polygon(std::initializer_list<QPointF> pts) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(pts)));
  path.closeSubpath();
  return path;
}

QImage Bucket() {
  QImage img = Blank();
  TCursorPainter c(img);
  QPainter& p = c.p;
  p.save();
  p.translate(60, 40);
  p.rotate(-35);
  p.setBrush(ink::kTeal);
  p.drawPath(Polygon({{-26, -24}, {26, -24}, {20, 34}, {-20, 34}}));
  p.restore();
  // Paint runs from the lip down to the hot spot at the lower left.
  QPainterPath stream;
  stream.moveTo(28, 34);
  stream.cubicTo(18, 46, 14, 58, 14, 70);
  p.setBrush(Qt::NoBrush);
  // The stream is stroked 22 wide in outline colour here and 13 wide in paint below, leaving a (22
  // - 13) / 2 = 4.5 border that matches the other outlines.
  p.setPen(QPen(ink::kOutline, 22, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(stream);
  p.setPen(QPen(ink::kOutline, 4.5));
  p.setBrush(kPaint);
  p.drawEllipse(QPointF(14, 82), 12, 12);
  p.save();
  p.translate(60, 40);
  p.rotate(-35);
  p.setPen(QPen(ink::kOutline, 4.5));
  p.setBrush(kPaint);
  p.drawEllipse(QPointF(0, -24), 28, 10);
  p.restore();
  p.setPen(QPen(kPaint, 13, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(stream);
  p.setPen(Qt::NoPen);
  // Refilling the drop with radius 9.75 = 12 - 4.5 / 2 hides the dark stream stroke inside the
  // drop but leaves the drop's outline intact.
  p.drawEllipse(QPointF(14, 82), 9.75, 9.75);
  return img;
}

QImage Brush(bool magic) {
  QImage img = Blank();
  TCursorPainter c(img);
  QPainter& p = c.p;
  p.save();
  p.translate(56, 44);
  p.rotate(45);
  p.setBrush(ink::kBrown);
  p.drawRoundedRect(QRectF(-9, -54, 18, 48), 8, 8);
  p.setBrush(QColor(0xc8, 0xd0, 0xdc));
  p.drawRect(QRectF(-11, -8, 22, 14));
  QPainterPath bristles;
  bristles.moveTo(-12, 6);
  bristles.cubicTo(-16, 30, -5, 46, 0, 54);
  bristles.cubicTo(5, 46, 16, 30, 12, 6);
  bristles.closeSubpath();
  p.setBrush(kPaint);
  p.drawPath(bristles);
  p.restore();
  if (magic) {
    p.setBrush(ink::kYellow);
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
      // Ten points alternating between radius 18 and 8, starting straight up, form a five-pointed
      // star centred at (78, 78), about (25, 25) pixels.
      const double a = -M_PI / 2 + i * M_PI / 5, r = (i % 2) ? 8 : 18;
      star << QPointF(78 + r * std::cos(a), 78 + r * std::sin(a));
    }
    p.drawPolygon(star);
  }
  return img;
}

// The dropper holding level drops (0 to 5): the glass fills from the tip upwards.
QImage Dropper(int level) {
  QImage img = Blank();
  TCursorPainter c(img);
  QPainter& p = c.p;
  p.save();
  p.translate(54, 46);
  p.rotate(45);
  p.setBrush(ink::kRed);
  p.drawRoundedRect(QRectF(-16, -58, 32, 30), 13, 13);
  p.setBrush(ink::kOutline);
  p.drawRoundedRect(QRectF(-18, -30, 36, 10), 3, 3);
  const QPainterPath glass = Polygon({{-13, -20}, {13, -20}, {11, 34}, {0, 52}, {-11, 34}});
  p.setBrush(QColor(0xe2, 0xf4, 0xff));
  p.drawPath(glass);
  if (level > 0) {
    // Each level raises the paint by 11 units from y = 40. Level 1 starts at 29 and level 5 at
    // -15, just under the glass top at -20. The 80-unit rectangle reaches past the tip at 52, so
    // only its top edge matters.
    const double top = 40 - level * 11.0;
    QPainterPath fill;
    fill.addRect(QRectF(-20, top, 40, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(kPaint);
    p.drawPath(glass.intersected(fill));
    p.setPen(QPen(ink::kOutline, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // The penless paint covers the inner half of the glass outline, so the outline is stroked
    // again on top.
    p.drawPath(glass);
  }
  p.restore();
  return img;
}

QImage Pencil() {
  QImage img = Blank();
  TCursorPainter c(img);
  QPainter& p = c.p;
  p.translate(54, 46);
  p.rotate(45);
  p.setBrush(ink::kPink);
  p.drawRoundedRect(QRectF(-12, -54, 24, 16), 5, 5);
  p.setBrush(ink::kYellow);
  p.drawRect(QRectF(-12, -38, 24, 58));
  p.setBrush(QColor(0xf3, 0xd3, 0xa8));
  p.drawPath(Polygon({{-12, 20}, {12, 20}, {0, 50}}));
  p.setBrush(ink::kOutline);
  p.drawPath(Polygon({{-5, 38}, {5, 38}, {0, 50}}));
  return img;
}

QImage EraserArt() {
  QImage img = Blank();
  TCursorPainter c(img);
  QPainter& p = c.p;
  p.translate(50, 50);
  p.rotate(-40);
  p.setBrush(ink::kPink);
  p.drawRoundedRect(QRectF(-40, -18, 80, 36), 8, 8);
  p.setBrush(ink::kBlue);
  p.drawRoundedRect(QRectF(4, -18, 36, 36), 8, 8);
  return img;
}

QPainterPath HandPath(bool pointing) {
  QPainterPath hand;
  hand.addRoundedRect(QRectF(26, 46, 48, 46), 16, 16);
  if (pointing) {
    hand.addRoundedRect(QRectF(27, 6, 13, 60), 6.5, 6.5);
    for (int i = 1; i < 4; ++i)
      hand.addRoundedRect(QRectF(27 + i * 12, 38, 12, 28), 6, 6);
  } else {
    const double ftop[] = {22, 12, 14, 24};
    for (int i = 0; i < 4; ++i)
      hand.addRoundedRect(QRectF(27 + i * 12, ftop[i], 12, 44), 6, 6);
  }
  QPainterPath thumb;
  thumb.addRoundedRect(QRectF(-6, -6.5, 36, 13), 6.5, 6.5);
  QTransform t;
  t.translate(pointing ? 24 : 72, 66);
  t.rotate(pointing ? -140 : -40);
  hand.addPath(t.map(thumb));
  return Solid(hand);
}

QImage Hand(bool pointing) {
  QImage img = Blank();
  TCursorPainter c(img);
  c.p.setBrush(QColor(0xff, 0xd6, 0xb0));
  c.p.drawPath(HandPath(pointing));
  return img;
}

QImage Arrow() {
  QImage img = Blank();
  TCursorPainter c(img);
  c.p.setBrush(ink::kPurple);
  // The arrow is stroked twice on the same path, first 6 units of white and then 3 units of
  // outline colour, leaving 1.5 units of white outside the dark edge.
  c.p.setPen(QPen(Qt::white, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  const QPainterPath arrow =
      Polygon({{6, 4}, {6, 80}, {26, 62}, {40, 94}, {56, 86}, {42, 56}, {68, 56}});
  c.p.drawPath(arrow);
  c.p.setPen(QPen(ink::kOutline, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  c.p.setBrush(Qt::NoBrush);
  c.p.drawPath(arrow);
  return img;
}

QImage NoEntry() {
  QImage img = Blank();
  TCursorPainter c(img);
  QPainter& p = c.p;
  // The 22-wide white ring shows 4 units on each side of the 14-wide red one drawn over it; the
  // bar gets no white.
  p.setPen(QPen(Qt::white, 22));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(50, 50), 38, 38);
  p.setPen(QPen(ink::kRed, 14));
  p.drawEllipse(QPointF(50, 50), 38, 38);
  p.drawLine(QPointF(24, 24), QPointF(76, 76));
  return img;
}

}  // namespace

QPoint PaintPoint(const QImage& image) {
  // The scan starts one pixel in so the four neighbours stay inside the image. The first hit in
  // row order from the top is returned.
  for (int y = 1; y + 1 < image.height(); ++y)
    for (int x = 1; x + 1 < image.width(); ++x) {
      bool all = true;
      const QPoint around[] = {{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}};
      for (const QPoint& d : around) {
        const int dx = d.x(), dy = d.y();
        // A pixel counts only if its RGB equals kCursorPaint and its alpha is full, so
        // anti-aliased edges never qualify. An image without a plus of five such pixels yields
        // (-1, -1).
        all = all && (image.pixel(x + dx, y + dy) | 0xFF000000u) == (kCursorPaint | 0xFF000000u) &&
              qAlpha(image.pixel(x + dx, y + dy)) == 255;
      }
      if (all) return {x, y};
    }
  return {-1, -1};
}

std::vector<TCursorArt> ColorCursors() {
  std::vector<TCursorArt> cursors;
  // The last field is true exactly for the art that draws kPaint: the bucket, both brushes and
  // droppers 1 to 5.
  cursors.push_back({"Fill", Bucket(), {4, 28}, true});
  cursors.push_back({"Brush", Brush(false), {6, 26}, true});
  cursors.push_back({"MBrush", Brush(true), {6, 26}, true});
  for (int level = 0; level <= 5; ++level)
    cursors.push_back({"Dropper" + std::to_string(level), Dropper(level), {5, 26}, level > 0});
  cursors.push_back({"Marker", Pencil(), {6, 26}, false});
  cursors.push_back({"Eraser", EraserArt(), {10, 28}, false});
  cursors.push_back({"Tap", Hand(false), {16, 20}, false});
  return cursors;
}

std::vector<TCursorArt> PointerCursors() {
  // The hot spots follow the art: the finger top at 6 units is about 2 pixels down, the arrow tip
  // at (6, 4) is about (2, 1), and the no-entry centre at 50 units is 16 pixels.
  return {{"wb_hand", Hand(true), {10, 2}, false},
          {"wb_arrow", Arrow(), {2, 1}, false},
          {"wb_no", NoEntry(), {16, 16}, false}};
}

}  // namespace hue::content
