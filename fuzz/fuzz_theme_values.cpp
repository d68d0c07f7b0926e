// Feeds bytes to the readers of theme values and message texts: positions, rectangles, fonts,
// alignment, comma lists, integers and message formatting must never crash or overflow.
#include <cstddef>
#include <cstdint>
#include <string>

#include "imaging/ErrorReport.h"
#include "pages/IniText.h"
#include "pages/StrUtil.h"
#include "pages/ThemeConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  if (size < 8) return 0;
  // The first eight bytes give the client size, which may be anything (negative included).
  const auto word = [&](size_t at) {
    return static_cast<int>(static_cast<std::uint32_t>(bytes[at]) |
                            static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
                            static_cast<std::uint32_t>(bytes[at + 2]) << 16 |
                            static_cast<std::uint32_t>(bytes[at + 3]) << 24);
  };
  const hue::TClientSize client{word(0), word(4)};
  const hue::TIniText ini(std::string(reinterpret_cast<const char*>(bytes) + 8, size - 8));

  const hue::TFmtArgs args{std::string("text"), std::int64_t{-2147483648LL}, std::string()};
  for (const std::string& section : ini.Sections()) {
    (void)hue::ReadThemeRect(ini, client, section);
    (void)hue::ReadThemePoint(ini, client, section);
    (void)hue::ReadThemeAlign(ini, section);
    hue::TFontDesc font;
    hue::ReadThemeFont(ini, section, "", font);
    hue::ReadThemeFont(ini, section, "Hi", font);
    for (const hue::TIniEntry& e : ini.Entries(section)) {
      (void)hue::SplitCommaText(e.Value);
      (void)hue::StrToIntDef(e.Value, 0);
      (void)hue::FormatText(hue::BarToLineBreaks(e.Value), args);
      (void)hue::ReplaceTextIgnoreCase(e.Key, "<res>", e.Value);
    }
  }
  return 0;
}
