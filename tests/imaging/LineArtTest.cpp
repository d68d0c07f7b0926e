// The line-art conversion: the worked values of the rule, the fast paths against the rule itself
// pixel by pixel, the ends of the threshold range, clamping and repeatability.
#include <gtest/gtest.h>

#include <random>

#include "PictureGrid.h"
#include "imaging/ColorModel.h"
#include "imaging/LineArt.h"

namespace hue {
namespace {

// The rule written plainly, one pixel at a time.
bool RuleIsWhite(std::uint32_t pixel, int threshold, int grayMode) {
  const auto r = static_cast<std::uint8_t>(pixel >> 16), g = static_cast<std::uint8_t>(pixel >> 8),
             b = static_cast<std::uint8_t>(pixel);
  int lum = LuminancePercent(r, g, b);
  const int sat = SaturationPercent(r, g, b);
  for (int step = 0; step < grayMode; ++step)
    lum = RoundDiv(lum * (100 * sat + 100 * lum - sat * lum), 10000);
  return lum >= threshold;
}

struct TWorked {
  int r, g, b, lum, sat;
  int darkened[3];  // brightness after gray modes 0, 1, 2
};

void PrintTo(const TWorked& w, std::ostream* os) {
  *os << w.r << "," << w.g << "," << w.b;
}

const TWorked kWorked[] = {
    {255, 255, 255, 100, 0, {100, 100, 100}}, {0, 0, 0, 0, 0, {0, 0, 0}},
    {128, 128, 128, 50, 0, {50, 25, 6}},      {160, 160, 160, 63, 0, {63, 40, 16}},
    {64, 64, 64, 25, 0, {25, 6, 0}},          {255, 0, 0, 21, 100, {21, 21, 21}},
    {0, 0, 255, 7, 100, {7, 7, 7}},           {128, 0, 128, 14, 100, {14, 14, 14}},
};

class WorkedValues : public ::testing::TestWithParam<TWorked> {};

TEST_P(WorkedValues, BrightnessDarkeningAndResultAtThreshold20) {
  const TWorked& w = GetParam();
  const auto r = static_cast<std::uint8_t>(w.r), g = static_cast<std::uint8_t>(w.g),
             b = static_cast<std::uint8_t>(w.b);
  EXPECT_EQ(LuminancePercent(r, g, b), w.lum);
  EXPECT_EQ(SaturationPercent(r, g, b), w.sat);
  TSurface32 source(1, 1);
  source.SetPixel(0, 0, RGB(w.r, w.g, w.b));
  for (int mode = 0; mode < 3; ++mode) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(DarkenedLuminance(w.lum, w.sat, mode), w.darkened[mode]);
    const TColor expected = w.darkened[mode] >= 20 ? 0xFFFFFF : 0x000000;
    EXPECT_EQ(ConvertToLineArt(source, 20, mode).Pixel(0, 0), expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, WorkedValues, ::testing::ValuesIn(kWorked));

// Random colours, an odd width (so the four-pixel steps and the 64-pixel words of the 1-bit
// result leave a tail), every gray mode, into both kinds of result.
TEST(LineArt, FastPathsFollowTheRuleForEveryPixel) {
  std::mt19937 rng(7);
  TSurface32 source(150, 29);
  for (int i = 0; i < source.Width() * source.Height(); ++i)
    source.Bits()[i] = rng() & 0xFFFFFF;
  // Grays and the corners of the cube, where the rounding is tight.
  for (int v = 0; v < 256; ++v)
    source.Bits()[v] = static_cast<std::uint32_t>(v) * 0x010101u;
  TSurface32 out;
  TSurface1 bits;
  for (int mode = 0; mode < 3; ++mode)
    for (int threshold : {0, 1, 7, 20, 21, 37, 50, 63, 99, 100}) {
      ConvertToLineArt(source, threshold, mode, out);
      ConvertToLineArt(source, threshold, mode, bits);
      for (int i = 0; i < source.Width() * source.Height(); ++i) {
        const bool white = RuleIsWhite(source.Bits()[i], threshold, mode);
        ASSERT_EQ(out.Bits()[i], white ? 0xFFFFFFu : 0u)
            << "pixel " << std::hex << source.Bits()[i] << std::dec << " threshold " << threshold
            << " mode " << mode;
        ASSERT_EQ(bits.IsWhite(i % source.Width(), i / source.Width()), white)
            << "1 bit, pixel " << i << " threshold " << threshold << " mode " << mode;
      }
      // The bits past the width stay paper.
      EXPECT_EQ(bits.Row(3)[2] >> (source.Width() - 128), ~TSurface1::Word{0} >> 22);
    }
}

TEST(LineArt, ThresholdZeroIsAllWhiteAndHundredKeepsOnlyFullBrightness) {
  TSurface32 grays(256, 1);
  for (int v = 0; v < 256; ++v)
    grays.SetPixel(v, 0, RGB(v, v, v));
  const TSurface32 none = ConvertToLineArt(grays, 0, 0);
  const TSurface32 most = ConvertToLineArt(grays, 100, 0);
  for (int v = 0; v < 256; ++v) {
    EXPECT_EQ(none.Pixel(v, 0), 0xFFFFFFu) << v;
    EXPECT_EQ(most.Pixel(v, 0), v >= 254 ? 0xFFFFFFu : 0u) << v;
  }
}

struct TClampCase {
  int threshold, grayMode;
  int sameThreshold, sameMode;  // the in-range values that must give the same picture
};

class LineArtClamp : public ::testing::TestWithParam<TClampCase> {};

TEST_P(LineArtClamp, OutOfRangeValuesActAsTheNearestEnd) {
  const TClampCase& c = GetParam();
  TSurface32 source(64, 4);
  std::mt19937 rng(3);
  for (int i = 0; i < 256; ++i)
    source.Bits()[i] = rng() & 0xFFFFFF;
  EXPECT_EQ(ConvertToLineArt(source, c.threshold, c.grayMode),
            ConvertToLineArt(source, c.sameThreshold, c.sameMode));
  EXPECT_EQ(ClampThreshold(c.threshold), c.sameThreshold);
  EXPECT_EQ(ClampGrayMode(c.grayMode), c.sameMode);
}

INSTANTIATE_TEST_SUITE_P(Ranges, LineArtClamp,
                         ::testing::Values(TClampCase{-5, 0, 0, 0}, TClampCase{150, 1, 100, 1},
                                           TClampCase{40, -1, 40, 0}, TClampCase{40, 7, 40, 2},
                                           TClampCase{-2147483647, 2147483647, 0, 2}));

TEST(LineArt, EachConversionStartsFromTheSource) {
  TSurface32 source(50, 20);
  for (int i = 0; i < 1000; ++i)
    source.Bits()[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0xFFFFFF;
  const TSurface32 first = ConvertToLineArt(source, 20, 1);
  TSurface32 shown;
  ConvertToLineArt(source, 20, 1, shown);
  ConvertToLineArt(source, 50, 1, shown);
  EXPECT_NE(shown, first);
  ConvertToLineArt(source, 20, 1, shown);
  EXPECT_TRUE(testgrid::SameSurface(shown, first));
}

}  // namespace
}  // namespace hue
