/*
 * Paints each tool bar icon with QPainter onto a transparent 24 x 24 pixmap, once normally and
 * once at reduced opacity for the disabled state, and puts both pixmaps into one QIcon. Every
 * drawing function works in a 24-unit coordinate space. The functions that translate or rotate
 * rely on Draw creating a fresh painter for each pixmap, so no transform carries over to the next
 * icon.
 */
#include "huekeeper/ToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace hue {
namespace {

// Every coordinate in the drawing functions assumes this side.
constexpr int kSide = 24;
const QColor kInk(45, 55, 72);

void DrawMarker(QPainter& p) {
  // Moving the origin to the center and rotating lets the marker be drawn upright around (0, 0);
  // the body spans -10 to 4 and the tip reaches 10 along the diagonal.
  p.translate(12, 12);
  p.rotate(45);
  p.setPen(QPen(kInk, 1.4));
  p.setBrush(QColor(66, 133, 244));
  p.drawRoundedRect(QRectF(-3.5, -10, 7, 14), 1.5, 1.5);
  p.setBrush(QColor(30, 30, 30));
  QPainterPath tip;
  tip.moveTo(-3.5, 4);
  tip.lineTo(3.5, 4);
  tip.lineTo(0, 10);
  tip.closeSubpath();
  p.drawPath(tip);
}

void DrawEraser(QPainter& p) {
  p.translate(12, 12);
  p.rotate(-35);
  p.setPen(QPen(kInk, 1.4));
  p.setBrush(QColor(244, 143, 177));
  p.drawRoundedRect(QRectF(-9, -5, 11, 10), 2, 2);
  p.setBrush(QColor(236, 239, 241));
  // The eraser is two rounded blocks side by side: the pink sleeve from -9 to 2 and the light end
  // from 2 to 9.
  p.drawRoundedRect(QRectF(2, -5, 7, 10), 2, 2);
}

void DrawFill(QPainter& p) {
  p.setPen(QPen(kInk, 1.4));
  p.setBrush(QColor(255, 255, 255));
  QPainterPath bucket;
  bucket.moveTo(4, 9);
  bucket.lineTo(14, 5);
  bucket.lineTo(19, 15);
  bucket.lineTo(9, 19);
  bucket.closeSubpath();
  p.drawPath(bucket);
  p.setBrush(QColor(128, 0, 128));
  // The drop and the dot on the bucket's rim are painted without an outline.
  p.setPen(Qt::NoPen);
  QPainterPath drop;
  drop.moveTo(20, 12);
  drop.cubicTo(23, 17, 23, 20, 20.5, 20.5);
  drop.cubicTo(18, 20.5, 18, 17, 20, 12);
  p.drawPath(drop);
  p.drawEllipse(QPointF(7.5, 9.5), 2.2, 2.2);
}

void DrawWash(QPainter& p) {
  p.setPen(QPen(kInk, 1.4));
  p.setBrush(QColor(129, 212, 250));
  QPainterPath drop;
  drop.moveTo(12, 2.5);
  drop.cubicTo(19, 11, 19.5, 14, 19.5, 15.5);
  drop.cubicTo(19.5, 19.5, 16, 21.5, 12, 21.5);
  drop.cubicTo(8, 21.5, 4.5, 19.5, 4.5, 15.5);
  drop.cubicTo(4.5, 14, 5, 11, 12, 2.5);
  p.drawPath(drop);
  p.setPen(QPen(Qt::white, 1.6, Qt::SolidLine, Qt::RoundCap));
  // Qt measures arc angles in sixteenths of a degree, counter-clockwise: the arc starts at the
  // left of the circle (180 degrees) and sweeps 70 degrees down as a highlight.
  p.drawArc(QRectF(7.5, 12, 7, 7), 180 * 16, 70 * 16);
}

void DrawBorder(QPainter& p) {
  p.setPen(QPen(kInk, 1));
  p.setBrush(Qt::white);
  // The half-pixel offsets put the 1-pixel frame on pixel centers, so its lines stay sharp.
  p.drawRect(QRectF(3.5, 4.5, 17, 15));
  p.setPen(QPen(Qt::black, 2.5));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(5.5, 6.5, 13, 11));
}

// Both zoom icons share the lens, the handle and the horizontal bar; only ZoomIn adds the vertical
// bar that makes a plus.
void DrawZoom(QPainter& p, bool in) {
  p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
  p.drawLine(QPointF(15, 15), QPointF(21, 21));
  p.setPen(QPen(kInk, 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(7, 10), QPointF(13, 10));
  if (in) p.drawLine(QPointF(10, 7), QPointF(10, 13));
}

QPixmap Draw(TToolIcon which, bool enabled) {
  QPixmap pixmap(kSide, kSide);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  // The opacity applies to everything painted afterwards, dimming the whole disabled icon.
  if (!enabled) p.setOpacity(0.35);
  switch (which) {
    case TToolIcon::Marker:
      DrawMarker(p);
      break;
    case TToolIcon::Eraser:
      DrawEraser(p);
      break;
    case TToolIcon::Fill:
      DrawFill(p);
      break;
    case TToolIcon::Wash:
      DrawWash(p);
      break;
    case TToolIcon::Border:
      DrawBorder(p);
      break;
    case TToolIcon::ZoomIn:
    case TToolIcon::ZoomOut:
      DrawZoom(p, which == TToolIcon::ZoomIn);
      break;
  }
  return pixmap;
}

}  // namespace

// Qt uses the Disabled pixmap whenever the button or action showing the icon is disabled.
QIcon ToolIcon(TToolIcon which) {
  QIcon icon;
  icon.addPixmap(Draw(which, true), QIcon::Normal);
  icon.addPixmap(Draw(which, false), QIcon::Disabled);
  return icon;
}

}  // namespace hue
