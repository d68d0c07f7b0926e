// TfrmResize, "Picture Size": a new width and height for the picture, optionally keeping the
// proportions it had when the dialog opened. Each side stays within 1..16384 and OK is offered
// only while the area fits the imaging core's limit.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QSpinBox>

#include "controls/BitButton.h"
#include "controls/SpeedButton.h"
#include "huekeeper/PictureSizeRules.h"

namespace hue {

class TfrmResize : public QDialog {
  Q_OBJECT

 public:
  TfrmResize(int width, int height, QWidget* parent = nullptr);

  QSpinBox* edtWidth;
  QSpinBox* edtHeight;
  TWSpdBtn* btnLockProportions;  // down at opening
  QLabel* lblLimit;
  TWBitBtn* btnOK;
  TWBitBtn* btnCancel;

  const TAspectLock& Lock() const { return lock_; }

 private:
  void edtWidthChange();
  void edtHeightChange();
  void btnLockProportionsClick();
  void CheckLimit();

  TAspectLock lock_;
  bool updating_ = true;
};

// Offers width x height; true when confirmed with OK, and then they hold the new size.
bool AskPictureSize(int& width, int& height);

}  // namespace hue
