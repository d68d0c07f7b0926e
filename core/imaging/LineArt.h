// The conversion of a picture into line art: every pixel becomes black or white by its brightness,
// after an optional darkening of grays.
//
// Brightness Lum = (21 R + 72 G + 7 B + 128) div 255 (0..100) and saturation Sat (0..100, 0 for
// every gray) come from ColorModel. Gray mode 1 darkens once and gray mode 2 twice, each step
// Lum := RoundDiv(Lum * (100 Sat + 100 Lum - Sat Lum), 10000): a fully saturated colour keeps its
// brightness, a gray goes to Lum squared. A pixel whose final Lum is at least the threshold becomes
// white, any other black. Every conversion reads the untouched source, so the same settings always
// give the same picture.
#pragma once

#include "imaging/Surface.h"

namespace hue {

inline constexpr int kMinThreshold = 0;
inline constexpr int kMaxThreshold = 100;
inline constexpr int kDefaultThreshold = 20;
inline constexpr int kGrayModeCount = 3;  // 0 no darkening, 1 dark grays, 2 middle grays too

// Values from settings files or dialogs brought into their ranges.
int ClampThreshold(int threshold);
int ClampGrayMode(int grayMode);

// The brightness left after the gray mode's darkening steps, from lum and sat in 0..100.
int DarkenedLuminance(int lum, int sat, int grayMode);

// Converts source into dest (resized to the source's size when it differs): white 0xFFFFFF or
// black 0. threshold and grayMode are clamped first. dest may be the source itself.
void ConvertToLineArt(const TSurface32& source, int threshold, int grayMode, TSurface32& dest);
TSurface32 ConvertToLineArt(const TSurface32& source, int threshold, int grayMode);
// The same conversion into a 1-bit picture (a set bit is white): the same pixels at a 32nd of
// the memory, which is what the parent tools show and keep.
void ConvertToLineArt(const TSurface32& source, int threshold, int grayMode, TSurface1& dest);

}  // namespace hue
