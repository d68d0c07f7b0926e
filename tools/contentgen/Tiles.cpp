/*
 * Draws the three looks of tile and pill buttons. ColorsOf gives each look its colours, shadow,
 * sinking and pictogram growth. DrawTile and DrawPill both shrink the box by a margin that leaves
 * more room below for the shadow, sink the pressed tile, and paint the body with TileBody before
 * the pictogram. The pictogram is centred on a tile and sits at the left end of a pill.
 */
#include "Tiles.h"

#include <QLinearGradient>
#include <algorithm>

#include "Style.h"

namespace hue::content {

namespace {

struct TLookColors {
  QColor top, bottom, edge;
  double shadowDy, shadowSpread;
  int shadowAlpha;
  double press;  // how far the tile sinks
  double grow;   // how much larger the pictogram is
};

// Any look other than Hover or Pressed gets the resting colours.
TLookColors ColorsOf(ELook look) {
  switch (look) {
    case ELook::Hover:
      return {QColor(0xff, 0xfb, 0xe0),
              QColor(0xff, 0xde, 0x6e),
              QColor(0xf0, 0xa8, 0x00),
              4,
              4,
              110,
              0,
              1.08};
    case ELook::Pressed:
      return {QColor(0xff, 0xa8, 0x4e),
              QColor(0xff, 0xc8, 0x7a),
              QColor(0xc9, 0x62, 0x1a),
              1,
              1.5,
              60,
              0.05,
              1.0};
    case ELook::Normal:
    default:
      return {QColor(0xff, 0xff, 0xff),
              QColor(0xe4, 0xee, 0xf8),
              QColor(0x9d, 0xb2, 0xc8),
              3,
              3,
              80,
              0,
              1.0};
  }
}

// The shadow is drawn first so the body covers it; the edge pen is at least 2 pixels wide, and 4
// for a tile 96 high.
void TileBody(QPainter& p, const QRectF& tile, double radius, const TLookColors& c, ELook look) {
  const QPainterPath body = Rounded(tile, radius);
  SoftShadow(p, body, 0, c.shadowDy, c.shadowSpread, c.shadowAlpha);
  p.setPen(QPen(c.edge, std::max(2.0, tile.height() / 24)));
  FillGradient(p, body, c.top, c.bottom);
  if (look == ELook::Pressed) {
    // A shade along the top edge: the tile is pushed in.
    p.save();
    p.setClipPath(body);
    QLinearGradient g(tile.topLeft(), tile.topLeft() + QPointF(0, tile.height() * 0.3));
    g.setColorAt(0, QColor(120, 50, 0, 90));
    g.setColorAt(1, QColor(120, 50, 0, 0));
    p.fillRect(tile, g);
    p.restore();
  } else {
    // A gloss on the upper half.
    p.save();
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, look == ELook::Hover ? 110 : 80));
    // The bottom moves up by 52% of the height, so the gloss ends at 48% of the tile.
    p.drawRoundedRect(tile.adjusted(3, 3, -3, -tile.height() * 0.52), radius * 0.7, radius * 0.7);
    p.restore();
  }
}

}  // namespace

double TileMargin(double side) {
  // Side 40 gives 3, the floor, and side 100 gives 7.
  return std::max(3.0, side * 0.07);
}

void DrawTile(QPainter& p, const QRectF& box, ELook look, EPicto picto, double pictoScale) {
  Smooth(p);
  const TLookColors c = ColorsOf(look);
  const double m = TileMargin(std::min(box.width(), box.height()));
  // The top margin is 0.6 m and the bottom 1.4 m: a 100 x 100 box gives m 7 and an 86 x 86 tile
  // starting at y 4.2, which Pressed moves down by 4.3.
  QRectF tile = box.adjusted(m, m * 0.6, -m, -m * 1.4);
  tile.translate(0, c.press * tile.height());
  const double radius = std::min(tile.width(), tile.height()) * 0.24;
  TileBody(p, tile, radius, c, look);
  const double side = std::min(tile.width(), tile.height()) * pictoScale * c.grow;
  DrawPictogram(p, QRectF(tile.center().x() - side / 2, tile.center().y() - side / 2, side, side),
                picto);
}

void DrawPill(QPainter& p, const QRectF& box, ELook look, EPicto picto) {
  Smooth(p);
  const TLookColors c = ColorsOf(look);
  const double m = TileMargin(box.height());
  QRectF tile = box.adjusted(m, m * 0.6, -m, -m * 1.4);
  tile.translate(0, c.press * tile.height());
  TileBody(p, tile, tile.height() / 2, c, look);
  const double side = tile.height() * 0.78 * c.grow;
  // This is the centre of the round left end, half the height in from the left edge.
  const QPointF centre(tile.left() + tile.height() / 2, tile.center().y());
  DrawPictogram(p, QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side), picto);
}

}  // namespace hue::content
