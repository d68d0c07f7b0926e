/*
 * A column of colour cells, one per palette colour, 118 pixels wide and 18 high each, with the
 * owner supplying the count through SetCellCount and each colour through the CellColor callback at
 * paint time. The grid keeps a current cell and a drag, with dragFrom_ as the origin and
 * dropTarget_ as the cell under the pointer. It turns keys, clicks and drags into signals:
 * currentCellChanged, editRequested, colorMoved and focusChanged. It never reorders colours
 * itself, so the owner must move the colour on colorMoved and repaint. Whenever the grid sits
 * inside a QScrollArea, it scrolls that area to keep the current cell or the dragging pointer in
 * view.
 */
#include "huekeeper/PaletteGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <algorithm>

namespace hue {

QColor FocusFrameColor(const QColor& cell) {
  // The largest sum is 765, so 384 splits it about in half: (100, 100, 100) sums to 300 and gets a
  // white frame, while (200, 200, 200) sums to 600 and gets a black one.
  return cell.red() + cell.green() + cell.blue() <= 384 ? Qt::white : Qt::black;
}

TPaletteGrid::TPaletteGrid(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("grdPalette"));
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent fills the whole dirty rectangle with the Window colour before drawing cells, which
  // this attribute requires.
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The size is fixed from sizeHint so the enclosing scroll area scrolls the whole column; it is
  // set again on every SetCellCount.
  setFixedSize(sizeHint());
}

void TPaletteGrid::SetCellCount(int count) {
  count_ = std::max(count, 0);
  // Shrinking keeps the current cell in range without emitting currentCellChanged: with current 7,
  // a count of 5 gives 4, and a count of 0 gives 0.
  current_ = std::clamp(current_, 0, std::max(count_ - 1, 0));
  setFixedSize(sizeHint());
  update();
}

void TPaletteGrid::SetCurrentCell(int cell) {
  if (count_ == 0) return;
  cell = std::clamp(cell, 0, count_ - 1);
  // Choosing the cell that is already current scrolls, repaints and signals nothing.
  if (cell == current_) return;
  current_ = cell;
  // Inside a scroll area the current cell is scrolled into view.
  for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
    if (auto* area = qobject_cast<QScrollArea*>(w)) {
      const QRect r = CellRect(cell);
      // The vertical margin of one cell height keeps the whole cell, plus a row beside it, in
      // view.
      area->ensureVisible(r.center().x(), r.center().y(), 0, kCellHeight);
      break;
    }
  }
  update();
  emit currentCellChanged(cell);
}

int TPaletteGrid::CellAt(QPoint pos) const {
  // For example, y = 40 gives 40 / 18 = 2, which is cell 2 only when there are at least three
  // cells.
  if (pos.x() < 0 || pos.x() >= kCellWidth || pos.y() < 0) return -1;
  const int cell = pos.y() / kCellHeight;
  return cell < count_ ? cell : -1;
}

QRect TPaletteGrid::CellRect(int cell) const {
  return QRect(0, cell * kCellHeight, kCellWidth, kCellHeight);
}

QSize TPaletteGrid::sizeHint() const {
  // An empty grid is still one row high.
  return QSize(kCellWidth, std::max(count_, 1) * kCellHeight);
}

void TPaletteGrid::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  p.fillRect(event->rect(), palette().color(QPalette::Window));
  // Only the cells the dirty rectangle touches are drawn: top 30 and bottom 70 give cells 1 to 3.
  // With no cells, last is -1 and the loop is skipped.
  const int first = std::max(event->rect().top() / kCellHeight, 0);
  const int last = std::min(event->rect().bottom() / kCellHeight, count_ - 1);
  for (int cell = first; cell <= last; ++cell) {
    const QRect r = CellRect(cell);
    const QColor color = CellColor ? CellColor(cell) : QColor(192, 192, 192);
    p.fillRect(r, color);
    if (cell == dropTarget_ && dropTarget_ != dragFrom_) {
      // Where the dragged colour will land.
      p.fillRect(QRect(r.left(), r.top(), r.width(), 3), palette().color(QPalette::Highlight));
    }
    if (cell == current_ && hasFocus()) {
      p.setPen(FocusFrameColor(color));
      p.setBrush(Qt::NoBrush);
      p.drawRect(r.adjusted(0, 0, -1, -1));
      // The two nested outlines form the two-pixel frame; each is shrunk by one at the right and
      // bottom because a one-pixel pen draws one pixel past the rectangle.
      p.drawRect(r.adjusted(1, 1, -2, -2));
    }
  }
}

