/*
 * Implements the shared drawing helpers: the theme font, painter hints, rounded and merged paths,
 * layered shadows and gradient fills.
 */
#include "Style.h"

#include <QLinearGradient>

namespace hue::content {

QFont ThemeFont(double pixelSize, bool bold) {
  QFont f(kFontName);
  // Rounds to the nearest whole pixel size, so 22.6 gives 23.
  f.setPixelSize(static_cast<int>(pixelSize + 0.5));
  f.setBold(bold);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

void Smooth(QPainter& p) {
  p.setRenderHint(QPainter::Antialiasing, true);
  p.setRenderHint(QPainter::SmoothPixmapTransform, true);
  p.setRenderHint(QPainter::TextAntialiasing, true);
}

QPainterPath Rounded(const QRectF& r, double radius) {
  QPainterPath path;
  path.addRoundedRect(r, radius, radius);
  return path;
}

QPainterPath Solid(QPainterPath path) {
  // Winding fill counts overlapping subpaths as inside, and simplified() then merges them into a
  // single outline.
  path.setFillRule(Qt::WindingFill);
  return path.simplified();
}

void SoftShadow(QPainter& p, const QPainterPath& shape, double dx, double dy, double spread,
                int alpha) {
  // Four stacked layers, widest first, each being the shape grown by spread * i / 4 on every side
  // and drawn at alpha / 4, so the area nearest the shape, where all layers overlap, is darkest.
  // Spread 4 with alpha 70 gives growths of 1 to 4 units at alpha 17 each. save and restore keep
  // the caller's pen and brush.
  p.save();
  p.setPen(Qt::NoPen);
  const int passes = 4;
  for (int i = passes; i >= 1; --i) {
    const double grow = spread * i / passes;
    QPainterPathStroker stroker;
    stroker.setWidth(grow * 2);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath wide = shape.united(stroker.createStroke(shape));
    p.setBrush(QColor(40, 30, 70, alpha / passes));
    p.drawPath(wide.translated(dx, dy));
  }
  p.restore();
}

// Strokes with whatever pen the caller has set, so set it before calling.
void FillGradient(QPainter& p, const QPainterPath& shape, const QColor& top, const QColor& bottom) {
  const QRectF b = shape.boundingRect();
  QLinearGradient g(b.topLeft(), b.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.setBrush(g);
  p.drawPath(shape);
}

}  // namespace hue::content
