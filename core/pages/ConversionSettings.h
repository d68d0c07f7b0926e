// The conversion settings of the parent tools (section "Conversion" of their own ini file), read
// into their ranges: a value edited by hand to something impossible gives the nearest allowed
// one, never an index out of range.
#pragma once

#include "pages/IniFile.h"
#include "pages/SettingsStore.h"

namespace hue {

// Whether the conversion closes gaps, and up to how many pixels (1 .. kMaxGapSize).
inline constexpr TSetting<bool> kCloseGaps{"Conversion", "CloseGaps", false};
inline constexpr TSetting<int> kGapSize{"Conversion", "GapSize", 3};

struct TConversionSettings {
  int Threshold = 20;  // 0 .. 100
  int GrayMode = 0;    // 0 .. 2 ("SatThreshold")
  bool CloseGaps = false;
  int GapSize = 3;  // 1 .. kMaxGapSize
  friend bool operator==(const TConversionSettings&, const TConversionSettings&) = default;
};

TConversionSettings ReadConversionSettings(const TIniFile& ini);
// Writes the four keys (clamped like the reader).
void WriteConversionSettings(TIniFile& ini, const TConversionSettings& settings);

}  // namespace hue
