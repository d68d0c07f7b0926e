/*
 * A themed dialog that makes Enter click its default hot spot and centres itself over its owner
 * window each time it is shown.
 */
#include "ThemeDialog.h"

#include <QKeyEvent>
#include <QScreen>

#include "ui/EntryGuard.h"

namespace hue {

TfrmGraphicDlg::TfrmGraphicDlg(QWidget* owner, const std::string& formName)
    : TfrmBaseGfx(owner, formName) {
  QFont f = font();
  // A negative height sets a pixel size of 21 directly.
  SetFontHeight(f, -21);
  setFont(f);
}

void TfrmGraphicDlg::keyPressEvent(QKeyEvent* e) {
  GuardEntry([&] {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    // Without a default spot, Enter takes the base handling, where the tracker may match it as a
    // hot key.
    if (enter && DefaultSpot) {
      e->accept();
      DefaultSpot->Click();
      return;
    }
    TfrmBaseGfx::keyPressEvent(e);
  });
}

void TfrmGraphicDlg::showEvent(QShowEvent* e) {
  // Each time: a box shown again goes back over its owner.
  if (!(windowState() & (Qt::WindowFullScreen | Qt::WindowMaximized))) PlaceWindow();
  TfrmBaseGfx::showEvent(e);
}

void TfrmGraphicDlg::PlaceWindow() {
  const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
  // With no owner, or a hidden one, the base class centres the dialog on the screen.
  if (!owner || !owner->isVisible()) {
    TfrmBaseGfx::PlaceWindow();
    return;
  }
  // For example, an owner centred at (500,400) and a 200x100 dialog, whose rect().center() is
  // (99,49), give a top-left corner of (401,351).
  const QPoint wanted = owner->frameGeometry().center() - rect().center();
  const QScreen* scr = owner->screen();
  move(scr ? KeepOnScreen(QRect(wanted, frameGeometry().size()), scr->availableGeometry())
           : wanted);
}

}  // namespace hue
