// Thumbsmith: the gallery helper's entry point.
#include <QApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <filesystem>

#include "ThumbsmithFRM.h"
#include "imaging/ErrorReport.h"
#include "pages/IniFile.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  hue::TfrmGallery* form = nullptr;
  hue::SetShowErrorHook([&form](const std::string& text) {
    QMessageBox::warning(form, "Gallery Helper", QString::fromStdString(text));
  });
  std::filesystem::path exe = QCoreApplication::applicationFilePath().toStdString();
  const hue::TIniFile appIni(exe.replace_extension(".ini"));
  hue::TfrmGallery frmGallery(
      appIni.ReadSection("Path"),
      QStandardPaths::writableLocation(QStandardPaths::PicturesLocation).toStdString());
  form = &frmGallery;
  frmGallery.show();
  return app.exec();
}
