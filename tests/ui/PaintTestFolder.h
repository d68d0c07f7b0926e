// A program folder for the coloring window made by a test: a 400 x 300 theme with the 25 command
// hot spots in one row along the top (the marker's hot key "p"), a page area of 100 x 80, a palette
// of 4 blobs and a mixer of 3, three palettes in use (and one not), a language file, small page
// files in the catalog folder and a user folder (HOME, XDG) of its own. Themed boxes are answered
// by TBoxAnswerer, which records them.
#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "GfxTestTheme.h"
#include "hueland/CloseBox.h"
#include "hueland/InfoBox.h"
#include "hueland/PaintWindow.h"
#include "pages/Folders.h"
#include "pages/PageFile.h"
#include "pages/SettingsStore.h"

namespace hue::test {

inline constexpr TColor kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kYellow = 0x00FFFF,
                        kWhite = 0xFFFFFF;
// The first palette, "One"; the second, "Two", holds other colours.
inline const std::vector<TColor> kPaletteOne = {kRed, kGreen, kBlue, kYellow};
inline const std::vector<TColor> kPaletteTwo = {0x808080, 0x008080, 0x800080, 0x808000};
inline const std::vector<TColor> kPaletteThree = {0x404040, 0x004040, 0x400040, 0x404000};
inline constexpr int kTestPalSize = 4, kTestMixSize = 3;
// The page area and where the page's lines are (pages are 60 x 40: a frame and a line down the
// middle, so the left and right halves are two areas).
inline const TRect kPageArea{50, 40, 150, 120};
inline constexpr int kPageWidth = 60, kPageHeight = 40;

// Answers every themed box that shows modally with OK and records its title and text; the
// close question is answered with CloseAnswer.
class TBoxAnswerer {
 public:
  struct TBox {
    std::string Title, Prompt;
  };
  TBoxAnswerer() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* modal = QApplication::activeModalWidget();
      if (auto* question = qobject_cast<TdlgClose*>(modal)) {
        ++Questions;
        question->done(CloseAnswer);
      } else if (auto* box = qobject_cast<TdlgInfo*>(modal)) {
        Boxes.push_back({box->TitleArea->Text, box->PromptArea->Text});
        box->done(mrOk);
      }
    });
    timer_.start();
  }
  std::vector<TBox> Boxes;
  int Questions = 0;       // close questions asked
  int CloseAnswer = mrNo;  // how they are answered

 private:
  QTimer timer_;
};

class TPaintFolder {
 public:
  TPaintFolder() {
    // The user's folders (the remembered page) live in the test's own folder.
    qputenv("HOME", home_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home_.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (home_.path() + "/data").toUtf8());
    WriteTheme();
    WritePalette("One", kPaletteOne);
    WritePalette("Two", kPaletteTwo);
    WritePalette("Three", kPaletteThree);
    WritePalette("Off", {kWhite, kWhite, kWhite, kWhite});
    QDir(theme_.Path("")).mkpath("catalog");
  }

  TTestTheme& Theme() { return theme_; }
  std::string CatalogFolder() const { return theme_.StdPath("catalog") + "/"; }
  std::string SaveFolder() const { return theme_.StdPath("saved") + "/"; }

  // The settings file; the test's own "key=value" lines replace or extend section "Coloring".
  void Settings(std::initializer_list<const char*> coloring = {}) {
    std::vector<std::string> lines = {"[System]", "Theme=theme", "ShowSplash=0", "[Coloring]"};
    std::vector<std::string> values = {"HideTaskbar=0", "UseImgCursors=0", "PalSize=4",
                                       "MixSize=3",     "ShowSaveDlg=0",   "ShowPrintDlg=0",
                                       "StayColored=0"};
    auto key = [](const std::string& l) { return l.substr(0, l.find('=')); };
    for (const char* l : coloring) {
      std::erase_if(values, [&](const std::string& v) { return key(v) == key(l); });
      values.push_back(l);
    }
    lines.insert(lines.end(), values.begin(), values.end());
    for (const char* l :
         {"[Path]", "Catalog=[ProgramFolder]/catalog/", "Save=[ProgramFolder]/saved/", "[Palettes]",
          "One=1", "Off=0", "Two=1", "Three=1"})
      lines.push_back(l);
    WriteLines("settings.ini", lines);
  }

  // A 60 x 40 page: black frame, black line down the middle, white paper.
  void Page(const std::string& name, const std::string& title) const {
    TSurface32 s(kPageWidth, kPageHeight);
    for (int y = 0; y < kPageHeight; ++y)
      for (int x = 0; x < kPageWidth; ++x) {
        const bool line =
            x == 0 || y == 0 || x == kPageWidth - 1 || y == kPageHeight - 1 || x == kPageWidth / 2;
        s.SetPixel(x, y, line ? 0 : kWhite);
      }
    TWBGraphic g;
    g.AssignPicture(s);
    g.SetTitle(title);
    g.SetAuthor("Author of " + title);
    g.SaveToFile(CatalogFolder() + name);
  }

