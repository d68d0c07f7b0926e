// The theme and language lookups of the skinned windows, read through IniSet.
//
// One place turns the core's theme values (points, rectangles, fonts, alignment, file names)
// into what the windows draw with, so the window classes hold no ini handling of their own.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "TextAreasU.h"
#include "imaging/Basics.h"

namespace hue {

// The client size that negative theme positions count from.
struct TClientSize {
  int Width = 0;
  int Height = 0;
};

// True when a theme folder was resolved (a theme is in force).
bool ThemeAvailable();

// Values of the theme file (ThemeIni).
std::string ThemeString(const std::string& section, const std::string& key,
                        const std::string& def = "");
int ThemeInt(const std::string& section, const std::string& key, int def);
bool ThemeBool(const std::string& section, const std::string& key, bool def);
// The keys of a section in file order.
std::vector<std::string> ThemeSectionKeys(const std::string& section);
TPoint ThemePoint(const std::string& section, TClientSize client);
TRect ThemeRect(const std::string& section, TClientSize client);
// Overrides `font` with the section's prefix + "FontName", "FontHeight", "FontBold",
// "FontColor"; each missing key keeps the current value.
void ThemeFont(const std::string& section, const std::string& prefix, TGfxFont& font);
// taLeftJustify, taRightJustify or taCenter from the section's "align".
int ThemeAlign(const std::string& section);
// The full name of a theme file for an element section ("Path" of the section, else the theme
// folder).
std::filesystem::path ThemeFilePath(const std::string& section, const std::string& name);

// Values of the language file: section "Text", "URL" or "Hint" (or any other), key.
std::string LangString(const std::string& section, const std::string& key);
// The message text for a key (IniSet.Msg).
std::string ThemeMsg(const std::string& key);

// A platform font height in pixels (negative: character height; positive: cell height) as the
// pixel size of a QFont.
void SetFontHeight(QFont& font, int height);

}  // namespace hue
