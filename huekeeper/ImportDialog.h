// The import dialog: a picture file chooser with a preview of the chosen picture, its size, and
// the offer to fit a large picture to the page area of the current theme.
#pragma once

#include <QFileDialog>

#include "pages/PageArea.h"

class QCheckBox;
class QLabel;

namespace hue {

// The filter of the import dialog in the classic form (the chooser also finds upper-case
// extensions): every picture kind the import reads, SVG drawings included.
QString ImportFilter();

class TImportFileDialog : public QFileDialog {
  Q_OBJECT

 public:
  TImportFileDialog(QWidget* parent, const QString& folder, TPageArea area);

  // Whether the chosen picture is to be fitted into the page area.
  bool FitToPageArea() const;

  QLabel* lblPreview = nullptr;
  QLabel* lblSize = nullptr;
  QCheckBox* chkFit = nullptr;

 private:
  void ShowPreview(const QString& fileName);

  TPageArea area_;
  QString shown_;  // the file the preview shows
};

}  // namespace hue
