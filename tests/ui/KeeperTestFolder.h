// A program folder for the parent tools made by a test: the program's ini and language files
// (each message text is its key in angle brackets followed by its arguments, so a test can tell
// which message came), a parents' guide, a catalog folder, an export folder, a folder outside
// the catalog and a user folder of its own. Every question goes to a scripted dialog seam.
#pragma once

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <string>
#include <vector>

#include "huekeeper/ParentWindow.h"
#include "huekeeper/PropertiesDialog.h"
#include "huekeeper/ScriptedDialogs.h"
#include "imaging/FileIO.h"
#include "imaging/Painter.h"
#include "pages/PageFile.h"
#include "pages/SettingsStore.h"
#include "pages/ThemeConfig.h"
#include "ui/PainterWidget.h"
#include "ui/PlatformQt.h"

namespace hue::test {

inline constexpr TColor kBlack = 0x000000, kWhite = 0xFFFFFF;

class TKeeperFolder {
 public:
  TKeeperFolder() {
    qputenv("HOME", dir_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (dir_.path() + "/data").toUtf8());
    for (const char* sub : {"catalog", "export", "elsewhere"})
      QDir(dir_.path()).mkpath(sub);
    Text("Huekeeper.ini", {"[System]", "App=settings.ini", "Lang=en"});
    std::vector<std::string> lang = {"[Message]"};
    for (const char* key : {"errNoPic", "errNotConv", "errNoTitle", "msgSaveFile",
                            "msgNotInCatalog", "errNoGraphic", "errClipNoPic"})
      lang.push_back(std::string(key) + "=<" + key + ">");
    for (const char* key : {"msgSaveToCatalog", "msgNotCatalogPath", "errOpenNoExist", "errCorrupt",
                            "errOpenBadExt", "errSaveBadExt", "msgGotoWebHelp"})
      lang.push_back(std::string(key) + "=<" + key + "> %s %s");
    for (const char* l : {"[URL]", "Help=", "VisitWeb=https://example.org/", "DLPics=", "[Doc]",
                          "Parent=parent_en.html"})
      lang.push_back(l);
    Text("Huekeeper_en.ini", lang);
    Text("parent_en.html", {"<html><body><h1>Welcome, parents</h1></body></html>"});
    Text("settings.ini",
         {"[Path]", "Catalog=[ProgramFolder]/catalog/", "Export=[ProgramFolder]/export/"});
    FreeWBIni();
    if (IniSetExists()) FreeIniSet();
    CreateIniSet(Std("Huekeeper"));
    Dialogs = TScriptedDialogs::Install();
    SetShowErrorHook([](const std::string& text) { hue::Dialogs().Warn(DisplayText(text)); });
  }
  ~TKeeperFolder() {
    SetShowErrorHook({});
    SetDialogs(nullptr);
    FreeWBIni();
    FreeIniSet();
  }

  std::string Std(const QString& rel) const { return (dir_.path() + "/" + rel).toStdString(); }
  std::string CatalogFolder() const { return Std("catalog") + "/"; }

  void Text(const QString& rel, const std::vector<std::string>& lines) const {
    std::string text;
    for (const auto& l : lines)
      text += l + "\r\n";
    WriteFileAtomic(Std(rel), text);
  }

  // A page of w x h: a black frame one pixel wide and a vertical line at x = w / 2.
  static TSurface32 FramePicture(int w, int h) {
    TSurface32 s(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const bool line = x == 0 || y == 0 || x == w - 1 || y == h - 1 || x == w / 2;
        s.SetPixel(x, y, line ? kBlack : kWhite);
      }
    return s;
  }
  std::string WritePage(const QString& rel, const std::string& title, int w = 60,
                        int h = 40) const {
    TWBGraphic g;
    g.AssignPicture(FramePicture(w, h));
    g.SetTitle(title);
    g.SaveToFile(Std(rel));
    return Std(rel);
  }

  std::vector<std::string> StoredCatalog() const {
    std::vector<std::string> list;
    WBIni().ReadCatalog(list);
    return list;
  }

  // Answers the properties dialog with OK after setting the title (and, for a new page, the
  // size).
  void ExpectProperties(const QString& title, int width = 0, int height = 0);
  // Answers the catalog editor with OK (the offered page is at the top of the catalog then).
  void ExpectCatalogOk() {
    Dialogs->ExpectDialog([](QDialog& d) {
      d.findChild<QPushButton*>("btnOK")->click();
      return d.result();
    });
  }
  // Answers the next dialog with Cancel.
  void ExpectCancelDialog() {
    Dialogs->ExpectDialog([](QDialog&) { return int(QDialog::Rejected); });
  }

  TScriptedDialogs* Dialogs;

 private:
  QTemporaryDir dir_;
};

inline void TKeeperFolder::ExpectProperties(const QString& title, int width, int height) {
  Dialogs->ExpectDialog([=](QDialog& d) {
    auto& p = dynamic_cast<TfrmProperties&>(d);
    p.edtTitle->setText(title);
    if (width > 0) p.edtWidth->setValue(width);
    if (height > 0) p.edtHeight->setValue(height);
    return int(QDialog::Accepted);
  });
}

// A marker stroke through the picture points (scale 1: control pixels are picture pixels).
inline void Stroke(TPainter& p, std::initializer_list<TPoint> points) {
  auto it = points.begin();
  p.MouseDown(TMouseButton::Left, it->X, it->Y);
  for (++it; it != points.end(); ++it)
    p.MouseMove(it->X, it->Y);
  p.MouseUp(TMouseButton::Left, 0, 0);
}

// Whether every question of the dialog seam was answered as scripted.
#define KEEPER_VERIFY_DIALOGS(folder)                                          \
  QVERIFY2((folder).Dialogs->Unexpected().isEmpty(),                           \
           qPrintable((folder).Dialogs->Unexpected().join("\n") + "\nlog:\n" + \
                      (folder).Dialogs->Log().join("\n")))

}  // namespace hue::test
