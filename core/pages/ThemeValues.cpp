// The value syntaxes of theme files: positions, rectangles, fonts and alignment.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "pages/StrUtil.h"
#include "pages/ThemeConfig.h"

namespace hue {
namespace {

// A missing key gives def; a present value goes through StrToIntDef with the same default.
int ReadInt(const TIniText& ini, std::string_view section, std::string_view key, int def) {
  const auto v = ini.Find(section, key);
  return v ? StrToIntDef(*v, def) : def;
}

// a + b, kept inside the int range (theme files are data, a sum must not overflow).
int AddClamped(int a, int b) {
  // Widening first makes the sum of any two ints exact: INT_MAX + 1 gives 2147483648, which is
  // then clamped back to 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(a) + b;
  return static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// A negative value counts from the client size.
int FromEdge(int v, int clientSize) {
  // With clientSize 800, v = -10 gives 790, while 0 and positive values stay as written.
  return v < 0 ? AddClamped(v, clientSize) : v;
}

}  // namespace

TPoint ReadThemePoint(const TIniText& ini, TClientSize client, std::string_view section) {
  // A missing x or y reads as 0, the top-left corner.
  return TPoint{FromEdge(ReadInt(ini, section, "x", 0), client.Width),
                FromEdge(ReadInt(ini, section, "y", 0), client.Height)};
}

TPoint ReadThemePoint(const TIniFile& ini, TClientSize client, std::string_view section) {
  return ReadThemePoint(ini.ReadText(), client, section);
}

TRect ReadThemeRect(const TIniText& ini, TClientSize client, std::string_view section) {
  const TPoint p = ReadThemePoint(ini, client, section);
  // Width and height also count from the edge: w = -20 with width 800 gives 780, so the rectangle
  // ends at x + 780.
  const int w = FromEdge(ReadInt(ini, section, "w", 0), client.Width);
  const int h = FromEdge(ReadInt(ini, section, "h", 0), client.Height);
  // Right and bottom are x + w and y + h, clamped so a huge offset cannot wrap around.
  return TRect{p.X, p.Y, AddClamped(p.X, w), AddClamped(p.Y, h)};
}

TRect ReadThemeRect(const TIniFile& ini, TClientSize client, std::string_view section) {
  return ReadThemeRect(ini.ReadText(), client, section);
}

void ReadThemeFont(const TIniText& ini, std::string_view section, std::string_view prefix,
                   TFontDesc& font) {
  const std::string p(prefix);
  // The name changes only when the key is present; height, bold and colour use the caller's values
  // as their defaults.
  if (const auto name = ini.Find(section, p + "FontName")) font.Name = std::string(*name);
  font.Height = ReadInt(ini, section, p + "FontHeight", font.Height);
  // Any nonzero integer means bold.
  font.Bold = ReadInt(ini, section, p + "FontBold", font.Bold ? 1 : 0) != 0;
  // Italic, underline and strikeout are cleared whatever the font held, since no key sets them.
  font.Italic = font.Underline = font.StrikeOut = false;
  font.Color =
      static_cast<TColor>(ReadInt(ini, section, p + "FontColor", static_cast<int>(font.Color)));
}

void ReadThemeFont(const TIniFile& ini, std::string_view section, std::string_view prefix,
                   TFontDesc& font) {
  ReadThemeFont(ini.ReadText(), section, prefix, font);
}

TAlignment ReadThemeAlign(const TIniText& ini, std::string_view section) {
  // A missing "align" key reads as "L", which is left.
  return AlignFromText(ini.Find(section, "align").value_or("L"));
}

TAlignment ReadThemeAlign(const TIniFile& ini, std::string_view section) {
  return ReadThemeAlign(ini.ReadText(), section);
}

TAlignment AlignFromText(std::string_view text) {
  // Only "C" and "R", compared with SameText, choose centre and right; any other text, empty
  // included, gives left.
  if (SameText(text, "C")) return TAlignment::taCenter;
  if (SameText(text, "R")) return TAlignment::taRightJustify;
  return TAlignment::taLeftJustify;
}

std::string BarToLineBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Each bar grows the text by one byte, so the reserve covers only a text without bars.
    if (c == '|')
      out += "\r\n";
    else
      out += c;
  }
  return out;
}

}  // namespace hue
