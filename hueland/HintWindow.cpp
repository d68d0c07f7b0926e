/*
 * Draws a tooltip as a frameless top-level window that never takes focus or input. SetHintFont and
 * SetColor set its look, ShowAt sizes it to the text and shows it at a global position, and
 * paintEvent fills, frames and writes the text.
 */
#include "HintWindow.h"

#include <QFontMetrics>
#include <QPainter>

namespace hue {
namespace {

constexpr int kPadX = 4;  // room between the border and the text
constexpr int kPadY = 2;
constexpr int kTextFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

}  // namespace

THintWindow::THintWindow(QWidget* owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                         Qt::WindowTransparentForInput) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void THintWindow::SetHintFont(const QFont& f, const QColor& textColor) {
  setFont(f);
  textColor_ = textColor;
  update();
}

void THintWindow::SetColor(const QColor& c) {
  color_ = c;
  update();
}

QSize THintWindow::SizeFor(const QString& text, int maxTextWidth) const {
  const QRect r =
      QFontMetrics(font()).boundingRect(QRect(0, 0, maxTextWidth, 100000), kTextFlags, text);
  // The text's bounding box gains the padding on both sides plus one pixel per side for the frame,
  // matching the inset paintEvent uses.
  return {r.width() + 2 * kPadX + 2, r.height() + 2 * kPadY + 2};
}

void THintWindow::ShowAt(const QString& text, const QPoint& globalPos) {
  text_ = text;
  setGeometry(QRect(globalPos, SizeFor(text)));
  update();
  show();
}

void THintWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), color_);
  p.setPen(QColor(0x60, 0x60, 0x60));
  p.drawRect(rect().adjusted(0, 0, -1, -1));
  p.setPen(textColor_);
  p.drawText(rect().adjusted(kPadX + 1, kPadY + 1, -kPadX - 1, -kPadY - 1), kTextFlags, text_);
}

}  // namespace hue
