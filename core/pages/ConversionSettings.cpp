/*
 * Reads and writes the four conversion keys through one clamp, so each number read from or written
 * to the ini file lies in its range.
 */
#include "pages/ConversionSettings.h"

#include <algorithm>

#include "imaging/GapCheck.h"
#include "imaging/LineArt.h"

namespace hue {
namespace {

// A hand-edited gap size of 0 becomes 1; Threshold and GrayMode use their own clamp helpers.
TConversionSettings Clamped(TConversionSettings s) {
  s.Threshold = ClampThreshold(s.Threshold);
  s.GrayMode = ClampGrayMode(s.GrayMode);
  s.GapSize = std::clamp(s.GapSize, 1, kMaxGapSize);
  return s;
}

}  // namespace

TConversionSettings ReadConversionSettings(const TIniFile& ini) {
  // The values follow the field order Threshold, GrayMode, CloseGaps, GapSize; the key
  // kSatThreshold fills GrayMode.
  return Clamped({ReadSetting(ini, kThreshold), ReadSetting(ini, kSatThreshold),
                  ReadSetting(ini, kCloseGaps), ReadSetting(ini, kGapSize)});
}

void WriteConversionSettings(TIniFile& ini, const TConversionSettings& settings) {
  const TConversionSettings s = Clamped(settings);
  WriteSetting(ini, kThreshold, s.Threshold);
  WriteSetting(ini, kSatThreshold, s.GrayMode);
  WriteSetting(ini, kCloseGaps, s.CloseGaps);
  WriteSetting(ini, kGapSize, s.GapSize);
}

}  // namespace hue
