// TfrmSplash: the themed start screen base. Depending on the option "ShowSplash" it either builds
// its screen and is shown, or runs the program's main window at once and is never seen.
#pragma once

#include "ThemeDialog.h"

namespace hue {

class TfrmSplash : public TfrmGraphicDlg {
  Q_OBJECT

 public:
  TfrmSplash(QWidget* owner, const std::string& formName);

  // Finishes the construction (the virtual steps a C++ constructor cannot call): with
  // "ShowSplash" on, BuildScreen and show the start screen, and return true; otherwise RunMain
  // (the main window runs to its end inside this call) and return false: the program is done.
  bool Start();

  virtual void BuildScreen() {}
  virtual void RunMain() {}

 protected:
  // Centred on the screen, never over an owner.
  void PlaceWindow() override { TfrmBaseGfx::PlaceWindow(); }
};

}  // namespace hue
