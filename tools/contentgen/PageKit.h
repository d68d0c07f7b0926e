// Drawing helpers for the sample pages: white shapes with black outlines, back to front, so a
// shape in front hides the lines behind it and every area stays closed.
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <initializer_list>

namespace hue::content::kit {

inline constexpr double kLine = 3.4;  // outline width before the picture is made black and white

void Use(QPainter& p, double width = kLine);
void Draw(QPainter& p, const QPainterPath& path);
void Ellipse(QPainter& p, double cx, double cy, double rx, double ry);
void Circle(QPainter& p, double cx, double cy, double r);
void Rect(QPainter& p, double x, double y, double w, double h, double radius = 0);
void Poly(QPainter& p, std::initializer_list<QPointF> pts);
// An open line (whiskers, a smile): it divides nothing.
void Line(QPainter& p, std::initializer_list<QPointF> pts);
void Curve(QPainter& p, QPointF a, QPointF c1, QPointF c2, QPointF b);
// A band along a curve (a stem, a tail, a wave), drawn as a closed outline of the given width.
void Band(QPainter& p, const QPainterPath& spine, double width);
void Star(QPainter& p, double cx, double cy, double r, int points = 5);
void Sun(QPainter& p, double cx, double cy, double r);
void Cloud(QPainter& p, double cx, double cy, double size);
void Heart(QPainter& p, double cx, double cy, double size);
QPainterPath PolyPath(std::initializer_list<QPointF> pts);

}  // namespace hue::content::kit
