// TfrmConvertOpt, the conversion dialog: the light/dark threshold, the gray mode and the gap
// closing of the line-art conversion, with a live preview in the main window.
#pragma once

#include <QDialog>
#include <functional>

#include "pages/ConversionSettings.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QSpinBox;

namespace hue {

// Converts the main window's picture from its source with the settings (the dialog's OnConvert).
using TConvertHandler = std::function<void(const TConversionSettings&)>;

class TfrmConvertOpt : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmConvertOpt(QWidget* parent = nullptr);

  TConvertHandler OnConvert;

  // Puts the settings into the controls (already clamped by the reader).
  void LoadSettings(const TConversionSettings& settings);
  // The values the controls show.
  TConversionSettings Settings() const;
  // Calls OnConvert with the values shown, whatever the preview box says.
  void RunPreview();

  QSpinBox* spnThreshold = nullptr;
  QComboBox* cboGray = nullptr;
  QCheckBox* chkCloseGaps = nullptr;
  QSpinBox* spnGapSize = nullptr;
  QCheckBox* chkPreview = nullptr;
  QPushButton* btnOK = nullptr;

 protected:
  // Closing by OK, the close box or Esc: the picture always ends up converted with the values
  // shown, even when they were changed with the preview off.
  void done(int result) override;

 private:
  void ChangedSettings();

  bool loading_ = false;
  bool shownMatches_ = false;  // the picture shows the values of the controls
  TConversionSettings shown_;
};

// Runs the dialog: the stored settings (section "Conversion" of the program's ini file) go into
// it, the picture is converted once before it shows, and the values shown are stored when it
// closes. The picture keeps the last conversion.
void ExecuteConvertDialog(QWidget* parent, const TConvertHandler& onConvert);

}  // namespace hue
