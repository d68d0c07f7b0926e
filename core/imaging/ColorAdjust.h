// The palette editor's colour adjustment: one of five changes, by a percentage, applied to every
// colour of a palette or to one of them.
#pragma once

#include "imaging/Basics.h"
#include "imaging/Palette.h"

namespace hue {

// The entries of "Adjustment type", in the order the dialog offers them.
enum class TAdjustKind { Lighten, Darken, Invert, Saturate, Desaturate };
inline constexpr int kAdjustKindCount = 5;

// What the colour adjustment dialog asks for.
struct TColorAdjustment {
  TAdjustKind Kind = TAdjustKind::Lighten;
  int Amount = 50;        // percent, 0..100
  bool AllColors = true;  // false: only the selected colour
};

// The kind with this index of the dialog's list; an index outside gives Lighten.
TAdjustKind AdjustKindFromIndex(int index);

// The colour after one adjustment: Lighten, Darken and Saturate move it `amount` percent of the
// way to white, black or full saturation; Desaturate keeps `amount` percent of its saturation;
// Invert ignores the amount. An amount outside 0..100 counts as the nearest end.
TColor AdjustColor(TColor color, TAdjustKind kind, int amount);

// Replaces colour `index` of the palette by its adjusted colour; an index outside the palette
// changes nothing.
void AdjustPaletteColor(TPaintPalette& palette, int index, TAdjustKind kind, int amount);

// Adjusts every colour of the palette, or only colour `selected` when the adjustment is not for
// all colours.
void ApplyColorAdjustment(TPaintPalette& palette, const TColorAdjustment& adjustment, int selected);

}  // namespace hue
