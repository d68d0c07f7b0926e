#include <QImage>

#include "Generator.h"
#include "IniWriter.h"
#include "ThemeParts.h"
#include "Variant.h"

namespace hue::content {

namespace {

const std::string kCommon = ThemeFolder("Common");

void WriteVariant(const TOutput& out, const TVariant& v, QImage* look) {
  TIniWriter ini;
  ini.Section("Screen");
  ini.Key("w", v.width);
  ini.Key("h", v.height);
  ini.Key("bpp", 32);
  ini.Section("HintWindow");
  ini.Key("FontName", "Andika");
  ini.Key("FontHeight", -v.Px(20));
  ini.Key("FontBold", 1);
  ini.Color("FontColor", 0x4a, 0x2c, 0x6b);
  ini.Color("Color", 0xff, 0xf6, 0xc8);
  // The page's scroll bars: wide enough for a child's grab, in the board's colours.
  ini.Section("ScrollBar");
  ini.Key("Width", v.Px(30));
  ini.Color("Color", 0xf0, 0xc2, 0x7a);
  ini.Color("ThumbColor", 0xff, 0x8a, 0x3d);
  ini.Color("EdgeColor", 0x3b, 0x33, 0x55);
  // Cursors and sounds do not depend on the screen size: every variant takes them from the
  // theme's shared folder.
  ini.Section("Cursors");
  ini.Key("Path", kCommon);
  ini.Section("Sounds");
  ini.Key("Path", kCommon);
  WriteCursorSections(ini);
  WriteSplashWindow(out, v, ini);
  *look = WritePaintWindow(out, v, ini);
  WriteInfoDialog(out, v, ini);
  WriteCloseDialog(out, v, ini);
  WritePasswordDialog(out, v, ini);
  WriteHelpDialog(out, v, ini);
  out.Text(ThemeFolder(v.name) + "/theme.ini", ini.Text());
}

}  // namespace

void WriteTheme(const TOutput& out) {
  QImage thumbnailSource;
  for (const TVariant& v : ThemeVariants()) {
    QImage look;
    WriteVariant(out, v, &look);
    out.Preview("look_frmPaint_" + v.name, look);
    if (thumbnailSource.isNull()) thumbnailSource = look;
  }
  out.Jpeg(kCommon + "/thumbnail.jpg",
           thumbnailSource.scaled(240, 180, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  WriteCursors(out, kCommon);
  WriteSounds(out, kCommon);
}

}  // namespace hue::content
