/*
 * Writes each shipped palette to palettes/<name>.ini as keys 1 to 20 of a Pal section, and
 * supplies the first palette's colours for previews.
 */
#include <QColor>

#include "Generator.h"
#include "IniWriter.h"
#include "PaletteTable.h"
#include "ThemeParts.h"

namespace hue::content {

void WritePalettes(const TOutput& out) {
  for (const TPaletteDef& pal : ShippedPalettes()) {
    TIniWriter ini;
    ini.Section("Pal");
    for (size_t i = 0; i < pal.rgb.size(); ++i) {
      const std::uint32_t c = pal.rgb[i];
      // Shifts and byte casts split 0xRRGGBB into its channels; for example 0x12AB34 >> 8 =
      // 0x12AB, which the cast cuts to 0xAB.
      ini.Key(std::to_string(i + 1),
              ColorValue(static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                         static_cast<std::uint8_t>(c)));
    }
    out.Text("palettes/" + pal.name + ".ini", ini.Text());
  }
}

std::vector<QColor> PreviewPaletteColors() {
  std::vector<QColor> colors;
  for (std::uint32_t c : ShippedPalettes().front().rgb)
    colors.push_back(QColor::fromRgb(c));
  return colors;
}

}  // namespace hue::content
