/*
 * Builds the conversion dialog and keeps the main window's preview in step with its controls. Each
 * control change goes through ChangedSettings. With Preview checked it reruns OnConvert at once;
 * with it unchecked it only records whether shown_, the last settings sent to OnConvert, still
 * equals the controls. done() converts once more when they differ, so the picture matches the
 * dialog however it closes. ExecuteConvertDialog loads the stored settings, runs a first preview,
 * places the dialog, runs it through the dialog seam and stores the values shown.
 */
#include "huekeeper/ConvertDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "huekeeper/DialogSeam.h"
#include "imaging/GapCheck.h"
#include "pages/ThemeConfig.h"
#include "ui/InterfaceText.h"

namespace hue {

TfrmConvertOpt::TfrmConvertOpt(QWidget* parent) : QDialog(parent) {
  setObjectName("frmConvertOpt");
  setWindowTitle(UiText("Image conversion"));
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(255, 213, 170));
  setPalette(pal);

  auto* group = new QGroupBox(UiText("Conversion settings"), this);
  auto* form = new QFormLayout(group);
  form->setLabelAlignment(Qt::AlignLeft);
  form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
  // The threshold runs 0..100 in steps of 5.
  spnThreshold = new QSpinBox(group);
  spnThreshold->setObjectName("spnThreshold");
  spnThreshold->setRange(0, 100);
  spnThreshold->setSingleStep(5);
  form->addRow(UiText("Light/dark threshold (0-100) ......................"), spnThreshold);
  auto* note = new QLabel(UiText("(0: more white, 100: more black)"), group);
  form->addRow(note);
  cboGray = new QComboBox(group);
  cboGray->setObjectName("cboGray");
  cboGray->addItems({UiText("Convert gray as for color"), UiText("Dark grays -> black"),
                     UiText("Med & dark grays -> black")});
  form->addRow(UiText("Gray-to-black ............"), cboGray);
  chkCloseGaps = new QCheckBox(UiText("Close gaps up to"), group);
  chkCloseGaps->setObjectName("chkCloseGaps");
  spnGapSize = new QSpinBox(group);
  spnGapSize->setObjectName("spnGapSize");
  // The gap size runs from 1 to kMaxGapSize and is enabled only while the box is checked.
  spnGapSize->setRange(1, kMaxGapSize);
  spnGapSize->setSuffix(QLatin1Char(' ') + UiText("pixels"));
  auto* gapRow = new QHBoxLayout;
  gapRow->addWidget(chkCloseGaps);
  gapRow->addWidget(spnGapSize);
  gapRow->addStretch();
  form->addRow(gapRow);
  chkPreview = new QCheckBox(UiText("Preview ........."), group);
  chkPreview->setObjectName("chkPreview");
  chkPreview->setChecked(true);
  form->addRow(chkPreview);

  // Only an OK button; the close box and Esc also end in done(), which keeps the conversion in
  // step.
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  btnOK = buttons->button(QDialogButtonBox::Ok);
  btnOK->setObjectName("btnOK");
  btnOK->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* main = new QVBoxLayout(this);
  main->addWidget(group);
  main->addWidget(buttons);
  main->setSizeConstraint(QLayout::SetFixedSize);

  // Preview reacts to clicked, so only the user's toggles count: checking it previews at once,
  // unchecking records whether the picture still matches.
  connect(spnThreshold, &QSpinBox::valueChanged, this, &TfrmConvertOpt::ChangedSettings);
  connect(cboGray, &QComboBox::currentIndexChanged, this, &TfrmConvertOpt::ChangedSettings);
  connect(chkCloseGaps, &QCheckBox::toggled, this, &TfrmConvertOpt::ChangedSettings);
  connect(spnGapSize, &QSpinBox::valueChanged, this, &TfrmConvertOpt::ChangedSettings);
  connect(chkPreview, &QCheckBox::clicked, this, &TfrmConvertOpt::ChangedSettings);
  connect(chkCloseGaps, &QCheckBox::toggled, spnGapSize, &QWidget::setEnabled);
}

void TfrmConvertOpt::LoadSettings(const TConversionSettings& s) {
  // Without the flag, each setter below would fire ChangedSettings and run one preview per
  // control.
  loading_ = true;
  spnThreshold->setValue(s.Threshold);
  cboGray->setCurrentIndex(s.GrayMode);
  chkCloseGaps->setChecked(s.CloseGaps);
  spnGapSize->setValue(s.GapSize);
  // Needed as well as the toggled connection, which does not fire when setChecked leaves the box
  // unchanged.
  spnGapSize->setEnabled(s.CloseGaps);
  loading_ = false;
}

TConversionSettings TfrmConvertOpt::Settings() const {
  // currentIndex() is -1 when the combo has no current item; max turns that into gray mode 0.
  return {spnThreshold->value(), std::max(0, cboGray->currentIndex()), chkCloseGaps->isChecked(),
          spnGapSize->value()};
}

void TfrmConvertOpt::RunPreview() {
  // With no handler nothing is converted and the match flag stays as it was.
  if (!OnConvert) return;
  shown_ = Settings();
  OnConvert(shown_);
  shownMatches_ = true;
}

void TfrmConvertOpt::ChangedSettings() {
  if (loading_) return;
  if (chkPreview->isChecked())
    RunPreview();
  else
    shownMatches_ = shown_ == Settings();
}

void TfrmConvertOpt::done(int result) {
  // Reruns when the last preview differs from the controls, e.g. a threshold changed from 50 to 60
  // with Preview off is applied here.
  if (!shownMatches_ || !(shown_ == Settings())) RunPreview();
  QDialog::done(result);
}

void ExecuteConvertDialog(QWidget* parent, const TConvertHandler& onConvert) {
  TfrmConvertOpt dialog(parent);
  dialog.LoadSettings(ReadConversionSettings(IniSet().AppIni));
  dialog.OnConvert = onConvert;
  // The picture shows the stored settings before the dialog appears; OnConvert must be set first,
  // or this does nothing.
  dialog.RunPreview();
  if (parent) {  // beside the picture rather than over it
    dialog.adjustSize();
    const QRect frame = parent->frameGeometry();
    // Right edge minus width minus 32, 96 below the top, e.g. frame right 1000 and width 300 put
    // the dialog at x = 668.
    dialog.move(frame.right() - dialog.width() - 32, frame.top() + 96);
  }
  Dialogs().Exec(dialog);
  // Stored whatever the dialog's result, since every way out leaves the picture converted with
  // these values.
  WriteConversionSettings(IniSet().AppIni, dialog.Settings());
}

}  // namespace hue