void TPaletteGrid::MoveCurrent(int cell) {
  SetCurrentCell(std::clamp(cell, 0, std::max(count_ - 1, 0)));
}

void TPaletteGrid::keyPressEvent(QKeyEvent* event) {
  const bool ctrl = event->modifiers() & Qt::ControlModifier;
  // A page is the number of whole rows in the viewport's height, at least 1: a 200-pixel viewport
  // gives 11.
  const int page = std::max(parentWidget() ? parentWidget()->height() / kCellHeight : 1, 1);
  switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
      emit editRequested();
      return;
    case Qt::Key_Up:
      // The move is emitted before the current cell follows it, so the selection stays on the
      // colour that moved.
      if (ctrl && current_ > 0) {
        emit colorMoved(current_, current_ - 1);
      }
      MoveCurrent(current_ - 1);
      return;
    case Qt::Key_Down:
      if (ctrl && current_ < count_ - 1) {
        emit colorMoved(current_, current_ + 1);
      }
      MoveCurrent(current_ + 1);
      return;
    case Qt::Key_PageUp:
      MoveCurrent(current_ - page);
      return;
    case Qt::Key_PageDown:
      MoveCurrent(current_ + page);
      return;
    case Qt::Key_Home:
      MoveCurrent(0);
      return;
    case Qt::Key_End:
      MoveCurrent(count_ - 1);
      return;
    default:
      // Other keys take the base class path, which leaves them to the parent widgets, such as the
      // dialog's Escape.
      QWidget::keyPressEvent(event);
  }
}

void TPaletteGrid::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const int cell = CellAt(event->position().toPoint());
  if (cell < 0) return;
  SetCurrentCell(cell);
  dragFrom_ = cell;
  // The drop target starts on the origin, so no drop bar shows until the pointer reaches another
  // cell.
  dropTarget_ = cell;
}

void TPaletteGrid::mouseMoveEvent(QMouseEvent* event) {
  if (!Dragging()) return;
  const QPoint pos = event->position().toPoint();
  const int target = CellAt(pos);
  if (target != dropTarget_) {
    dropTarget_ = target;
    setCursor(target >= 0 && target != dragFrom_ ? Qt::DragMoveCursor : Qt::ArrowCursor);
    update();
  }
  // Dragging past the visible rows scrolls the column.
  for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
    if (auto* area = qobject_cast<QScrollArea*>(w)) {
      // A half-cell margin around the pointer scrolls the area as the pointer nears or passes the
      // viewport's edge.
      area->ensureVisible(pos.x(), pos.y(), 0, kCellHeight / 2);
      break;
    }
  }
}

void TPaletteGrid::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !Dragging()) return;
  const int from = dragFrom_;
  const int to = CellAt(event->position().toPoint());
  // The drag is cleared before colorMoved, so handlers that refill or repaint the grid see no drag
  // under way.
  CancelDrag();
  if (to >= 0 && to != from) {
    emit colorMoved(from, to);
    SetCurrentCell(to);
  }
}

void TPaletteGrid::mouseDoubleClickEvent(QMouseEvent* event) {
  // Ending any drag here means the release after a double-click emits no move.
  CancelDrag();
  if (event->button() != Qt::LeftButton || CellAt(event->position().toPoint()) < 0) return;
  emit editRequested();
}

void TPaletteGrid::CancelDrag() {
  dragFrom_ = -1;
  dropTarget_ = -1;
  unsetCursor();
  update();
}

void TPaletteGrid::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
  emit focusChanged(true);
}

void TPaletteGrid::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  // Losing focus, for example to the colour dialog, drops an unfinished drag and repaints without
  // the frame.
  CancelDrag();
  emit focusChanged(false);
}

}  // namespace hue
