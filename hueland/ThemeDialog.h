// TfrmGraphicDlg: the themed dialog base. Enter clicks the default hot spot; the dialog is shown
// centred over its owner window (over the screen without one).
#pragma once

#include "ThemeWindow.h"

namespace hue {

class TfrmGraphicDlg : public TfrmBaseGfx {
  Q_OBJECT

 public:
  TfrmGraphicDlg(QWidget* owner, const std::string& formName);

  // The hot spot that Enter clicks, or nullptr.
  THotSpot* DefaultSpot = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;
  // Moves the window to the centre of its owner, or of the screen when it has none; kept on the
  // screen.
  void PlaceWindow() override;
};

}  // namespace hue
