/*
 * Builds the dialog's two pages, wires every button and password box through Guarded handlers, and
 * fills the controls from the model that GuardEntry loaded. Controls and TOptionsModel meet only
 * in LoadOptions (model to controls) and StoreControls (controls to model), except for the
 * password pair. For that pair, each keystroke in either box passes both texts to SetNewPassword,
 * and UpdatePasswordNote reads the state this leaves. OK runs SaveOptions, which stores the
 * controls, saves the model and only then accepts.
 */
#include "huekeeper/OptionsDialog.h"

#include <QDir>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QVBoxLayout>

#include "huekeeper/DialogSeam.h"
#include "huekeeper/Messages.h"
#include "ui/EntryGuard.h"
#include "ui/InterfaceText.h"

namespace hue {

namespace {

// Builds a titled group box with one radio button per caption; each button's id is its caption's
// index, so checkedId and Check map directly to the stored integer (first caption 0, second 1, and
// so on). The button group, parented to the box, is handed back through `group`.
QGroupBox* RadioGroup(const QString& title, const std::vector<const char*>& items,
                      QButtonGroup*& group, QWidget* parent) {
  auto* box = new QGroupBox(title, parent);
  group = new QButtonGroup(box);
  auto* layout = new QVBoxLayout(box);
  for (size_t i = 0; i < items.size(); ++i) {
    auto* button = new QRadioButton(UiText(items[i]), box);
    group->addButton(button, static_cast<int>(i));
    layout->addWidget(button);
  }
  return box;
}

// Checks the button with that id; an id with no button, such as a stored 3 in a group of three,
// leaves the group's check as it was.
void Check(QButtonGroup* group, int id) {
  if (QAbstractButton* b = group->button(id)) b->setChecked(true);
}

}  // namespace

TfrmWBOpt::TfrmWBOpt(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmWBOpt"));
  setWindowTitle(UiText("Coloring Book: Options"));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(224, 192, 224));
  setPalette(pal);
  setAutoFillBackground(true);

  // Both pages are built before the connections below, because those connect to buttons and boxes
  // that the page builders create.
  pages = new QTabWidget(this);
  pages->addTab(BuildGeneralPage(), UiText("&General"));
  pages->addTab(BuildPathsPage(), UiText("&Files / Paths"));
  pages->setCurrentIndex(0);

  btnOK = new TWBitBtn(TBitBtnKind::bkOK, this);
  btnOK->SetModalResult(mrNone);  // OK closes only after the options were stored
  btnCancel = new TWBitBtn(TBitBtnKind::bkCancel, this);
  btnReset = new TWBitBtn(this);
  btnReset->setText(UiText("&Reset"));
  btnReset->setAutoDefault(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(btnReset);
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);
  auto* all = new QVBoxLayout(this);
  all->addWidget(pages);
  all->addLayout(buttons);
  // The dialog takes its layout's size and cannot be resized by the user.
  all->setSizeConstraint(QLayout::SetFixedSize);

  connect(btnOK, &QPushButton::clicked, this, Guarded([this] { SaveOptions(); }));
  connect(btnReset, &QPushButton::clicked, this, Guarded([this] { ResetOptions(); }));
  connect(btnRemovePassword, &QPushButton::clicked, this, Guarded([this] { RemovePassword(); }));
  // While the user types, the model always holds the current pair of texts, so the note can tell a
  // single entry from a repeated one.
  for (QLineEdit* box : {edtParentPass, edtParentPassRepeat})
    connect(box, &QLineEdit::textChanged, this, Guarded([this] {
              model_.SetNewPassword(edtParentPass->text().toStdString(),
                                    edtParentPassRepeat->text().toStdString());
              UpdatePasswordNote();
            }));
  // Pairs each "..." button with its prompt's message key and its box; the lambda copies its
  // entry, so the handler stays valid after this local array is gone.
  const struct {
    QPushButton* button;
    const char* prompt;
    QLineEdit* box;
  } browse[] = {{btnCatalog, "msgCatalogPath", edtCatalog},
                {btnSave, "msgSavePath", edtSave},
                {btnImport, "msgImportPath", edtImport},
                {btnExport, "msgExportPath", edtExport}};
  for (const auto& b : browse)
    connect(b.button, &QPushButton::clicked, this,
            Guarded([this, b] { BrowseForPath(b.prompt, b.box); }));

