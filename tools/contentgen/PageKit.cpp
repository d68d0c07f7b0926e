/*
 * Drawing helpers that each draw one shape with whatever pen and brush the painter holds, which
 * Use sets to a black round-jointed outline and a white fill. A filled shape drawn later covers
 * the outlines of shapes drawn before it. Curve drops the brush for its open path and restores it
 * afterwards. Band and Cloud merge their overlapping parts into one outline before drawing.
 */
#include "PageKit.h"

#include <QPainterPathStroker>
#include <cmath>

namespace hue::content::kit {

void Use(QPainter& p, double width) {
  p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::white);
}

void Draw(QPainter& p, const QPainterPath& path) {
  p.drawPath(path);
}

void Ellipse(QPainter& p, double cx, double cy, double rx, double ry) {
  p.drawEllipse(QPointF(cx, cy), rx, ry);
}

void Circle(QPainter& p, double cx, double cy, double r) {
  Ellipse(p, cx, cy, r, r);
}

void Rect(QPainter& p, double x, double y, double w, double h, double radius) {
  if (radius > 0)
    p.drawRoundedRect(QRectF(x, y, w, h), radius, radius);
  else
    p.drawRect(QRectF(x, y, w, h));
}

QPainterPath PolyPath(std::initializer_list<QPointF> pts) {
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(pts)));
  // Closing joins the last point back to the first, so the outline encloses an area even when the
  // list does not repeat its start.
  path.closeSubpath();
  return path;
}

void Poly(QPainter& p, std::initializer_list<QPointF> pts) {
  p.drawPath(PolyPath(pts));
}

void Line(QPainter& p, std::initializer_list<QPointF> pts) {
  p.save();
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF(QList<QPointF>(pts)));
  p.restore();
}

void Curve(QPainter& p, QPointF a, QPointF c1, QPointF c2, QPointF b) {
  QPainterPath path(a);
  path.cubicTo(c1, c2, b);
  // drawPath fills with the current brush, so the brush is removed for this open curve and the
  // caller's brush is restored afterwards.
  p.save();
  p.setBrush(Qt::NoBrush);
  p.drawPath(path);
  p.restore();
}

void Band(QPainter& p, const QPainterPath& spine, double width) {
  QPainterPathStroker s;
  s.setWidth(width);
  s.setCapStyle(Qt::RoundCap);
  s.setJoinStyle(Qt::RoundJoin);
  QPainterPath band = s.createStroke(spine);
  // Where the stroke crosses itself, as in a tight bend or a loop, winding fill and simplified()
  // merge the pieces into one outline, so no inner seams are stroked.
  band.setFillRule(Qt::WindingFill);
  p.drawPath(band.simplified());
}

void Star(QPainter& p, double cx, double cy, double r, int points) {
  QPolygonF star;
  // Corners alternate between r and 0.45 r, 2 × points in all, starting straight up at −π/2. With
  // points = 5 each step is 36°: corner 0 is the top tip and corner 1 an inner corner at −54°.
  for (int i = 0; i < points * 2; ++i) {
    const double a = -M_PI / 2 + i * M_PI / points;
    const double rr = (i % 2) ? r * 0.45 : r;
    star << QPointF(cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  p.drawPolygon(star);
}

void Sun(QPainter& p, double cx, double cy, double r) {
  for (int i = 0; i < 10; ++i) {
    // Ten triangular rays every 36°, each with a base ±0.16 rad wide at 1.15 r and its tip at 1.75
    // r, so they stand clear of the disc drawn after them.
    const double a = i * M_PI / 5, b = a + 0.16, c = a - 0.16;
    Poly(p, {{cx + std::cos(c) * r * 1.15, cy + std::sin(c) * r * 1.15},
             {cx + std::cos(a) * r * 1.75, cy + std::sin(a) * r * 1.75},
             {cx + std::cos(b) * r * 1.15, cy + std::sin(b) * r * 1.15}});
  }
  Circle(p, cx, cy, r);
}

void Cloud(QPainter& p, double cx, double cy, double size) {
  QPainterPath cloud;
  cloud.addEllipse(QPointF(cx, cy), size * 0.5, size * 0.3);
  cloud.addEllipse(QPointF(cx - size * 0.36, cy + size * 0.05), size * 0.28, size * 0.2);
  cloud.addEllipse(QPointF(cx + size * 0.38, cy + size * 0.05), size * 0.3, size * 0.2);
  cloud.addEllipse(QPointF(cx + size * 0.05, cy - size * 0.2), size * 0.3, size * 0.26);
  cloud.setFillRule(Qt::WindingFill);
  p.drawPath(cloud.simplified());
}

void Heart(QPainter& p, double cx, double cy, double s) {
  QPainterPath h;
  h.moveTo(cx, cy + s * 0.9);
  h.cubicTo(cx - s * 1.4, cy, cx - s * 0.7, cy - s * 1.0, cx, cy - s * 0.35);
  h.cubicTo(cx + s * 0.7, cy - s * 1.0, cx + s * 1.4, cy, cx, cy + s * 0.9);
  p.drawPath(h);
}

}  // namespace hue::content::kit
