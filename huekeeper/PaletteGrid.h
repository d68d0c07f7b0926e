// grdPalette: the colours of one palette as a column of cells, one cell per colour.
//
// The grid draws what its owner tells it (the cell count and the colour of each cell) and
// reports what the user does: a double-click, Space or Enter asks to edit the current colour; a
// colour dragged onto another cell (or moved with Ctrl+Up and Ctrl+Down) asks to move it there.
// While the grid has the keyboard focus its current cell carries a two-pixel frame, white on
// dark colours and black on light ones.
#pragma once

#include <QColor>
#include <QWidget>
#include <functional>

namespace hue {

class TPaletteGrid : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kCellWidth = 118;
  static constexpr int kCellHeight = 18;

  explicit TPaletteGrid(QWidget* parent = nullptr);

  // The colour of cell i, asked at every paint.
  std::function<QColor(int cell)> CellColor;

  int CellCount() const { return count_; }
  void SetCellCount(int count);
  int CurrentCell() const { return current_; }
  void SetCurrentCell(int cell);
  // The cell under a point of the widget, or -1 (below the last row, outside the column).
  int CellAt(QPoint pos) const;
  QRect CellRect(int cell) const;
  // Whether a drag that began on a cell is under way.
  bool Dragging() const { return dragFrom_ >= 0; }

  QSize sizeHint() const override;

 signals:
  void currentCellChanged(int cell);
  void editRequested();
  void colorMoved(int from, int to);
  void focusChanged(bool focused);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void CancelDrag();
  void MoveCurrent(int cell);

  int count_ = 0;
  int current_ = 0;
  int dragFrom_ = -1;    // DragIndex: the cell where a drag began, -1 without a drag
  int dropTarget_ = -1;  // the cell under the pointer while dragging
};

// The frame colour of the current cell on a colour: white when red + green + blue is at most
// 384, black otherwise.
QColor FocusFrameColor(const QColor& cell);

}  // namespace hue
