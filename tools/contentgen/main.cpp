// hue_contentgen: writes the default content of the programs into the program folder.
//
//   hue_contentgen --data <source data folder> --out <program folder> [--previews <folder>]
//
// The output depends only on the sources: the same sources give byte-identical files.
#include <QFontDatabase>
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "Generator.h"

namespace {

// Andika is the theme's font; load it from its Debian package folder when fontconfig has not.
void LoadThemeFont() {
  const char* files[] = {"/usr/share/fonts/truetype/andika/Andika-Regular.ttf",
                         "/usr/share/fonts/truetype/andika/Andika-Bold.ttf"};
  if (QFontDatabase::families().contains("Andika")) return;
  for (const char* f : files)
    QFontDatabase::addApplicationFont(f);
  if (!QFontDatabase::families().contains("Andika"))
    std::fprintf(stderr, "hue_contentgen: the font Andika is missing (fonts-sil-andika)\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::string data, outDir, previews;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    if (key == "--data")
      data = argv[i + 1];
    else if (key == "--out")
      outDir = argv[i + 1];
    else if (key == "--previews")
      previews = argv[i + 1];
  }
  if (data.empty() || outDir.empty()) {
    std::fprintf(stderr, "usage: hue_contentgen --data DIR --out DIR [--previews DIR]\n");
    return 2;
  }
  try {
    LoadThemeFont();
    hue::content::TOutput out(outDir, previews);
    out.SetSampleLanguage(std::filesystem::path(data) / "Hueland_en.ini");
    hue::content::WriteTextFiles(out, data);
    hue::content::WritePalettes(out);
    hue::content::WriteTheme(out);
    hue::content::WritePages(out);
    hue::content::WriteAppIcons(out);
    if (!previews.empty()) hue::content::WritePictogramSheet(out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "hue_contentgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
