/*
 * Builds the grey drop templates and previews their tinting. BlobTemplate draws one shaded drop
 * per rectangle with DropShape. TintPreview then reads only the template's red channel and alpha
 * inside the same rectangles, so the greys chosen here set the shading the tint produces.
 */
#include "Blobs.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>

#include "Style.h"

namespace hue::content {

QPainterPath DropShape(const QRectF& r) {
  const double cx = r.center().x();
  // The body takes the smaller of 47% of the width and 36% of the height, leaving room for the
  // tip. For a 40 x 40 rectangle, rad = min(18.8, 14.4) = 14.4, and the centre sits 14.4 + 1.6 =
  // 16 above the bottom.
  const double rad = std::min(r.width() * 0.47, r.height() * 0.36);
  const double cy = r.bottom() - rad - r.height() * 0.04;
  QPainterPath drop;
  drop.addEllipse(QPointF(cx, cy), rad, rad);
  QPainterPath tip;
  tip.moveTo(cx, r.top() + r.height() * 0.05);
  tip.cubicTo(cx + rad * 0.25, cy - rad * 1.0, cx + rad * 0.95, cy - rad * 0.45, cx + rad * 0.9,
              cy - rad * 0.2);
  tip.lineTo(cx - rad * 0.9, cy - rad * 0.2);
  tip.cubicTo(cx - rad * 0.95, cy - rad * 0.45, cx - rad * 0.25, cy - rad * 1.0, cx,
              r.top() + r.height() * 0.05);
  tip.closeSubpath();
  // Uniting the tip with the circle and simplifying leaves a single outline, with no seam where
  // the two meet.
  return drop.united(tip).simplified();
}

QImage BlobTemplate(const QSize& size, const std::vector<QRect>& blobs) {
  QImage img(size, QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  Smooth(p);
  for (const QRect& b : blobs) {
    // Shrunk by 1.5 on each side so the outline, which is stroked centred on the path, stays
    // inside its rectangle.
    const QRectF r = QRectF(b).adjusted(1.5, 1.5, -1.5, -1.5);
    const QPainterPath drop = DropShape(r);
    const QRectF bb = drop.boundingRect();
    QRadialGradient g(bb.center() + QPointF(-bb.width() * 0.18, bb.height() * 0.02),
                      bb.width() * 0.72);
    g.setColorAt(0.0, QColor(168, 168, 168));
    g.setColorAt(0.45, QColor(134, 134, 134));
    g.setColorAt(0.85, QColor(104, 104, 104));
    g.setColorAt(1.0, QColor(82, 82, 82));
    p.setBrush(g);
    p.setPen(QPen(QColor(44, 44, 44), std::max(1.6, bb.width() / 30)));
    p.drawPath(drop);
    // Highlights: a soft glow and a bright spot on the upper left.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(215, 215, 215));
    const double rad = bb.width() / 2;
    p.drawEllipse(QPointF(bb.center().x() - rad * 0.38, bb.bottom() - rad * 1.3), rad * 0.22,
                  rad * 0.3);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(bb.center().x() - rad * 0.42, bb.bottom() - rad * 1.38), rad * 0.1,
                  rad * 0.13);
  }
  p.end();
  return img;
}

QImage TintPreview(const QImage& templ, const std::vector<QRect>& blobs,
                   const std::vector<QColor>& colors, const QImage& background) {
  QImage out = background.convertToFormat(QImage::Format_RGB32);
  const QImage t = templ.convertToFormat(QImage::Format_ARGB32);
  // Rectangles and colours pair by index; extras in the longer list are ignored.
  for (size_t i = 0; i < blobs.size() && i < colors.size(); ++i) {
    const int c[3] = {colors[i].red(), colors[i].green(), colors[i].blue()};
    for (int y = blobs[i].top(); y <= blobs[i].bottom(); ++y) {
      for (int x = blobs[i].left(); x <= blobs[i].right(); ++x) {
        const QRgb px = t.pixel(x, y);
        if (qAlpha(px) < 128) continue;
        const unsigned d = static_cast<unsigned>(qRed(px));
        int v[3];
        // Greys below 128 scale the colour down: d = 64 halves it, so 200 becomes 100. Greys above
        // 128 blend it towards white, reaching 255 at d = 255. At d = 128, a colour of 200 gives
        // 255 - (55 * 127 >> 7) = 201.
        for (int k = 0; k < 3; ++k)
          v[k] = d < 128 ? static_cast<int>(c[k] * d >> 7)
                         : static_cast<int>(255 - ((255 - c[k]) * (255 - d) >> 7));
        out.setPixel(x, y, qRgb(v[0], v[1], v[2]));
      }
    }
  }
  return out;
}

}  // namespace hue::content
