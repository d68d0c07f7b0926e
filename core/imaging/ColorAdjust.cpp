/*
 * Turns a dialog choice into palette edits: ApplyColorAdjustment picks one entry or every entry,
 * AdjustPaletteColor checks each index against the palette, and AdjustColor clamps the amount and
 * passes the colour to the matching colour model adjustment.
 */
#include "imaging/ColorAdjust.h"

#include <algorithm>

#include "imaging/ColorModel.h"

namespace hue {

TAdjustKind AdjustKindFromIndex(int index) {
  if (index < 0 || index >= kAdjustKindCount) return TAdjustKind::Lighten;
  return static_cast<TAdjustKind>(index);
}

TColor AdjustColor(TColor color, TAdjustKind kind, int amount) {
  // The colour model functions only ever see 0..100 here: 150 acts as 100 and -5 as 0.
  const int p = std::clamp(amount, 0, 100);
  switch (kind) {
    case TAdjustKind::Lighten:
      return LightenColor(color, p);
    case TAdjustKind::Darken:
      return DarkenColor(color, p);
    case TAdjustKind::Invert:
      return InvertColor(color);
    case TAdjustKind::Saturate:
      return SaturateColor(color, p);
    case TAdjustKind::Desaturate:
      return DesaturateColor(color, p);
  }
  // Reached only for a value outside the five kinds; the colour then comes back unchanged.
  return color;
}

void AdjustPaletteColor(TPaintPalette& palette, int index, TAdjustKind kind, int amount) {
  if (index < 0 || index >= palette.Count()) return;
  palette.Colors(index) = AdjustColor(palette.Colors(index), kind, amount);
}

void ApplyColorAdjustment(TPaintPalette& palette, const TColorAdjustment& adjustment,
                          int selected) {
  if (!adjustment.AllColors) {
    AdjustPaletteColor(palette, selected, adjustment.Kind, adjustment.Amount);
    return;
  }
  for (int i = 0; i < palette.Count(); ++i)
    AdjustPaletteColor(palette, i, adjustment.Kind, adjustment.Amount);
}

}  // namespace hue
