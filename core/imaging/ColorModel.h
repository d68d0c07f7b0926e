// Colour arithmetic: red-green-blue <-> hue-luminance-saturation on 0..240 scales, the palette
// editor's adjustments, the brightness and saturation percentages of the line-art conversion and
// the paint-like mixing of the mixer.
//
// Everything is integer arithmetic with RoundDiv except the mixing weights, which are doubles
// rounded halves-to-even. The HLS conversion is the classic integer one with ranges of 240 and an
// undefined hue of 160; it is not lossless (grey 128 comes back as 127).
#pragma once

#include <cstdint>

#include "imaging/Basics.h"

namespace hue {

// Hue, luminance and saturation, each 0..240. H 0 and 240 are both red (yellow 40, green 80,
// cyan 120, blue 160, magenta 200); L 0 is black and 240 white; S 0 is grey and 240 full colour.
// A colour without saturation has H 160, a value that carries no meaning.
struct THLSColor {
  std::uint8_t S = 0;
  std::uint8_t L = 0;
  std::uint8_t H = 0;

  // The packed form: S in bits 0..7, L in bits 8..15, H in bits 16..23.
  constexpr std::uint32_t Value() const {
    return std::uint32_t{S} | (std::uint32_t{L} << 8) | (std::uint32_t{H} << 16);
  }
  static constexpr THLSColor FromValue(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
            static_cast<std::uint8_t>(v >> 16)};
  }
  friend bool operator==(const THLSColor&, const THLSColor&) = default;
};

constexpr TColor RGB(int r, int g, int b) {
  return static_cast<TColor>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(TColor c) {
  return static_cast<int>(c & 0xFF);
}
constexpr int GetGValue(TColor c) {
  return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int GetBValue(TColor c) {
  return static_cast<int>((c >> 16) & 0xFF);
}

// Resolves a system colour reference (top bit set, index in the low byte) to the plain
// red-green-blue value of the classic desktop defaults (button face F0F0F0, window white, ...);
// an unknown index gives black. Any other value is returned unchanged.
TColor ColorToRGB(TColor c);

// h brought into 0..240 by whole turns of 240; 240 itself stays 240.
int NormalizeHue(int h);

// Red, green and blue 0..255 (the low three bytes of rgb) to HLS and back.
THLSColor RGBToHLS(TColor rgb);
TColor HLSToRGB(THLSColor hls);
// ColorToRGB, then RGBToHLS.
THLSColor ColorToHLS(TColor c);
inline TColor HLSToColor(THLSColor hls) {
  return HLSToRGB(hls);
}

// The palette editor's adjustments; p is a percentage 0..100. The hue is never changed, so a
// grey that is saturated turns blue (hue 160).
TColor LightenColor(TColor c, int p);     // p percent of the way to white
TColor DarkenColor(TColor c, int p);      // p percent of the way to black
TColor SaturateColor(TColor c, int p);    // p percent of the way to full saturation
TColor DesaturateColor(TColor c, int p);  // saturation scaled to p percent (100 keeps it)
TColor InvertColor(TColor c);             // every bit of the three channels inverted

// Brightness in percent with the weights 21, 72 and 7 (white 100, grey 128 gives 50).
int LuminancePercent(std::uint8_t r, std::uint8_t g, std::uint8_t b);
// Saturation in percent, 0 for greys and 100 for pure colours.
int SaturationPercent(std::uint8_t r, std::uint8_t g, std::uint8_t b);

// The colour of paint A with the share x (0..1) of paint B added, mixed as paints mix: blue and
// yellow give green, opposite hues give a dull mixture. x 0 gives A and x 1 gives B, up to the
// rounding of the conversions.
TColor MixColors(TColor a, TColor b, double x);

}  // namespace hue