  void Catalog(const std::vector<std::string>& entries) const {
    std::vector<std::string> lines = {"[Catalog]"};
    for (const auto& e : entries)
      lines.push_back(e + "=");
    WriteLines("catalog.ini", lines);
  }
  // The catalog as stored now.
  std::vector<std::string> StoredCatalog() const {
    std::vector<std::string> list;
    WBIni().ReadCatalog(list);
    return list;
  }

  // The twelve colour cursor pictures (16 x 16, opaque, red), for "UseImgCursors" on.
  void CursorPictures() const {
    for (const char* name : {"Fill", "Brush", "MBrush", "Dropper0", "Dropper1", "Dropper2",
                             "Dropper3", "Dropper4", "Dropper5", "Marker", "Eraser", "Tap"}) {
      theme_.SolidBmp(QString("theme/%1M.bmp").arg(name), 16, 16, 0);
      theme_.SolidBmp(QString("theme/%1C.bmp").arg(name), 16, 16, kRed);
    }
  }

  // Creates IniSet for this folder (after Settings).
  void Open() {
    FreeWBIni();
    theme_.Open();
  }

  // The window, its queued start-up run.
  std::unique_ptr<TfrmPaint> StartWindow() {
    auto w = std::make_unique<TfrmPaint>(nullptr);
    [&] { QTRY_VERIFY(w->Ready()); }();
    return w;
  }

 private:
  void WriteLines(const QString& rel, const std::vector<std::string>& lines) const {
    std::string text;
    for (const auto& l : lines)
      text += l + "\r\n";
    WriteFileAtomic(theme_.StdPath(rel), text);
  }

  void WritePalette(const std::string& name, const std::vector<TColor>& colors) const {
    std::vector<std::string> lines = {"[Pal]"};
    for (size_t i = 0; i < colors.size(); ++i)
      lines.push_back(std::to_string(i + 1) + "=" + std::to_string(colors[i]));
    QDir(theme_.Path("")).mkpath("palettes");
    WriteLines(QString::fromStdString("palettes/" + name + ".ini"), lines);
  }

  void WriteTheme() {
    TTestTheme& t = theme_;
    t.Text("Hueland.ini", {"[System]", "App=settings.ini", "Lang=en"});
    t.Text("Hueland_en.ini",
           {"[Message]", "capNotFound=Missing", "msgNotFound=Page %s is gone",
            "msgNotFoundMany=Pages %s are gone", "msgCatalogGone=No folder|%s",
            "msgPageBroken=Torn|%s", "msgNoPages=No pages", "msgNoPagesWhy=No pages|%s",
            "capNoPage=Nothing", "msgNoPage=No page", "msgAnon=nobody", "[Text]", "dlgInfoOK=OK"});
    std::vector<std::string> ini = {"[Screen]",
                                    "w=400",
                                    "h=300",
                                    "[frmPaintPage]",
                                    "x=50",
                                    "y=40",
                                    "w=100",
                                    "h=80",
                                    "[frmPaintTitle]",
                                    "x=50",
                                    "y=16",
                                    "w=200",
                                    "h=12",
                                    "[frmPaintAuthor]",
                                    "x=50",
                                    "y=28",
                                    "w=200",
                                    "h=10",
                                    "[frmPaintPal]",
                                    "x=10",
                                    "y=200",
                                    "[frmPaintMix]",
                                    "x=250",
                                    "y=200"};
    // Hot spot id i at x = 2 + 14 i, y = 2, 10 x 10.
    for (int id = 0; id < kPaintCommandCount; ++id) {
      const std::string name = std::string("frmPaint") + kPaintCommandNames[id];
      for (const std::string& l :
           {"[" + name + "]", "x=" + std::to_string(2 + 14 * id), std::string("y=2")})
        ini.push_back(l);
      if (id == int(pcFill) + int(pmMarker)) ini.push_back("Key=p");  // as the shipped theme has it
      for (int state = 0; state < 3; ++state)
        t.SolidBmp(QString::fromStdString("theme/" + name + std::to_string(state) + ".bmp"), 10, 10,
                   state == 2 ? kBlue : kGreen);
    }
    // Blob n of a row at x = 20 n, 20 x 20.
    for (const auto& [element, count] : {std::pair<std::string, int>{"Pal", kTestPalSize},
                                         std::pair<std::string, int>{"Mix", kTestMixSize}}) {
      for (int n = 0; n < count; ++n)
        for (const std::string& l :
             {"[frmPaint" + element + std::to_string(n) + "]", "x=" + std::to_string(20 * n),
              std::string("y=0"), std::string("w=20"), std::string("h=20")})
          ini.push_back(l);
      t.Gif(QString::fromStdString("theme/frmPaint" + element + ".gif"),
            TGrid(20, std::string(20 * count, '#')), {{'#', 0x808080}});
    }
    WriteLines("theme/theme.ini", ini);
    t.SolidJpeg("theme/frmPaintBg.jpg", 400, 300, QColor(250, 240, 200));
  }

  TTestTheme theme_;
  QTemporaryDir home_;
};

// Where hot spot id lies in the test theme (its centre, theme client coordinates).
inline QPoint SpotCentre(int id) {
  return {2 + 14 * id + 5, 7};
}

}  // namespace hue::test
