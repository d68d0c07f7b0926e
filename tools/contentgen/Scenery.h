// Backgrounds shared by the windows: sky, clouds, hills, panels.
#pragma once

#include <QPainter>
#include <QRectF>

namespace hue::content {

void DrawSky(QPainter& p, const QRectF& area);
void DrawCloud(QPainter& p, double cx, double cy, double size);
void DrawSun(QPainter& p, double cx, double cy, double r);
void DrawHills(QPainter& p, const QRectF& area);
void DrawRainbow(QPainter& p, const QPointF& centre, double radius, double band);
// A cream panel with a warm edge and a soft shadow.
void DrawPanel(QPainter& p, const QRectF& r, double radius);
// The word in big round letters, each letter its own bright colour.
void DrawLogo(QPainter& p, const QRectF& box, const QString& word);

}  // namespace hue::content
