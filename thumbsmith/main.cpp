// Thumbsmith: the gallery helper's entry point.
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <algorithm>

#include "GalleryWindow.h"
#include "pages/DataPlaces.h"
#include "pages/Folders.h"
#include "pages/StrUtil.h"
#include "pages/ThemeConfig.h"
#include "ui/InterfaceText.h"
#include "ui/SafeApplication.h"

namespace {

// The folders offered in the folder box: the key names of section "Path" of the program's own
// ini file, in file order. "\" in the stored text is read as "/" (never in the real folders the
// placeholders stand for), then the placeholders are expanded.
std::vector<std::string> OfferedFolders(const hue::TIniFile& appIni) {
  std::vector<std::string> folders = appIni.ReadSection("Path");
  for (std::string& f : folders)
    f = hue::ExpandFolders(hue::SlashPath(f));
  return folders;
}

}  // namespace

int main(int argc, char** argv) {
  hue::TSafeApplication app(argc, argv);
  hue::InitFolders();
  hue::TfrmGallery* form = nullptr;
  hue::SetShowErrorHook([&form](const std::string& text) {
    QMessageBox::warning(form, hue::TfrmGallery::kTitle, QString::fromStdString(text));
  });
  hue::CreateIniSet();
  hue::InstallInterfaceTranslation();
  // The coloring book's icon; the helper has no desktop menu entry of its own in view.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.hueland.Thumbsmith"));
  const auto icon = hue::ShippedDataFolder() / "icons" / "org.hueland.Hueland-48.png";
  QApplication::setWindowIcon(QIcon(QString::fromStdString(icon.string())));
  int result = 0;
  {
    hue::TfrmGallery frmGallery(OfferedFolders(hue::IniSet().AppIni), hue::MyPicturesFolder);
    form = &frmGallery;
    frmGallery.show();
    result = app.exec();
    form = nullptr;
  }
  hue::SetShowErrorHook({});
  hue::FreeIniSet();
  hue::ClearFolders();
  return result;
}
