/*
 * Paints the theme's backdrop pieces into a caller's QPainter: a vertical sky gradient,
 * translucent clouds, a rayed sun, two layered hills, a six-band rainbow, rounded cream panels and
 * a multicoloured word. Every position and size is in the painter's current coordinates, so
 * callers scale the painter first and pass design units. Most functions set the pen and brush they
 * need and do not restore them, so a caller drawing afterwards must set its own. Panels and the
 * logo rely on the Style helpers for rounding, shadows, gradients and the theme font.
 */
#include "Scenery.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

#include "Style.h"

namespace hue::content {

void DrawSky(QPainter& p, const QRectF& area) {
  QLinearGradient g(area.topLeft(), area.bottomLeft());
  g.setColorAt(0, ink::kSkyTop);
  g.setColorAt(1, ink::kSkyBottom);
  p.fillRect(area, g);
}

// Four overlapping ellipses scaled by size; size 100 gives a 100 x 64 main ellipse with lobes
// reaching about cx - 65 and cx + 70. Solid merges them into one outline, since the path's default
// odd-even fill would leave the overlaps as holes.
void DrawCloud(QPainter& p, double cx, double cy, double size) {
  QPainterPath cloud;
  cloud.addEllipse(QPointF(cx, cy), size * 0.5, size * 0.32);
  cloud.addEllipse(QPointF(cx - size * 0.35, cy + size * 0.06), size * 0.3, size * 0.22);
  cloud.addEllipse(QPointF(cx + size * 0.38, cy + size * 0.05), size * 0.32, size * 0.22);
  cloud.addEllipse(QPointF(cx + size * 0.08, cy - size * 0.18), size * 0.3, size * 0.28);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 255, 215));
  p.drawPath(Solid(cloud));
}

// Twelve rays every 30 degrees, each from 1.25 r to 1.6 r out from the centre, so they start clear
// of the disc; pen widths scale with r, 0.18 r for rays and 0.1 r for the rim.
void DrawSun(QPainter& p, double cx, double cy, double r) {
  p.setPen(QPen(ink::kYellow, r * 0.18, Qt::SolidLine, Qt::RoundCap));
  for (int i = 0; i < 12; ++i) {
    const double a = i * M_PI / 6;
    p.drawLine(QPointF(cx + std::cos(a) * r * 1.25, cy + std::sin(a) * r * 1.25),
               QPointF(cx + std::cos(a) * r * 1.6, cy + std::sin(a) * r * 1.6));
  }
  p.setPen(QPen(ink::kOrange, r * 0.1));
  p.setBrush(ink::kYellow);
  p.drawEllipse(QPointF(cx, cy), r, r);
}

void DrawHills(QPainter& p, const QRectF& a) {
  QPainterPath back;
  back.moveTo(a.left(), a.bottom());
  back.lineTo(a.left(), a.top() + a.height() * 0.35);
  back.cubicTo(a.left() + a.width() * 0.25, a.top() - a.height() * 0.1, a.left() + a.width() * 0.45,
               a.top() + a.height() * 0.5, a.right(), a.top() + a.height() * 0.15);
  back.lineTo(a.right(), a.bottom());
  back.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x74, 0xc8, 0x5a));
  p.drawPath(back);
  QPainterPath front;
  front.moveTo(a.left(), a.bottom());
  front.lineTo(a.left(), a.top() + a.height() * 0.7);
  front.cubicTo(a.left() + a.width() * 0.35, a.top() + a.height() * 0.35,
                a.left() + a.width() * 0.7, a.top() + a.height() * 0.85, a.right(),
                a.top() + a.height() * 0.55);
  front.lineTo(a.right(), a.bottom());
  front.closeSubpath();
  p.setBrush(ink::kGrass);
  p.drawPath(front);
}

// Six concentric upper half-circles with red outermost: band i has radius radius - i * band and a
// flat-capped pen band + 0.5 wide, so neighbouring bands overlap by half a unit and no gap shows.
// Angles are in sixteenths of a degree, so 0 to 180 * 16 is the top half; radius 330 with band 22
// gives radii 330 down to 220.
void DrawRainbow(QPainter& p, const QPointF& c, double radius, double band) {
  const QColor colors[] = {ink::kRed,   ink::kOrange, ink::kYellow,
                           ink::kGreen, ink::kBlue,   ink::kPurple};
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 6; ++i) {
    const double r = radius - i * band;
    p.setPen(QPen(colors[i], band + 0.5, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 0, 180 * 16);
  }
}

// The shadow is drawn first so the panel covers its inner part; the 3-unit edge pen set here is
// the outline FillGradient strokes.
void DrawPanel(QPainter& p, const QRectF& r, double radius) {
  const QPainterPath body = Rounded(r, radius);
  SoftShadow(p, body, 0, 3, 4, 70);
  p.setPen(QPen(ink::kPanelEdge, 3));
  FillGradient(p, body, QColor(0xff, 0xfa, 0xec), ink::kPanel);
}

void DrawLogo(QPainter& p, const QRectF& box, const QString& word) {
  const QColor colors[] = {ink::kRed,  ink::kOrange, ink::kYellow, ink::kGreen,
                           ink::kBlue, ink::kPurple, ink::kPink};
  // Letters are laid out one at a time from a start x that centres the whole word's advance in
  // box, using the bold theme font at 80% of the box height.
  QFont font = ThemeFont(box.height() * 0.8, true);
  QFontMetricsF fm(font);
  double total = fm.horizontalAdvance(word);
  double x = box.center().x() - total / 2;
  // Centres the span from ascent to descent: top + (h - ascent - descent) / 2 + ascent, which
  // simplifies to this.
  const double base = box.top() + (box.height() + fm.ascent() - fm.descent()) / 2;
  for (int i = 0; i < word.size(); ++i) {
    QPainterPath letter;
    // Odd letters rise by 4% of the box height and even ones drop by 3%, giving a bouncy line.
    letter.addText(QPointF(x, base + ((i % 2) ? -box.height() * 0.04 : box.height() * 0.03)), font,
                   word.mid(i, 1));
    // First pass: a wide white pen and fill make a halo around the letter, and the coloured pass
    // below is drawn on top of it.
    p.setPen(QPen(Qt::white, box.height() * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(letter);
    p.setPen(QPen(ink::kOutline, box.height() * 0.035, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Colours cycle through seven, so the eighth letter reuses red.
    p.setBrush(colors[i % 7]);
    p.drawPath(letter);
    x += fm.horizontalAdvance(word.mid(i, 1));
  }
}

}  // namespace hue::content
