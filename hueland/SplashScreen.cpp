/*
 * Makes the start window frameless; Start either shows the built screen or, with splash off,
 * shrinks it and runs the main window.
 */
#include "SplashScreen.h"

#include "pages/ThemeConfig.h"

namespace hue {

TfrmSplash::TfrmSplash(QWidget* owner, const std::string& formName)
    : TfrmGraphicDlg(owner, formName) {
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
}

bool TfrmSplash::Start() {
  if (IniSet().ShowSplash()) {
    BuildScreen();
    show();
    return true;
  }
  SetClientSize(0, 0);
  RunMain();
  return false;
}

}  // namespace hue
