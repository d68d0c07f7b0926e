/*
 * Tests the colour model. It covers RGB to HLS and back on a 0..240 scale for hue, lightness and
 * saturation; lighten, darken, saturate, desaturate and invert; the mixer; the luminance and
 * saturation percentages; and system colour references. Most checks are worked values in one
 * table. Each is a lambda run inside the test, so RGB colours and packed HLS values share one
 * comparison. Two loops then bound whole ranges.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "imaging/ColorModel.h"

namespace hue {
namespace {

constexpr TColor kRed = RGB(255, 0, 0);
constexpr TColor kGreen = RGB(0, 255, 0);
constexpr TColor kBlue = RGB(0, 0, 255);
constexpr TColor kYellow = RGB(255, 255, 0);
constexpr TColor kWhite = RGB(255, 255, 255);
constexpr TColor kBlack = RGB(0, 0, 0);
constexpr TColor kGrey = RGB(128, 128, 128);

// Builds the packed value in the order THLSColor lays out its fields: saturation, lightness, hue.
constexpr std::uint32_t HLS(int h, int l, int s) {
  return THLSColor{static_cast<std::uint8_t>(s), static_cast<std::uint8_t>(l),
                   static_cast<std::uint8_t>(h)}
      .Value();
}

// Greys have no hue and report 160, so white, black and grey all give hue 160 with saturation 0.
std::uint32_t ToHLS(TColor c) {
  return RGBToHLS(c).Value();
}
// Not lossless everywhere. Grey 128 has lightness 120 of 240, which maps back to 127.5 and comes
// out as 127. In RGB(1, 0, 0), 1 of 255 is under half a lightness step, so it comes back black.
std::uint32_t RoundTrip(TColor c) {
  return HLSToRGB(RGBToHLS(c));
}

// One worked value: what an operation gives (an RGB colour or a packed HLS value) and what it
// must give.
struct ColorCase {
  const char* name;
  // Deferred so that each operation runs inside its own named test case.
  std::function<std::uint32_t()> actual;
  std::uint32_t expected;
};

class ColorModelTest : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorModelTest, GivesTheWorkedValue) {
  const ColorCase& c = GetParam();
  const std::uint32_t got = c.actual();
  EXPECT_EQ(got, c.expected) << std::hex << "got 0x" << got << ", expected 0x" << c.expected;
}

// Mixing is not an RGB average: yellow and blue give a green either way round, red with black
// keeps red's hue, and all of green mixed into red gives (0, 255, 6). Luminance weighs red, green
// and blue at about 21, 72 and 7 percent. A system colour is 0x80000000 plus an index, resolved
// before any arithmetic: an unknown index gives black, and inverting window text gives white.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, ColorModelTest,
    ::testing::Values(
        // RGB -> HLS of the pure colours, and back without loss.
        ColorCase{"WhiteToHLS", [] { return ToHLS(kWhite); }, HLS(160, 240, 0)},
        ColorCase{"BlackToHLS", [] { return ToHLS(kBlack); }, HLS(160, 0, 0)},
        ColorCase{"RedToHLS", [] { return ToHLS(kRed); }, HLS(0, 120, 240)},
        ColorCase{"GreenToHLS", [] { return ToHLS(kGreen); }, HLS(80, 120, 240)},
        ColorCase{"BlueToHLS", [] { return ToHLS(kBlue); }, HLS(160, 120, 240)},
        ColorCase{"YellowToHLS", [] { return ToHLS(kYellow); }, HLS(40, 120, 240)},
        ColorCase{"OrangeToHLS", [] { return ToHLS(RGB(255, 128, 0)); }, HLS(20, 120, 240)},
        ColorCase{"WhiteBack", [] { return RoundTrip(kWhite); }, kWhite},
        ColorCase{"BlackBack", [] { return RoundTrip(kBlack); }, kBlack},
        ColorCase{"RedBack", [] { return RoundTrip(kRed); }, kRed},
        ColorCase{"GreenBack", [] { return RoundTrip(kGreen); }, kGreen},
        ColorCase{"BlueBack", [] { return RoundTrip(kBlue); }, kBlue},
        ColorCase{"YellowBack", [] { return RoundTrip(kYellow); }, kYellow},
        ColorCase{"OrangeBack", [] { return RoundTrip(RGB(255, 128, 0)); }, RGB(255, 128, 0)},
        ColorCase{"AlmostBlackToHLS", [] { return ToHLS(RGB(1, 0, 0)); }, HLS(0, 0, 240)},
        ColorCase{"AlmostBlackBack", [] { return RoundTrip(RGB(1, 0, 0)); }, kBlack},
        ColorCase{"GreyToHLS", [] { return ToHLS(kGrey); }, HLS(160, 120, 0)},
        ColorCase{"GreyBackIsLossy", [] { return RoundTrip(kGrey); }, RGB(127, 127, 127)},
        // Lighten and darken.
        ColorCase{"LightenRedHalf", [] { return LightenColor(kRed, 50); }, RGB(255, 128, 128)},
        ColorCase{"DarkenRedHalf", [] { return DarkenColor(kRed, 50); }, RGB(128, 0, 0)},
        ColorCase{"LightenNone", [] { return LightenColor(kRed, 0); }, kRed},
        ColorCase{"DarkenNone", [] { return DarkenColor(kRed, 0); }, kRed},
        ColorCase{"LightenFull", [] { return LightenColor(kRed, 100); }, kWhite},
        ColorCase{"DarkenFull", [] { return DarkenColor(kRed, 100); }, kBlack},
        // Saturate and desaturate; a saturated grey turns blue.
        ColorCase{"SaturateGreyHalf", [] { return SaturateColor(kGrey, 50); }, RGB(64, 64, 191)},
        ColorCase{"SaturateGreyFull", [] { return SaturateColor(kGrey, 100); }, kBlue},
        ColorCase{"DesaturateRedHalf", [] { return DesaturateColor(kRed, 50); }, RGB(191, 64, 64)},
        ColorCase{"DesaturateRedNone", [] { return DesaturateColor(kRed, 0); }, RGB(127, 127, 127)},
        ColorCase{"DesaturateRedFull", [] { return DesaturateColor(kRed, 100); }, kRed},
        // A percentage beyond 0..100 goes no further than white, black, grey or full colour.
        ColorCase{"LightenBeyondFull", [] { return LightenColor(kRed, 150); }, kWhite},
        ColorCase{"DarkenBeyondFull", [] { return DarkenColor(kRed, 150); }, kBlack},
        ColorCase{"SaturateBeyondFull", [] { return SaturateColor(kGrey, 300); }, kBlue},
        ColorCase{"DesaturateBeyondFull", [] { return DesaturateColor(kRed, 200); }, kRed},
        ColorCase{"DesaturateNegative", [] { return DesaturateColor(kRed, -50); },
                  RGB(127, 127, 127)},
        // Inversion works on the three channels only.
        ColorCase{"InvertOrange", [] { return InvertColor(RGB(255, 128, 0)); }, RGB(0, 127, 255)},
        // The mixer.
        ColorCase{"MixYellowBlue", [] { return MixColors(kYellow, kBlue, 0.5); },
                  RGB(43, 213, 128)},
        ColorCase{"MixBlueYellow", [] { return MixColors(kBlue, kYellow, 0.5); },
                  RGB(43, 213, 128)},
        ColorCase{"MixRedGreenIsBrown", [] { return MixColors(kRed, kGreen, 0.5); },
                  RGB(155, 137, 100)},
        ColorCase{"MixRedWhiteIsPink", [] { return MixColors(kRed, kWhite, 0.5); },
                  RGB(255, 128, 128)},
        ColorCase{"MixRedBlackKeepsHue", [] { return MixColors(kRed, kBlack, 0.5); },
                  RGB(96, 32, 32)},
        ColorCase{"MixWhiteBlueSixth", [] { return MixColors(kWhite, kBlue, 1.0 / 6); },
                  RGB(213, 213, 255)},
        ColorCase{"MixNoneOfB", [] { return MixColors(kRed, kGreen, 0); }, kRed},
        ColorCase{"MixAllOfB", [] { return MixColors(kYellow, kBlue, 1); }, kBlue},
        ColorCase{"MixAllOfBWarpRounding", [] { return MixColors(kRed, kGreen, 1); },
                  RGB(0, 255, 6)},
        // The conversion percentages.
        ColorCase{"LuminanceWhite", [] { return LuminancePercent(255, 255, 255); }, 100},
        ColorCase{"LuminanceRed", [] { return LuminancePercent(255, 0, 0); }, 21},
        ColorCase{"LuminanceGreen", [] { return LuminancePercent(0, 255, 0); }, 72},
        ColorCase{"LuminanceBlue", [] { return LuminancePercent(0, 0, 255); }, 7},
        ColorCase{"LuminanceGrey", [] { return LuminancePercent(128, 128, 128); }, 50},
        ColorCase{"SaturationRed", [] { return SaturationPercent(255, 0, 0); }, 100},
        ColorCase{"SaturationGrey", [] { return SaturationPercent(128, 128, 128); }, 0},
        ColorCase{"SaturationPaleRed", [] { return SaturationPercent(200, 100, 100); }, 48},
        // System colour references are resolved before any arithmetic.
        ColorCase{"SystemButtonFace", [] { return ColorToRGB(0x8000000F); }, RGB(240, 240, 240)},
        ColorCase{"SystemWindowToHLS", [] { return ColorToHLS(0x80000005).Value(); },
                  HLS(160, 240, 0)},
        ColorCase{"SystemUnknownIsBlack", [] { return ColorToRGB(0x800000FE); }, kBlack},
        ColorCase{"InvertSystemWindowText", [] { return InvertColor(0x80000008); }, kWhite}),
    [](const ::testing::TestParamInfo<ColorCase>& row) { return std::string(row.param.name); });

TEST(NormalizeHueTest, BringsHuesIntoRangeKeeping240) {
  // The range is 0 to 240 with 240 kept: 241 wraps to 1, -1 to 239, -480 to 0 and 500 to 20.
  const int cases[][2] = {{0, 0}, {240, 240}, {241, 1}, {-1, 239}, {-480, 0}, {500, 20}};
  for (const auto& c : cases)
    EXPECT_EQ(NormalizeHue(c[0]), c[1]) << "hue " << c[0];
}

// Every colour survives RGB -> HLS -> RGB within the rounding of the 240 scales, and the packed
// form keeps its byte order.
TEST(HLSConversionTest, RoundTripStaysCloseForEveryColourStep) {
  // Steps of 15 give 18 values a channel, from 0 to 255, so 5832 colours. Each must keep H, L and
  // S within 240, survive packing through Value and FromValue, and come back within 8 in each
  // channel.
  for (int r = 0; r < 256; r += 15)
    for (int g = 0; g < 256; g += 15)
      for (int b = 0; b < 256; b += 15) {
        const THLSColor hls = RGBToHLS(RGB(r, g, b));
        ASSERT_LE(hls.H, 240);
        ASSERT_LE(hls.L, 240);
        ASSERT_LE(hls.S, 240);
        ASSERT_EQ(THLSColor::FromValue(hls.Value()), hls);
        const TColor back = HLSToRGB(hls);
        ASSERT_NEAR(GetRValue(back), r, 8) << r << "," << g << "," << b;
        ASSERT_NEAR(GetGValue(back), g, 8) << r << "," << g << "," << b;
        ASSERT_NEAR(GetBValue(back), b, 8) << r << "," << g << "," << b;
      }
}

TEST(MixColorsTest, StaysInRangeForWeightsOutsideZeroToOne) {
  // Weights outside 0..1 must still keep H, L and S within 240.
  for (double x : {-0.5, 1.5}) {
    const THLSColor m = ColorToHLS(MixColors(kYellow, kBlue, x));
    EXPECT_LE(m.H, 240);
    EXPECT_LE(m.L, 240);
    EXPECT_LE(m.S, 240);
  }
}

}  // namespace
}  // namespace hue
