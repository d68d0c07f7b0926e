/*
 * Themes a scroll area's scrollbars and lets the right mouse button drag the page and Shift+wheel
 * scroll it sideways. FromTheme reads the look, and the constructor turns it into a style sheet
 * and filters the events of the viewport and the page widget. eventFilter keeps the grab point in
 * grab_ from a right press until its release, with a closed-hand cursor pushed for that time.
 */
#include "PageScrollBox.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <cmath>

#include "WindowTheme.h"

namespace hue {
namespace {

// The colour as a "#rrggbb" name for the style sheet.
QString Css(unsigned c) {
  return ColorFromTColor(c).name();
}

QString StyleSheet(const TScrollBarLook& look) {
  const int w = look.Width;
  // With Width 16: gap 2, edge 2, handle radius (16 - 4) / 2 = 6 and handle minimum length 32.
  const int gap = std::max(2, w / 8);  // between the groove's edge and the thumb
  const int edge = std::max(2, w / 10);
  const QColor thumb = ColorFromTColor(look.Thumb);
  // Zero-sized add-line and sub-line controls remove the arrow buttons, so the bar is only groove
  // and handle.
  return QStringLiteral(
             "QScrollBar { background: %1; border: none; margin: 0; }"
             "QScrollBar:vertical { width: %2px; }"
             "QScrollBar:horizontal { height: %2px; }"
             "QScrollBar::handle { background: %3; border: %4px solid %5; border-radius: %6px; }"
             "QScrollBar::handle:hover, QScrollBar::handle:pressed { background: %7; }"
             "QScrollBar::handle:vertical { min-height: %8px; margin: %9px; }"
             "QScrollBar::handle:horizontal { min-width: %8px; margin: %9px; }"
             "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; "
             "background: none; }"
             "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"
             "QAbstractScrollArea::corner { background: %1; }")
      .arg(Css(look.Track))
      .arg(w)
      .arg(thumb.name())
      .arg(edge)
      .arg(Css(look.Edge))
      .arg((w - 2 * gap) / 2)
      .arg(thumb.lighter(120).name())
      .arg(2 * w)
      .arg(gap);
}

}  // namespace

TScrollBarLook TScrollBarLook::FromTheme(const TGfxTheme& theme) {
  TScrollBarLook look;
  // Unset theme values keep the defaults; the width is held to 8..200 pixels.
  look.Width = std::clamp(theme.Integer("ScrollBar", "Width", look.Width), 8, 200);
  look.Track = static_cast<unsigned>(theme.Integer("ScrollBar", "Color", int(look.Track)));
  look.Thumb = static_cast<unsigned>(theme.Integer("ScrollBar", "ThumbColor", int(look.Thumb)));
  look.Edge = static_cast<unsigned>(theme.Integer("ScrollBar", "EdgeColor", int(look.Edge)));
  return look;
}

TPageScrollBox::TPageScrollBox(QScrollArea& box, const TScrollBarLook& look)
    : QObject(&box), box_(box), look_(look) {
  box_.setStyleSheet(StyleSheet(look_));
  box_.viewport()->installEventFilter(this);
  // Mouse presses on the page reach its widget before the viewport, so the drag must be caught
  // there too.
  if (box_.widget()) box_.widget()->installEventFilter(this);
}

TPageScrollBox::~TPageScrollBox() {
  // Destroyed during a drag: the pushed cursor is popped so it does not stay a closed hand.
  if (grab_) QApplication::restoreOverrideCursor();
}

bool TPageScrollBox::CanScroll() const {
  // A maximum of 0 means the page fits in that direction.
  return box_.horizontalScrollBar()->maximum() > 0 || box_.verticalScrollBar()->maximum() > 0;
}

void TPageScrollBox::ScrollBy(int dx, int dy) {
  QScrollBar* h = box_.horizontalScrollBar();
  QScrollBar* v = box_.verticalScrollBar();
  // setValue clamps to the bar's range, so a drag past an edge stops there.
  h->setValue(h->value() + dx);
  v->setValue(v->value() + dy);
}

bool TPageScrollBox::eventFilter(QObject* watched, QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      // The right button alone on a page that can move takes the page along; elsewhere it
      // colours as the left one does.
      auto* m = static_cast<QMouseEvent*>(e);
      // Only the right button alone starts a drag; the event is consumed so it does not colour.
      if (m->button() != Qt::RightButton || m->buttons() != Qt::RightButton || !CanScroll()) break;
      grab_ = m->globalPosition().toPoint();
      QApplication::setOverrideCursor(Qt::ClosedHandCursor);
      return true;
    }
    case QEvent::MouseMove: {
      if (!grab_) break;
      const QPoint at = static_cast<QMouseEvent*>(e)->globalPosition().toPoint();
      // Previous minus current point: moving the mouse 10 pixels left raises the value by 10, so
      // the page follows the mouse.
      const QPoint by = *grab_ - at;
      grab_ = at;
      ScrollBy(by.x(), by.y());
      return true;
    }
    case QEvent::MouseButtonRelease: {
      // Releasing another button leaves the drag running.
      if (!grab_ || static_cast<QMouseEvent*>(e)->button() != Qt::RightButton) break;
      grab_.reset();
      QApplication::restoreOverrideCursor();
      return true;
    }
    case QEvent::Wheel: {
      auto* w = static_cast<QWheelEvent*>(e);
      if (!(w->modifiers() & Qt::ShiftModifier) || watched != box_.viewport()) break;
      // Some platforms turn Shift+wheel into a sideways wheel themselves: either way, sideways.
      const int delta = w->angleDelta().y() != 0 ? w->angleDelta().y() : w->angleDelta().x();
      const QScrollBar* h = box_.horizontalScrollBar();
      // One notch is 120 units: with 3 lines and a step of 20, one notch up scrolls 60 pixels
      // left.
      const double steps = delta / 120.0 * QApplication::wheelScrollLines();
      ScrollBy(-static_cast<int>(std::lround(steps * h->singleStep())), 0);
      return true;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, e);
}

}  // namespace hue
