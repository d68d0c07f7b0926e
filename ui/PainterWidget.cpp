#include "ui/PainterWidget.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include "ui/EntryGuard.h"

namespace hue {
namespace {

TMouseButton ButtonOf(const QMouseEvent* e) {
  switch (e->button()) {
    case Qt::RightButton:
      return TMouseButton::Right;
    case Qt::MiddleButton:
      return TMouseButton::Middle;
    default:
      return TMouseButton::Left;
  }
}

// The paint layer as a QImage over the layer's own memory (no copy). Valid while the layer is
// neither re-created nor resized.
QImage WrapLayer(const TSurface32& s) {
  return QImage(reinterpret_cast<const uchar*>(s.Bits()), s.Width(), s.Height(), s.BytesPerLine(),
                QImage::Format_RGB32);
}

// Floor division for the exposed rectangle's left and top edges.
int FloorDiv(int a, int b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

TPainterWidget::TPainterWidget(QWidget* parent) : QWidget(parent), painter_(this) {
  // Every exposed pixel is painted here (the picture, or the window colour beside it).
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize TPainterWidget::sizeHint() const {
  if (painter_.ImageWidth() <= 0) return QSize(100, 100);
  return QSize(painter_.ScaledWidth(), painter_.ScaledHeight());
}

void TPainterWidget::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  if (painter_.ImageWidth() <= 0) {
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    return;
  }
  const int scale = painter_.Scale();
  const QRect scaled(0, 0, painter_.ScaledWidth(), painter_.ScaledHeight());
  // Beside a picture smaller than the control: the window colour.
  const QRegion beside = QRegion(event->rect()) - QRegion(scaled);
  for (const QRect& r : beside)
    p.fillRect(r, palette().window());
  const QRect exposed = event->rect() & scaled;
  if (exposed.isEmpty()) return;
  // The picture pixels under the exposed area, and the blocks they cover on screen.
  const int sx0 = FloorDiv(exposed.left(), scale), sy0 = FloorDiv(exposed.top(), scale);
  const int sx1 = (exposed.right() + scale) / scale, sy1 = (exposed.bottom() + scale) / scale;
  const QRect source(sx0, sy0, sx1 - sx0, sy1 - sy0);
  const QRect target(sx0 * scale, sy0 * scale, source.width() * scale, source.height() * scale);
  p.setClipRect(exposed);
  if (!isEnabled()) {
    // Silver under a black diagonal cross-hatch, the picture ANDed over it: white shows the
    // hatched silver, colours are darkened by it.
    p.setPen(Qt::black);
    p.setBrush(QColor(0xC0, 0xC0, 0xC0));
    p.drawRect(scaled.adjusted(0, 0, -1, -1));
    p.setBrush(QBrush(Qt::black, Qt::DiagCrossPattern));
    p.drawRect(scaled.adjusted(0, 0, -1, -1));
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  }
  p.drawImage(target, WrapLayer(painter_.PaintLayer()), source);
}

void TPainterWidget::mousePressEvent(QMouseEvent* event) {
  GuardEntry([&] {
    emit mousePressed(event);
    const QPoint pos = event->position().toPoint();
    painter_.MouseDown(ButtonOf(event), pos.x(), pos.y());
  });
}

void TPainterWidget::mouseMoveEvent(QMouseEvent* event) {
  GuardEntry([&] {
    emit mouseMoved(event);
    const QPoint pos = event->position().toPoint();
    painter_.MouseMove(pos.x(), pos.y());
  });
}

void TPainterWidget::mouseReleaseEvent(QMouseEvent* event) {
  GuardEntry([&] {
    emit mouseReleased(event);
    const QPoint pos = event->position().toPoint();
    painter_.MouseUp(ButtonOf(event), pos.x(), pos.y());
  });
}

void TPainterWidget::SetCapture(bool) {
  // Qt grabs the pointer for the widget under a pressed button until the last button comes up,
  // moves outside the control included, which is exactly the span of a stroke; an explicit grab
  // would only risk outliving the stroke.
}

void TPainterWidget::InvalidateRect(const TRect& r) {
  update(QRect(r.Left, r.Top, r.Width(), r.Height()));
}

void TPainterWidget::InvalidateAll() {
  update();
}

void TPainterWidget::SetControlSize(int width, int height) {
  resize(width, height);
  updateGeometry();
}

}  // namespace hue
