/*
 * Builds the themed close question from named hot spots and text areas, maps them to Yes and No
 * results, and makes Yes the default.
 */
#include "CloseBox.h"

#include "InfoBox.h"

namespace hue {

TdlgClose::TdlgClose(QWidget* owner) : TfrmGraphicDlg(owner, "dlgClose") {
  DefaultSpot = &AddHotSpot(0, "dlgCloseBtnYes");
  DefaultSpot->ModalResult = mrYes;
  AddHotSpot(1, "dlgCloseBtnNo").ModalResult = mrNo;
  AddTextArea(0, "dlgClosePrompt");
  AddTextArea(0, "dlgCloseYes").ModalResult = mrYes;
  AddTextArea(0, "dlgCloseNo").ModalResult = mrNo;
}

bool AskClose() {
  TdlgClose dlg(DialogOwner);
  // Any result other than mrYes counts as No.
  return dlg.exec() == mrYes;
}

}  // namespace hue