  // LoadOptions runs whatever GuardEntry reports, so after a failed load the controls show the
  // values the model holds at that point.
  GuardEntry([this] { model_.Load(); });
  LoadOptions();
}

QWidget* TfrmWBOpt::BuildGeneralPage() {
  auto* page = new QWidget(this);
  auto* options = new QGroupBox(UiText("Options"), page);
  chkMixToBrush = new QCheckBox(UiText("Assign mixed color to paint brush"), options);
  chkShowSplash = new QCheckBox(UiText("Show startup screen"), options);
  chkShowPrintDlg = new QCheckBox(UiText("Show Print dialog"), options);
  chkShowSaveDlg = new QCheckBox(UiText("Show Save dialog"), options);
  chkHideTaskbar = new QCheckBox(UiText("Cover the whole screen, hiding the panels"), options);
  chkUseImgCursors = new QCheckBox(UiText("Use image cursors"), options);
  edtMaxHistory = new QSpinBox(options);
  // Undo steps from 0 up to kMaxHistoryLimit; the spin box clamps a stored value outside that
  // range when LoadOptions sets it.
  edtMaxHistory->setRange(0, kMaxHistoryLimit);
  auto* optionsLayout = new QVBoxLayout(options);
  for (QCheckBox* c : {chkMixToBrush, chkShowSplash, chkShowPrintDlg, chkShowSaveDlg,
                       chkHideTaskbar, chkUseImgCursors})
    optionsLayout->addWidget(c);
  auto* undo = new QHBoxLayout;
  // The buddy lets the label's & mnemonic move the focus to the spin box.
  auto* undoLabel = new QLabel(UiText("Max &Undo ..........................."), options);
  undoLabel->setBuddy(edtMaxHistory);
  undo->addWidget(undoLabel);
  undo->addWidget(edtMaxHistory);
  undo->addStretch();
  optionsLayout->addLayout(undo);

  // Ids follow the captions: 0 don't stay colored, 1 until closed, 2 until cleaned, matching the
  // StayColored value.
  rgStayColored =
      RadioGroup(UiText("Stay colored?"),
                 {QT_TR_NOOP("Don't stay colored"), QT_TR_NOOP("Stay colored until closed"),
                  QT_TR_NOOP("Stay colored until cleaned")},
                 stayColored, page);

  gbPassword = new QGroupBox(UiText("Parents' Password"), page);
  lblPasswordNote = new QLabel(gbPassword);
  lblPasswordNote->setWordWrap(true);
  edtParentPass = new QLineEdit(gbPassword);
  edtParentPassRepeat = new QLineEdit(gbPassword);
  for (QLineEdit* box : {edtParentPass, edtParentPassRepeat}) {
    // Both boxes hide what is typed and take no input-method composition.
    box->setEchoMode(QLineEdit::Password);
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
  }
  btnRemovePassword = new QPushButton(UiText("Re&move password"), gbPassword);
  btnRemovePassword->setAutoDefault(false);
  chkPasswordPrint = new QCheckBox(UiText("Apply password on Print"), gbPassword);
  chkPasswordSave = new QCheckBox(UiText("Apply password on &Save"), gbPassword);
  auto* form = new QFormLayout;
  form->addRow(UiText("&Password .............."), edtParentPass);
  form->addRow(UiText("Rep&eat ................."), edtParentPassRepeat);
  auto* passwordLayout = new QVBoxLayout(gbPassword);
  passwordLayout->addWidget(lblPasswordNote);
  passwordLayout->addLayout(form);
  passwordLayout->addWidget(btnRemovePassword, 0, Qt::AlignLeft);
  passwordLayout->addWidget(chkPasswordPrint);
  passwordLayout->addWidget(chkPasswordSave);

  auto* right = new QVBoxLayout;
  right->addWidget(rgStayColored);
  right->addWidget(gbPassword);
  right->addStretch();
  auto* layout = new QHBoxLayout(page);
  auto* left = new QVBoxLayout;
  left->addWidget(options);
  left->addStretch();
  layout->addLayout(left);
  layout->addLayout(right);
  return page;
}

