// The coloring window's keyboard: the key table, moving the pointer with the arrow keys and the
// space bar as the left mouse button.
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

#include "PaintWindow.h"

namespace hue {
namespace {

// Which modifiers a row of the key table needs.
enum class TNeed { Any, ExactlyCtrl };

bool ExactlyCtrl(const QKeyEvent& e) {
  const Qt::KeyboardModifiers mods = e.modifiers() & ~Qt::KeypadModifier;
  return mods == Qt::ControlModifier && QGuiApplication::mouseButtons() == Qt::NoButton;
}

bool Fast(const QKeyEvent& e) {
  return e.modifiers().testFlag(Qt::ShiftModifier);
}

}  // namespace

void TfrmPaint::keyPressEvent(QKeyEvent* e) {
  try {
    if (FormKeyDown(e)) {
      e->accept();
      return;
    }
    // Not a key of the table: the hot keys of the hot spots and text areas, typed plainly (a
    // letter with Ctrl or Alt is a shortcut, never a hot key).
    if (!(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) TfrmBaseGfx::keyPressEvent(e);
  } catch (const EAbort&) {
    e->accept();
  }
}

void TfrmPaint::keyReleaseEvent(QKeyEvent* e) {
  try {
    if (FormKeyUp(e)) {
      e->accept();
      return;
    }
  } catch (const EAbort&) {
    e->accept();
    return;
  }
  TfrmBaseGfx::keyReleaseEvent(e);
}

bool TfrmPaint::FormKeyDown(QKeyEvent* e) {
  using TAction = void (*)(TfrmPaint&, const QKeyEvent&);
  struct TRow {
    int key;
    TNeed need;
    TAction action;
  };
  static const TRow kTable[] = {
      {Qt::Key_Return, TNeed::Any, [](TfrmPaint& f, const QKeyEvent&) { f.NextPaintMode(); }},
      {Qt::Key_Enter, TNeed::Any, [](TfrmPaint& f, const QKeyEvent&) { f.NextPaintMode(); }},
      {Qt::Key_Escape, TNeed::Any, [](TfrmPaint& f, const QKeyEvent&) { f.UndoPaint(); }},
      {Qt::Key_Space, TNeed::Any,
       [](TfrmPaint& f, const QKeyEvent&) {
         if (f.spaceDown_) return;
         f.SendMouseButton(true);
         f.spaceDown_ = true;
       }},
      {Qt::Key_PageUp, TNeed::Any,
       [](TfrmPaint& f, const QKeyEvent&) { f.GoToPage(f.state_.PageIndex - 1); }},
      {Qt::Key_PageDown, TNeed::Any,
       [](TfrmPaint& f, const QKeyEvent&) { f.GoToPage(f.state_.PageIndex + 1); }},
      {Qt::Key_Left, TNeed::Any,
       [](TfrmPaint& f, const QKeyEvent& e) { f.KeyMoveMouse(-1, f.keyMoveY_, Fast(e)); }},
      {Qt::Key_Up, TNeed::Any,
       [](TfrmPaint& f, const QKeyEvent& e) { f.KeyMoveMouse(f.keyMoveX_, -1, Fast(e)); }},
      {Qt::Key_Right, TNeed::Any,
       [](TfrmPaint& f, const QKeyEvent& e) { f.KeyMoveMouse(1, f.keyMoveY_, Fast(e)); }},
      {Qt::Key_Down, TNeed::Any,
       [](TfrmPaint& f, const QKeyEvent& e) { f.KeyMoveMouse(f.keyMoveX_, 1, Fast(e)); }},
      {Qt::Key_P, TNeed::ExactlyCtrl,
       [](TfrmPaint& f, const QKeyEvent&) { f.keeper_->PrintPicture(); }},
      {Qt::Key_S, TNeed::ExactlyCtrl,
       [](TfrmPaint& f, const QKeyEvent&) { f.keeper_->SavePicture(); }},
      {Qt::Key_Z, TNeed::ExactlyCtrl, [](TfrmPaint& f, const QKeyEvent&) { f.UndoPaint(); }},
      {Qt::Key_Plus, TNeed::Any, [](TfrmPaint& f, const QKeyEvent&) { f.ZoomIn(); }},
      {Qt::Key_Equal, TNeed::Any, [](TfrmPaint& f, const QKeyEvent&) { f.ZoomIn(); }},
      {Qt::Key_Minus, TNeed::Any, [](TfrmPaint& f, const QKeyEvent&) { f.ZoomOut(); }},
      {Qt::Key_Underscore, TNeed::Any, [](TfrmPaint& f, const QKeyEvent&) { f.ZoomOut(); }},
      {Qt::Key_F2, TNeed::Any, [](TfrmPaint& f, const QKeyEvent&) { f.keeper_->ShowPageInfo(); }},
      {Qt::Key_Comma, TNeed::Any,
       [](TfrmPaint& f, const QKeyEvent&) { f.SelectColorSlot(f.colorSlot_ - 1); }},
      {Qt::Key_Less, TNeed::Any,
       [](TfrmPaint& f, const QKeyEvent&) { f.SelectColorSlot(f.colorSlot_ - 1); }},
      {Qt::Key_Period, TNeed::Any,
       [](TfrmPaint& f, const QKeyEvent&) { f.SelectColorSlot(f.colorSlot_ + 1); }},
      {Qt::Key_Greater, TNeed::Any,
       [](TfrmPaint& f, const QKeyEvent&) { f.SelectColorSlot(f.colorSlot_ + 1); }},
      {Qt::Key_Slash, TNeed::Any, [](TfrmPaint& f, const QKeyEvent&) { f.NextMixMode(); }},
      {Qt::Key_Question, TNeed::Any, [](TfrmPaint& f, const QKeyEvent&) { f.NextMixMode(); }},
      {Qt::Key_BracketLeft, TNeed::Any,
       [](TfrmPaint& f, const QKeyEvent&) { f.SelectPalette(f.paletteIndex_ - 1); }},
      {Qt::Key_BraceLeft, TNeed::Any,
       [](TfrmPaint& f, const QKeyEvent&) { f.SelectPalette(f.paletteIndex_ - 1); }},
      {Qt::Key_BracketRight, TNeed::Any,
       [](TfrmPaint& f, const QKeyEvent&) { f.SelectPalette(f.paletteIndex_ + 1); }},
      {Qt::Key_BraceRight, TNeed::Any,
       [](TfrmPaint& f, const QKeyEvent&) { f.SelectPalette(f.paletteIndex_ + 1); }},
  };
  for (const TRow& row : kTable) {
    if (row.key != e->key()) continue;
    if (row.need == TNeed::ExactlyCtrl && !ExactlyCtrl(*e)) return false;
    row.action(*this, *e);
    return true;
  }
  return false;
}

bool TfrmPaint::FormKeyUp(QKeyEvent* e) {
  // A held key repeats as release and press pairs: only the real release counts.
  if (e->isAutoRepeat()) return false;
  switch (e->key()) {
    case Qt::Key_Space:
      if (spaceDown_) SendMouseButton(false);
      spaceDown_ = false;
      return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
      KeyMoveMouse(0, keyMoveY_, Fast(*e));
      return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
      KeyMoveMouse(keyMoveX_, 0, Fast(*e));
      return true;
    default:
      return false;
  }
}

void TfrmPaint::NextMixMode() {
  TPainter& p = Painter();
  p.SetMixMode(static_cast<TPaintMixMode>((p.MixMode() + 1) % (mmLighten + 1)));
}

void TfrmPaint::KeyMoveMouse(int dx, int dy, bool fast) {
  keyMoveX_ = dx;
  keyMoveY_ = dy;
  if (dx == 0 && dy == 0) return;
  const int step = fast ? 8 : 1;
  const QPoint global = QCursor::pos() + QPoint(dx * step, dy * step);
  QCursor::setPos(global);
  // While the space bar holds the button, the widget it went down on follows the pointer, as
  // it would under a real held button.
  if (spaceDown_ && pressTarget_) {
    auto* move = new QMouseEvent(QEvent::MouseMove, pressTarget_->mapFromGlobal(QPointF(global)),
                                 QPointF(global), Qt::NoButton, Qt::LeftButton,
                                 QGuiApplication::keyboardModifiers());
    QCoreApplication::postEvent(pressTarget_, move);
  }
}

void TfrmPaint::SendMouseButton(bool down) {
  const QPoint global = QCursor::pos();
  QWidget* target = nullptr;
  if (down) {
    target = QApplication::widgetAt(global);
    pressTarget_ = target;
  } else {
    // The release goes where the press went, like a real button's.
    target = pressTarget_ ? pressTarget_.data() : QApplication::widgetAt(global);
    pressTarget_ = nullptr;
  }
  if (!target) return;
  auto* event =
      new QMouseEvent(down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease,
                      target->mapFromGlobal(QPointF(global)), QPointF(global), Qt::LeftButton,
                      down ? Qt::LeftButton : Qt::NoButton, QGuiApplication::keyboardModifiers());
  QCoreApplication::postEvent(target, event);
}

}  // namespace hue
