// TfrmWBTheme, "Coloring Book: Theme": the parent picks the coloring program's theme and screen
// resolution, seeing each theme's preview picture and description. The choice rules live in
// TThemeChoice; OK stores the choice and loads the theme in this program at once.
#pragma once

#include <QButtonGroup>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "controls/BitButton.h"
#include "pages/ThemeChoice.h"

namespace hue {

class TfrmWBTheme : public QDialog {
  Q_OBJECT

 public:
  static constexpr int kPreviewWidth = 240;
  static constexpr int kPreviewHeight = 180;

  explicit TfrmWBTheme(QWidget* parent = nullptr);

  TThemeChoice& Choice() { return choice_; }
  // lbThemesClick: the theme's resolutions, preview and description.
  void ShowTheme(int index);
  // OK: ApplyTheme, then closes.
  void ApplyTheme();

  QListWidget* lbThemes;
  QGroupBox* rgThemeRes;
  QButtonGroup* themeRes;  // ids are the resolution items' indexes
  QLabel* imgPreviewTheme;
  QLabel* lblThemeDescr;
  TWBitBtn* btnOK;
  TWBitBtn* btnCancel;

 private:
  void FillResolutions();

  TThemeChoice choice_;
  QVBoxLayout* resLayout_ = nullptr;
};

// The picture of a JPEG file read through the core's decoder; an empty picture when the file is
// missing or cannot be read.
QImage LoadJpegPreview(const std::string& fileName);

// ShowThemeDialog: true when the dialog was closed with OK.
bool ShowThemeDialog(QWidget* parent = nullptr);

}  // namespace hue
