/*
 * Converts theme values into Qt colours and fonts, and implements TGfxTheme. TGfxTheme reads the
 * texts of the theme and language files once, when it is built. Each lookup gives its default when
 * the key is missing or cannot be parsed. File paths are resolved through the settings store on
 * each call.
 */
#include "WindowTheme.h"

#include <QFontMetrics>
#include <cmath>

#include "pages/StrUtil.h"

namespace hue {

QColor ColorFromTColor(TColor c) {
  // The lowest byte is red, the next green, then blue; for example 0x0000FF gives red 255.
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void SetFontHeight(QFont& font, int height) {
  // A negative height is the character height in pixels and is set as it is. A positive height is
  // the cell height and is corrected once. Zero leaves the size alone.
  if (height < 0) {
    font.setPixelSize(-height);
  } else if (height > 0) {
    // The cell height is the character height plus the internal leading: scale the pixel size
    // by what the font's metrics give for a first guess.
    font.setPixelSize(height);
    const int cell = QFontMetrics(font).height();
    if (cell > 0 && cell != height)
      font.setPixelSize(std::max(1, static_cast<int>(std::lround(1.0 * height * height / cell))));
  }
}

TGfxFont MakeGfxFont(const TFontDesc& desc) {
  TGfxFont f;
  f.Desc = desc;
  f.Font = QFont(QString::fromStdString(desc.Name));
  SetFontHeight(f.Font, desc.Height);
  f.Font.setBold(desc.Bold);
  f.Font.setItalic(desc.Italic);
  f.Font.setUnderline(desc.Underline);
  f.Font.setStrikeOut(desc.StrikeOut);
  f.Color = ColorFromTColor(desc.Color);
  return f;
}

TGfxTheme::TGfxTheme() {
  // Without a settings store the theme is unavailable, both texts stay empty and every lookup
  // gives its default.
  if (!IniSetExists()) return;
  const TIniSet& ini = IniSet();
  available_ = !ini.ThemeDir.empty();
  theme_ = ini.ThemeIni.ReadText();
  lang_ = ini.LangIni.ReadText();
}

std::string TGfxTheme::String(const std::string& section, const std::string& key,
                              const std::string& def) const {
  const auto v = theme_.Find(section, key);
  return v ? std::string(*v) : def;
}

int TGfxTheme::Integer(const std::string& section, const std::string& key, int def) const {
  const auto v = theme_.Find(section, key);
  return v ? StrToIntDef(*v, def) : def;
}

bool TGfxTheme::Bool(const std::string& section, const std::string& key, bool def) const {
  const auto v = theme_.Find(section, key);
  int n = 0;
  // Text that is not an integer gives the default; any nonzero integer is true.
  return v && TryStrToInt(*v, n) ? n != 0 : def;
}

std::vector<std::string> TGfxTheme::SectionKeys(const std::string& section) const {
  return theme_.Keys(section);
}

TPoint TGfxTheme::Point(const std::string& section, TClientSize client) const {
  return ReadThemePoint(theme_, client, section);
}

TRect TGfxTheme::Rect(const std::string& section, TClientSize client) const {
  return ReadThemeRect(theme_, client, section);
}

void TGfxTheme::Font(const std::string& section, const std::string& prefix, TGfxFont& font) const {
  TFontDesc desc = font.Desc;
  ReadThemeFont(theme_, section, prefix, desc);
  // The font is rebuilt only when the theme changed its description; otherwise the given font is
  // left untouched.
  if (!(desc == font.Desc)) font = MakeGfxFont(desc);
}

TAlignment TGfxTheme::Align(const std::string& section) const {
  return ReadThemeAlign(theme_, section);
}

std::filesystem::path TGfxTheme::File(const std::string& section, const std::string& name) const {
  if (!IniSetExists()) return {};
  return IniSet().ThemeFile(section, name);
}

std::string TGfxTheme::Lang(const std::string& section, const std::string& key) const {
  const auto v = lang_.Find(section, key);
  // A missing language entry gives an empty string, since this lookup has no default parameter.
  return v ? std::string(*v) : std::string();
}

}  // namespace hue
