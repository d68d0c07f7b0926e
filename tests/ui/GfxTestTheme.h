// A small theme made by a test: a temporary program folder holding the program's ini file, a
// language file and a theme folder with pictures written through the core's writers. Open()
// creates IniSet for a program "Hueland" in that folder.
#pragma once

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "imaging/BmpCodec.h"
#include "imaging/FileIO.h"
#include "imaging/GifCodec.h"
#include "pages/ThemeConfig.h"

namespace hue::test {

// Pictures as text grids: one character per pixel, looked up in a colour map. In GIF pictures
// the character '.' is the transparent colour.
using TGrid = std::vector<std::string>;
using TColorMap = std::map<char, TColor>;

class TTestTheme {
 public:
  TTestTheme() { QDir(dir_.path()).mkpath("theme"); }
  ~TTestTheme() {
    if (IniSetExists()) FreeIniSet();
  }

  QString Path(const QString& rel) const { return dir_.filePath(rel); }
  std::string StdPath(const QString& rel) const { return Path(rel).toStdString(); }

  // A text file (ini lines joined with CR LF).
  void Text(const QString& rel, std::initializer_list<const char*> lines) const {
    Text(rel, std::vector<std::string>(lines.begin(), lines.end()));
  }
  void Text(const QString& rel, const std::vector<std::string>& lines) const {
    std::string text;
    for (const std::string& l : lines)
      text += l + "\r\n";
    WriteFileAtomic(StdPath(rel), text);
  }

  // The information box and the close question in 200 x 100 boxes: the theme lines of their
  // buttons and text areas (to be written with a window's own lines) and their pictures.
  static std::vector<std::string> DialogBoxLines() {
    return {"[dlgInfoBtnOK]",
            "x=10",
            "y=60",
            "[dlgInfoTitle]",
            "x=10",
            "y=5",
            "w=180",
            "h=15",
            "[dlgInfoPrompt]",
            "x=10",
            "y=20",
            "w=180",
            "h=15",
            "[dlgInfoSubtitle]",
            "x=10",
            "y=40",
            "w=180",
            "h=15",
            "[dlgCloseBtnYes]",
            "x=10",
            "y=60",
            "[dlgCloseBtnNo]",
            "x=100",
            "y=60",
            "[dlgPasswordBtnOK]",
            "x=10",
            "y=80",
            "[dlgPasswordBtnCancel]",
            "x=100",
            "y=80",
            "[dlgPasswordEdit]",
            "x=10",
            "y=40",
            "w=180",
            "h=20",
            "[dlgHelpBtnOK]",
            "x=10",
            "y=80",
            "[dlgHelpTools]",
            "x=10",
            "y=5",
            "w=180",
            "h=70"};
  }
  void DialogBoxPictures() const {
    SolidJpeg("theme/dlgInfoBg.jpg", 200, 100, Qt::white);
    SolidJpeg("theme/dlgCloseBg.jpg", 200, 100, Qt::white);
    SolidJpeg("theme/dlgPasswordBg.jpg", 200, 100, Qt::white);
    SolidJpeg("theme/dlgHelpBg.jpg", 200, 100, Qt::white);
    for (const char* name : {"dlgInfoBtnOK", "dlgCloseBtnYes", "dlgCloseBtnNo", "dlgPasswordBtnOK",
                             "dlgPasswordBtnCancel", "dlgHelpBtnOK"})
      ButtonPictures(name);
  }
  // The normal, hover and pressed pictures of a 20 x 10 hot spot, each a shade of green.
  void ButtonPictures(const char* name) const {
    for (int i = 0; i < 3; ++i)
      SolidBmp(QString("theme/%1%2.bmp").arg(name).arg(i), 20, 10, 0x00C000 + i);
  }

  void Bmp(const QString& rel, const TGrid& grid, const TColorMap& colors) const {
    TSurface32 s(static_cast<int>(grid[0].size()), static_cast<int>(grid.size()));
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x)
        s.SetPixel(x, y, colors.at(grid[y][x]));
    WriteFileAtomic(StdPath(rel), EncodeBmp(s, 24));
  }
  // A w x h picture of one colour.
  void SolidBmp(const QString& rel, int w, int h, TColor c) const {
    Bmp(rel, TGrid(h, std::string(w, '#')), {{'#', c}});
  }

  void Gif(const QString& rel, const TGrid& grid, const TColorMap& colors) const {
    TGifPicture g;
    g.Width = static_cast<int>(grid[0].size());
    g.Height = static_cast<int>(grid.size());
    g.BitsPerPixel = 8;
    g.Palette.assign(256, 0);
    std::map<char, std::uint8_t> index{{'.', 0}};
    g.TransparentIndex = 0;
    for (const auto& [ch, color] : colors) {
      const auto i = static_cast<std::uint8_t>(index.size());
      index[ch] = i;
      g.Palette[i] = color;
    }
    for (const auto& row : grid)
      for (char ch : row)
        g.Indices.push_back(index.at(ch));
    WriteGifFile(StdPath(rel), g);
  }

  // A JPEG background of one colour (written with Qt: the core reads JPEG but writes none).
  void SolidJpeg(const QString& rel, int w, int h, QColor c) const {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    img.save(Path(rel), "JPG", 100);
  }

  // Creates IniSet for the program "Hueland" of this folder.
  void Open() const {
    if (IniSetExists()) FreeIniSet();
    CreateIniSet(StdPath("Hueland"));
  }

 private:
  QTemporaryDir dir_;
};

}  // namespace hue::test
