// TfrmColorAdjust, "Palette Color Adjustment": which of the five colour adjustments to make, by
// how many percent, and on all colours of the palette or on the selected one.
#pragma once

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>

#include "controls/BitButton.h"
#include "imaging/ColorAdjust.h"

namespace hue {

class TfrmColorAdjust : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmColorAdjust(QWidget* parent = nullptr);

  // What the controls ask for.
  TColorAdjustment Adjustment() const;

  QGroupBox* rgAdjustType;
  QButtonGroup* adjustTypes;  // ids are the kinds' indexes, "Lighten" first
  QGroupBox* gbOpt;
  QLabel* lblAmount;
  QSpinBox* edtAmount;  // 0..100, start 50
  QRadioButton* rbAdjustAll;
  QRadioButton* rbAdjustSel;
  TWBitBtn* btnOK;
  TWBitBtn* btnCancel;

 private:
  void UpdateAmount();
};

}  // namespace hue
