// The theme and language lookups of a skinned window, read through IniSet.
//
// A TGfxTheme takes one reading of the theme file and the language file when a window is built,
// so building a window parses each file once; every lookup of the window goes through it. It
// turns the core's theme values (points, rectangles, fonts, alignment, file names) into what the
// window draws with, so the window classes hold no ini handling of their own.
#pragma once

#include <QColor>
#include <QFont>
#include <filesystem>
#include <string>
#include <vector>

#include "imaging/Basics.h"
#include "pages/IniText.h"
#include "pages/ThemeConfig.h"

namespace hue {

// A font as the theme describes it, and the Qt font and colour drawn with.
struct TGfxFont {
  TFontDesc Desc;
  QFont Font;
  QColor Color = Qt::black;
};

// The Qt font and colour for a theme font description.
TGfxFont MakeGfxFont(const TFontDesc& desc);
// A platform font height in pixels (negative: character height; positive: cell height, which
// includes the internal leading) as the size of a QFont. 0 leaves the font as it is.
void SetFontHeight(QFont& font, int height);
// A TColor (red in the low byte) as a QColor.
QColor ColorFromTColor(TColor c);

class TGfxTheme {
 public:
  // Reads the theme and language files of IniSet as they are now (nothing without IniSet).
  TGfxTheme();

  // True when IniSet exists and a theme folder was resolved.
  bool Available() const { return available_; }

  // Values of the theme file.
  std::string String(const std::string& section, const std::string& key,
                     const std::string& def = "") const;
  int Integer(const std::string& section, const std::string& key, int def) const;
  bool Bool(const std::string& section, const std::string& key, bool def) const;
  // The keys of a section in file order.
  std::vector<std::string> SectionKeys(const std::string& section) const;
  TPoint Point(const std::string& section, TClientSize client) const;
  TRect Rect(const std::string& section, TClientSize client) const;
  // Overrides the font with the section's prefix + "FontName", "FontHeight", "FontBold" and
  // "FontColor"; each missing key keeps the current value.
  void Font(const std::string& section, const std::string& prefix, TGfxFont& font) const;
  TAlignment Align(const std::string& section) const;
  // The full name of a theme file for an element section (IniSet's ThemeFile).
  std::filesystem::path File(const std::string& section, const std::string& name) const;

  // A value of the language file: section "Text", "URL", "Hint" or any other, key.
  std::string Lang(const std::string& section, const std::string& key) const;

 private:
  bool available_ = false;
  TIniText theme_;
  TIniText lang_;
};

}  // namespace hue
