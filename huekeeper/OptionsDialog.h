// TfrmWBOpt, "Coloring Book: Options": every option of the coloring program on two pages,
// "General" (behaviour, undo steps, what stays colored, the parents' password) and
// "Files / Paths" (the four working folders, the save format). The values and rules live in
// TOptionsModel; nothing is stored before OK.
//
// The password box never shows a stored password: it starts empty, a note says whether one is
// set, a password typed twice replaces it and "Remove password" clears it.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include "controls/BitButton.h"
#include "pages/OptionsModel.h"

namespace hue {

class TfrmWBOpt : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmWBOpt(QWidget* parent = nullptr);

  TOptionsModel& Model() { return model_; }
  // The controls from the model, and the model from the controls.
  void LoadOptions();
  void StoreControls();
  // OK: stores the options and closes; a refusal or a failed write keeps the dialog open.
  void SaveOptions();
  // Reset: after a Yes, every control shows its default and the password is to be removed.
  void ResetOptions();
  void RemovePassword();
  // "...": a folder chooser for the box, starting at its folder.
  void BrowseForPath(const char* promptKey, QLineEdit* folderBox);

  QTabWidget* pages;
  QCheckBox* chkMixToBrush;
  QCheckBox* chkShowSplash;
  QCheckBox* chkShowPrintDlg;
  QCheckBox* chkShowSaveDlg;
  QCheckBox* chkHideTaskbar;
  QCheckBox* chkUseImgCursors;
  QSpinBox* edtMaxHistory;
  QGroupBox* rgStayColored;
  QButtonGroup* stayColored;  // ids 0..2
  QGroupBox* gbPassword;
  QLabel* lblPasswordNote;
  QLineEdit* edtParentPass;
  QLineEdit* edtParentPassRepeat;
  QPushButton* btnRemovePassword;
  QCheckBox* chkPasswordPrint;
  QCheckBox* chkPasswordSave;
  QLineEdit* edtCatalog;
  QLineEdit* edtSave;
  QLineEdit* edtImport;
  QLineEdit* edtExport;
  QPushButton* btnCatalog;
  QPushButton* btnSave;
  QPushButton* btnImport;
  QPushButton* btnExport;
  QGroupBox* rgSaveMode;
  QButtonGroup* saveMode;  // ids 0..1
  TWBitBtn* btnOK;
  TWBitBtn* btnCancel;
  TWBitBtn* btnReset;

 private:
  QWidget* BuildGeneralPage();
  QWidget* BuildPathsPage();
  void UpdatePasswordNote();

  TOptionsModel model_;
};

// ShowOptionsDialog: true when the dialog was closed with OK.
bool ShowOptionsDialog(QWidget* parent = nullptr);

}  // namespace hue
