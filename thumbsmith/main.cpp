// Thumbsmith: the gallery helper's entry point.
#include <QApplication>
#include <QMessageBox>
#include <QStandardPaths>

#include "ThumbsmithFRM.h"
#include "imaging/ErrorReport.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  hue::TfrmGallery* form = nullptr;
  hue::SetShowErrorHook([&form](const std::string& text) {
    QMessageBox::warning(form, "Gallery Helper", QString::fromStdString(text));
  });
  hue::TfrmGallery frmGallery(
      {}, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation).toStdString());
  form = &frmGallery;
  frmGallery.show();
  return app.exec();
}
