/*
 * Builds the adjustment dialog from five radio buttons, a percentage spin box and an
 * all-or-selected choice. The button-group ids are the caption indexes, which AdjustKindFromIndex
 * turns into kinds. The controls hold all the state: Adjustment() reads them into a
 * TColorAdjustment whenever it is asked. The amount controls are disabled whenever Invert is
 * checked.
 */
#include "huekeeper/ColorAdjustDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "ui/InterfaceText.h"

namespace hue {

namespace {

// The order must match AdjustKindFromIndex, since each caption's index becomes its button id. The
// captions are marked for translation and translated by UiText when the buttons are built.
constexpr const char* kAdjustCaptions[kAdjustKindCount] = {
    QT_TR_NOOP("Lighten"), QT_TR_NOOP("Darken"), QT_TR_NOOP("Invert"), QT_TR_NOOP("Saturate"),
    QT_TR_NOOP("Desaturate")};

}  // namespace

TfrmColorAdjust::TfrmColorAdjust(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmColorAdjust"));
  setWindowTitle(UiText("Palette Color Adjustment"));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 224, 176));
  setPalette(pal);
  setAutoFillBackground(true);

  rgAdjustType = new QGroupBox(UiText("Adjustment type"), this);
  adjustTypes = new QButtonGroup(this);
  auto* types = new QGridLayout(rgAdjustType);
  // With i % 3 and i / 3, Lighten, Darken and Invert fill column 0; Saturate (3) goes to row 0 of
  // column 1 and Desaturate (4) to row 1.
  for (int i = 0; i < kAdjustKindCount; ++i) {
    auto* button = new QRadioButton(UiText(kAdjustCaptions[i]), rgAdjustType);
    adjustTypes->addButton(button, i);
    // Two columns, filled top to bottom.
    types->addWidget(button, i % 3, i / 3);
  }
  // A checked button from the start keeps checkedId() from returning -1 when Adjustment() is first
  // read.
  adjustTypes->button(0)->setChecked(true);

  gbOpt = new QGroupBox(UiText("Adjustment settings"), this);
  lblAmount = new QLabel(UiText("Adjust % ..."), gbOpt);
  edtAmount = new QSpinBox(gbOpt);
  edtAmount->setRange(0, 100);
  edtAmount->setValue(50);
  edtAmount->setSuffix(QStringLiteral(" %"));
  lblAmount->setBuddy(edtAmount);
  rbAdjustAll = new QRadioButton(UiText("Adjust all colors"), gbOpt);
  rbAdjustSel = new QRadioButton(UiText("Adjust selected color"), gbOpt);
  rbAdjustAll->setChecked(true);
  auto* amount = new QHBoxLayout;
  amount->addWidget(lblAmount);
  amount->addWidget(edtAmount);
  amount->addStretch();
  auto* opt = new QVBoxLayout(gbOpt);
  opt->addLayout(amount);
  opt->addWidget(rbAdjustAll);
  opt->addWidget(rbAdjustSel);

  btnOK = new TWBitBtn(TBitBtnKind::bkOK, this);
  btnCancel = new TWBitBtn(TBitBtnKind::bkCancel, this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(btnOK);
  buttons->addWidget(btnCancel);

  auto* all = new QVBoxLayout(this);
  all->addWidget(rgAdjustType);
  all->addWidget(gbOpt);
  all->addLayout(buttons);
  all->setSizeConstraint(QLayout::SetFixedSize);

  // Invert takes no amount.
  connect(adjustTypes, &QButtonGroup::idToggled, this, [this] { UpdateAmount(); });
  // Needed once by hand, because the first button was checked before idToggled was connected.
  UpdateAmount();
}

void TfrmColorAdjust::UpdateAmount() {
  // The kind comes from Adjustment(), so it follows the checked button id.
  const bool amount = Adjustment().Kind != TAdjustKind::Invert;
  lblAmount->setEnabled(amount);
  edtAmount->setEnabled(amount);
}

// The fields are the kind, the percentage (0..100) and whether all colours are adjusted; an
// unchecked rbAdjustAll means only the selected colour.
TColorAdjustment TfrmColorAdjust::Adjustment() const {
  return {AdjustKindFromIndex(adjustTypes->checkedId()), edtAmount->value(),
          rbAdjustAll->isChecked()};
}

}  // namespace hue
