/*
 * Draws the gap check's marks in a child widget laid over the canvas. The constructor makes it
 * cover the canvas, lets the mouse through and starts hidden; the event filter keeps it the
 * canvas's size. ShowGaps stores the gaps with the zoom and shows the widget only when there is at
 * least one gap; paintEvent converts each gap's picture points to widget points at that zoom.
 */
#include "huekeeper/GapMarks.h"

#include <QEvent>
#include <QPainter>

namespace hue {
namespace {

const QColor kMark(230, 0, 126);  // magenta: never a line colour, always seen on black and white

}  // namespace

TGapMarks::TGapMarks(QWidget* canvas) : QWidget(canvas) {
  setObjectName("gapMarks");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(canvas->rect());
  // The filter lets the overlay follow every resize of the canvas.
  canvas->installEventFilter(this);
  hide();
}

void TGapMarks::ShowGaps(std::vector<TGap> gaps, int scale) {
  gaps_ = std::move(gaps);
  // The scale is never below 1, so the marks are never drawn at zero size.
  scale_ = std::max(1, scale);
  setGeometry(parentWidget()->rect());
  setVisible(!gaps_.empty());
  // Raised above the canvas's other children so the marks stay in front.
  raise();
  update();
}

void TGapMarks::Clear() {
  gaps_.clear();
  hide();
}

bool TGapMarks::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize)
    setGeometry(parentWidget()->rect());
  // Returning false hands the resize on to the canvas unchanged.
  return false;
}

void TGapMarks::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  for (const TGap& g : gaps_) {
    // Aims at the pixel's centre: pixel (10, 4) at scale 2 lands on (21, 9).
    const QPointF a((g.A.X + 0.5) * scale_, (g.A.Y + 0.5) * scale_);
    const QPointF b((g.B.X + 0.5) * scale_, (g.B.Y + 0.5) * scale_);
    const QPointF centre = (a + b) / 2;
    // The ring reaches 8 beyond the stroke's ends with a radius of at least 14: a stroke 20 long
    // gives 18, one 6 long gives 14.
    const double radius = std::max(14.0, QLineF(a, b).length() / 2 + 8);
    p.setPen(QPen(kMark, 3));
    p.setBrush(QColor(kMark.red(), kMark.green(), kMark.blue(), 40));
    p.drawEllipse(centre, radius, radius);
    p.setPen(QPen(kMark, std::max(2, scale_), Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
  }
}

}  // namespace hue
