// The coloring window's keyboard: Qt's keys mapped to the key table of TColoringState's commands,
// moving the pointer with the arrow keys and the space bar as the left mouse button.
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>

#include "PaintWindow.h"
#include "ui/EntryGuard.h"

namespace hue {
namespace {

// The virtual-key code of a Qt key (0 for keys the table does not know).
int VirtualKey(const QKeyEvent& e) {
  const bool keypad = e.modifiers().testFlag(Qt::KeypadModifier);
  switch (e.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return vkReturn;
    case Qt::Key_Escape:
      return vkEscape;
    case Qt::Key_Space:
      return vkSpace;
    case Qt::Key_PageUp:
      return vkPrior;
    case Qt::Key_PageDown:
      return vkNext;
    case Qt::Key_Left:
      return vkLeft;
    case Qt::Key_Up:
      return vkUp;
    case Qt::Key_Right:
      return vkRight;
    case Qt::Key_Down:
      return vkDown;
    case Qt::Key_P:
      return vkP;
    case Qt::Key_S:
      return vkS;
    case Qt::Key_Z:
      return vkZ;
    case Qt::Key_Plus:
      return keypad ? vkAdd : vkOemPlus;
    case Qt::Key_Equal:
      return vkOemPlus;
    case Qt::Key_Minus:
      return keypad ? vkSubtract : vkOemMinus;
    case Qt::Key_Underscore:
      return vkOemMinus;
    case Qt::Key_F2:
      return vkF2;
    case Qt::Key_Comma:
    case Qt::Key_Less:
      return vkOemComma;
    case Qt::Key_Period:
    case Qt::Key_Greater:
      return vkOemPeriod;
    case Qt::Key_Slash:
    case Qt::Key_Question:
      return vkOem2;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
      return vkOem4;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
      return vkOem6;
    default:
      return 0;
  }
}

TKeyShift Shift(const QKeyEvent& e) {
  const Qt::KeyboardModifiers mods = e.modifiers();
  return {.Shift = mods.testFlag(Qt::ShiftModifier),
          .Ctrl = mods.testFlag(Qt::ControlModifier),
          .Alt = mods.testFlag(Qt::AltModifier) || mods.testFlag(Qt::MetaModifier),
          .MouseButton = QGuiApplication::mouseButtons() != Qt::NoButton};
}

}  // namespace

void TfrmPaint::keyPressEvent(QKeyEvent* e) {
  GuardEntry([&] {
    if (FormKeyDown(e)) {
      e->accept();
      return;
    }
    // Not a key of the table: the hot keys of the hot spots and text areas, typed plainly (a
    // letter with Ctrl or Alt is a shortcut, never a hot key).
    if (!(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) TfrmBaseGfx::keyPressEvent(e);
  });
}

void TfrmPaint::keyReleaseEvent(QKeyEvent* e) {
  GuardEntry([&] {
    if (FormKeyUp(e)) {
      e->accept();
      return;
    }
    TfrmBaseGfx::keyReleaseEvent(e);
  });
}

bool TfrmPaint::FormKeyDown(QKeyEvent* e) {
  const TCommandCall call = KeyDownCommand(VirtualKey(*e), Shift(*e));
  if (call.What == TColoringCommand::None) return false;
  RunCommand(call);
  return true;
}

bool TfrmPaint::FormKeyUp(QKeyEvent* e) {
  // A held key repeats as release and press pairs: only the real release counts.
  if (e->isAutoRepeat()) return false;
  const TCommandCall call = KeyUpCommand(VirtualKey(*e), Shift(*e));
  if (call.What == TColoringCommand::None) return false;
  RunCommand(call);
  return true;
}

void TfrmPaint::KeyMoveMouse(int dx, int dy, bool fast) {
  MovePointer(coloring_->KeyMoveMouse(dx, dy, fast));
}

void TfrmPaint::MovePointer(TPoint by) {
  if (by.X == 0 && by.Y == 0) return;
  const QPoint global = QCursor::pos() + QPoint(by.X, by.Y);
  QCursor::setPos(global);
  // While the space bar holds the button, the widget it went down on follows the pointer, as
  // it would under a real held button.
  if (coloring_->SpaceDown() && pressTarget_) {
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
