// The Qt control that shows a TPainter canvas and feeds it the mouse.
//
// The widget owns its canvas model and is its host: pointer capture, repaint requests and
// automatic sizing come back from the model through TPainterHost. It paints only the exposed
// rectangle, enlarging picture pixels into Scale x Scale blocks without smoothing, straight from
// the paint layer's memory.
#pragma once

#include <QWidget>

#include "imaging/Painter.h"

namespace hue {

class TPainterWidget : public QWidget, public TPainterHost {
  Q_OBJECT

 public:
  explicit TPainterWidget(QWidget* parent = nullptr);

  TPainter& Painter() { return painter_; }
  const TPainter& Painter() const { return painter_; }

  QSize sizeHint() const override;

 signals:
  // The control's own mouse events, emitted before the canvas handles the event.
  void mousePressed(QMouseEvent* event);
  void mouseMoved(QMouseEvent* event);
  void mouseReleased(QMouseEvent* event);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // TPainterHost
  void SetCapture(bool on) override;
  void InvalidateRect(const TRect& r) override;
  void InvalidateAll() override;
  void SetControlSize(int width, int height) override;

  TPainter painter_;
};

}  // namespace hue