QWidget* TfrmWBOpt::BuildPathsPage() {
  auto* page = new QWidget(this);
  auto* paths = new QGroupBox(UiText("File Paths"), page);
  auto* grid = new QGridLayout(paths);
  // Adds one labelled folder box with its "..." button on grid row r and hands both widgets back
  // through the member references, which the constructor later connects; the button is as wide as
  // its text plus 24 pixels.
  const auto row = [&](int r, const char* caption, QLineEdit*& box, QPushButton*& button) {
    box = new QLineEdit(paths);
    box->setMinimumWidth(360);
    button = new QPushButton(QStringLiteral("..."), paths);
    button->setAutoDefault(false);
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
    auto* label = new QLabel(UiText(caption), paths);
    label->setBuddy(box);
    grid->addWidget(label, r, 0);
    grid->addWidget(box, r, 1);
    grid->addWidget(button, r, 2);
  };
  row(0, QT_TR_NOOP("&Catalog ........."), edtCatalog, btnCatalog);
  row(1, QT_TR_NOOP("&Save path ....."), edtSave, btnSave);
  row(2, QT_TR_NOOP("&Import path ...."), edtImport, btnImport);
  row(3, QT_TR_NOOP("&Export path ...."), edtExport, btnExport);
  btnCatalog->setToolTip(UiText("Choose the catalog folder"));
  btnSave->setToolTip(UiText("Choose the folder for saved colorings"));
  btnImport->setToolTip(UiText("Choose the import folder"));
  btnExport->setToolTip(UiText("Choose the export folder"));

  // Id 0 is GIF and id 1 is BMP, the values SaveMode stores.
  rgSaveMode = RadioGroup(UiText("Save File Format"),
                          {QT_TR_NOOP("GIF (GIF Image)"), QT_TR_NOOP("BMP (Windows Bitmap Image)")},
                          saveMode, page);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(paths);
  layout->addWidget(rgSaveMode);
  layout->addStretch();
  return page;
}

// Copies every model value into its control. The password boxes are emptied with their signals
// blocked, so the clearing does not reach SetNewPassword, and the note then shows the model's own
// password state, including a removal asked for by Reset.
void TfrmWBOpt::LoadOptions() {
  const TOptionValues& v = model_.Values;
  chkMixToBrush->setChecked(v.MixToBrush);
  chkShowSplash->setChecked(v.ShowSplash);
  chkShowPrintDlg->setChecked(v.ShowPrintDlg);
  chkShowSaveDlg->setChecked(v.ShowSaveDlg);
  chkHideTaskbar->setChecked(v.HideTaskbar);
  chkUseImgCursors->setChecked(v.UseImgCursors);
  edtMaxHistory->setValue(v.MaxHistory);
  Check(stayColored, v.StayColored);
  chkPasswordPrint->setChecked(v.PasswordPrint);
  chkPasswordSave->setChecked(v.PasswordSave);
  edtCatalog->setText(QString::fromStdString(v.Catalog));
  edtSave->setText(QString::fromStdString(v.Save));
  edtImport->setText(QString::fromStdString(v.Import));
  edtExport->setText(QString::fromStdString(v.Export));
  Check(saveMode, v.SaveMode);
  {
    const QSignalBlocker a(edtParentPass), b(edtParentPassRepeat);
    edtParentPass->clear();
    edtParentPassRepeat->clear();
  }
  UpdatePasswordNote();
}

