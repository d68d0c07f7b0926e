// The conversion settings from a hand-edited ini file: every value lands in its range.
#include <gtest/gtest.h>

#include "TempDir.h"
#include "pages/ConversionSettings.h"

namespace hue {
namespace {

// One stored Conversion section and the settings it must read to; fields in order are threshold,
// saturation threshold, close gaps and gap size.
struct TStored {
  std::string text;  // section "Conversion" as stored
  TConversionSettings expected;
};

class ConversionSettingsTest : public testing::TempDirTest,
                               public ::testing::WithParamInterface<TStored> {};

TEST_P(ConversionSettingsTest, ReadsIntoRange) {
  // Written with CRLF line endings under the section header.
  Put(dir_ / "Huekeeper.ini", "[Conversion]\r\n" + GetParam().text);
  const TIniFile ini(dir_ / "Huekeeper.ini");
  EXPECT_EQ(ReadConversionSettings(ini), GetParam().expected);
}

// Defaults are {20, 0, false, 3}; reads clamp Threshold to 0..100, SatThreshold to 0..2 and
// GapSize to 1..20, an unreadable Threshold falls back to its default, and "$1" reads as 1.
INSTANTIATE_TEST_SUITE_P(
    Files, ConversionSettingsTest,
    ::testing::Values(
        TStored{"", {20, 0, false, 3}},
        TStored{"Threshold=45\r\nSatThreshold=2\r\nCloseGaps=1\r\nGapSize=5\r\n", {45, 2, true, 5}},
        TStored{"Threshold=250\r\nSatThreshold=9\r\nGapSize=99\r\n", {100, 2, false, 20}},
        TStored{"Threshold=-4\r\nSatThreshold=-1\r\nGapSize=0\r\n", {0, 0, false, 1}},
        TStored{"Threshold=lots\r\nSatThreshold=$1\r\n", {20, 1, false, 3}}));

TEST_F(ConversionSettingsTest, WritesWhatItReads) {
  TIniFile ini(dir_ / "Huekeeper.ini");
  WriteConversionSettings(ini, {35, 1, true, 7});
  // Read through a fresh TIniFile, so the values must have reached the file.
  EXPECT_EQ(ReadConversionSettings(TIniFile(dir_ / "Huekeeper.ini")),
            (TConversionSettings{35, 1, true, 7}));
  WriteConversionSettings(ini, {135, 5, false, 70});
  // Out-of-range values are written as given and clamped only when read back.
  EXPECT_EQ(ReadConversionSettings(ini), (TConversionSettings{100, 2, false, 20}));
}

}  // namespace
}  // namespace hue