// The reverse of LoadOptions; a radio group with no checked button stores -1, QButtonGroup's
// checkedId for none, and the typed password pair is passed once more so the model has the final
// texts.
void TfrmWBOpt::StoreControls() {
  TOptionValues& v = model_.Values;
  v.MixToBrush = chkMixToBrush->isChecked();
  v.ShowSplash = chkShowSplash->isChecked();
  v.ShowPrintDlg = chkShowPrintDlg->isChecked();
  v.ShowSaveDlg = chkShowSaveDlg->isChecked();
  v.HideTaskbar = chkHideTaskbar->isChecked();
  v.UseImgCursors = chkUseImgCursors->isChecked();
  v.MaxHistory = edtMaxHistory->value();
  v.StayColored = stayColored->checkedId();
  v.PasswordPrint = chkPasswordPrint->isChecked();
  v.PasswordSave = chkPasswordSave->isChecked();
  v.Catalog = edtCatalog->text().toStdString();
  v.Save = edtSave->text().toStdString();
  v.Import = edtImport->text().toStdString();
  v.Export = edtExport->text().toStdString();
  v.SaveMode = saveMode->checkedId();
  model_.SetNewPassword(edtParentPass->text().toStdString(),
                        edtParentPassRepeat->text().toStdString());
}

// accept is reached only when Save returns normally; an exception from Save leaves the dialog open
// with its entries.
void TfrmWBOpt::SaveOptions() {
  StoreControls();
  model_.Save();
  accept();
}

void TfrmWBOpt::ResetOptions() {
  // Anything but Yes leaves model and controls untouched; after Yes the controls are reloaded from
  // the reset model.
  if (Dialogs().Ask(MsgText("msgResetOptions"), TAskButtons::YesNo) != TAnswer::Yes) return;
  model_.Reset();
  LoadOptions();
}

// The model learns of the removal first; the boxes are then emptied with signals blocked, so their
// empty texts are not sent to SetNewPassword afterwards.
void TfrmWBOpt::RemovePassword() {
  model_.RemovePassword();
  const QSignalBlocker a(edtParentPass), b(edtParentPassRepeat);
  edtParentPass->clear();
  edtParentPassRepeat->clear();
  UpdatePasswordNote();
}

// Set tells whether the second box still has to match the first, Remove shows the pending removal,
// and Keep tells whether a password is stored; the Remove button is enabled only while the model
// says a password will exist after saving.
void TfrmWBOpt::UpdatePasswordNote() {
  QString note;
  switch (model_.PasswordChange()) {
    case TPasswordChange::Set:
      note = model_.NewPasswordRepeated()
                 ? UiText("The new password is set when you press OK.")
                 : UiText("Type the new password once more in the second box.");
      break;
    case TPasswordChange::Remove:
      note = UiText("The password is removed when you press OK.");
      break;
    case TPasswordChange::Keep:
      note = model_.PasswordStored()
                 ? UiText("A password is set. Type a new one twice to replace it.")
                 : UiText("No password is set.");
      break;
  }
  lblPasswordNote->setText(note);
  btnRemovePassword->setEnabled(model_.PasswordAfterSave());
}

// The box's text becomes a path through FolderBoxToPath; the chooser starts there only if that
// folder exists, otherwise with no start folder. A cancelled or empty choice leaves the box as it
// was; a chosen folder is written back through PathToFolderBox.
void TfrmWBOpt::BrowseForPath(const char* promptKey, QLineEdit* folderBox) {
  const QString start = QString::fromStdString(FolderBoxToPath(folderBox->text().toStdString()));
  const std::optional<QString> chosen =
      Dialogs().ChooseFolder(MsgText(promptKey), QDir(start).exists() ? start : QString());
  if (!chosen || chosen->isEmpty()) return;
  folderBox->setText(QString::fromStdString(PathToFolderBox(chosen->toStdString())));
}

// Runs a fresh dialog modally through Dialogs().Exec; the result is true only when OK stored and
// saved the options.
bool ShowOptionsDialog(QWidget* parent) {
  TfrmWBOpt dialog(parent);
  return Dialogs().Exec(dialog) == QDialog::Accepted;
}

}  // namespace hue
