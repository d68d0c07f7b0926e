/*
 * Tests AdjustColor on single colours and ApplyColorAdjustment on a TPaintPalette, using the kinds
 * and amounts of the colour adjustment dialog. Single-colour results match the worked values of
 * the colour model. Amounts are held to 0..100. With the flag true every palette colour changes;
 * with it false only the colour at the given index changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "imaging/ColorAdjust.h"
#include "imaging/ColorModel.h"

namespace hue {
namespace {

constexpr TColor kRed = RGB(255, 0, 0);
constexpr TColor kWhite = RGB(255, 255, 255);
constexpr TColor kBlack = RGB(0, 0, 0);
constexpr TColor kSky = RGB(128, 192, 255);
constexpr TColor kGrey = RGB(128, 128, 128);
// The samples include white, black, grey and a near-black, where hue and saturation give the least
// to work with.
const std::vector<TColor> kSamples{kRed,  kWhite,       kBlack,          kSky,
                                   kGrey, RGB(1, 0, 0), RGB(20, 200, 90)};

struct AdjustCase {
  const char* name;
  TAdjustKind kind;
  int amount;
  TColor in, out;
};
class AdjustColorTest : public ::testing::TestWithParam<AdjustCase> {};

TEST_P(AdjustColorTest, EachKindAsTheColourModelComputesIt) {
  const AdjustCase& c = GetParam();
  EXPECT_EQ(AdjustColor(c.in, c.kind, c.amount), c.out);
}

// Amounts outside 0..100 are held to the ends, so 250 acts as 100 and -40 as 0. Desaturate 100
// keeps the colour, so its amount is the share of saturation kept.
INSTANTIATE_TEST_SUITE_P(
    Kinds, AdjustColorTest,
    ::testing::Values(
        AdjustCase{"LightenHalf", TAdjustKind::Lighten, 50, kRed, RGB(255, 128, 128)},
        AdjustCase{"DarkenHalf", TAdjustKind::Darken, 50, kRed, RGB(128, 0, 0)},
        AdjustCase{"InvertRed", TAdjustKind::Invert, 50, kRed, RGB(0, 255, 255)},
        AdjustCase{"SaturateGrey", TAdjustKind::Saturate, 50, kGrey, RGB(64, 64, 191)},
        AdjustCase{"DesaturateHalf", TAdjustKind::Desaturate, 50, kRed, RGB(191, 64, 64)},
        AdjustCase{"DesaturateFullKeeps", TAdjustKind::Desaturate, 100, kRed, kRed},
        AdjustCase{"AmountAbove100IsFull", TAdjustKind::Lighten, 250, kSky, kWhite},
        AdjustCase{"AmountBelow0IsNone", TAdjustKind::Darken, -40, kRed, kRed}),
    [](const auto& row) { return std::string(row.param.name); });

struct EveryColourCase {
  const char* name;
  TAdjustKind kind;
  int amount;
  bool grey;     // every result is a grey
  TColor color;  // every result is this colour (when not grey)
};
class EveryColourTest : public ::testing::TestWithParam<EveryColourCase> {};

TEST_P(EveryColourTest, TheEndsOfTheAmountReachWhiteBlackOrGrey) {
  const EveryColourCase& c = GetParam();
  TPaintPalette palette(static_cast<int>(kSamples.size()));
  palette.SetColorList(kSamples);
  // The index is 0, but with the flag true every colour is adjusted, as the checks over the whole
  // palette show.
  ApplyColorAdjustment(palette, {c.kind, c.amount, true}, 0);
  for (int i = 0; i < palette.Count(); ++i) {
    const TColor got = palette.Colors(i);
    if (c.grey) {
      EXPECT_TRUE(GetRValue(got) == GetGValue(got) && GetGValue(got) == GetBValue(got))
          << "colour " << i << " is " << std::hex << got;
    } else {
      EXPECT_EQ(got, c.color) << "colour " << i;
    }
  }
}

// Desaturating to 0 turns every sample grey; the color field is then unused.
INSTANTIATE_TEST_SUITE_P(
    Ends, EveryColourTest,
    ::testing::Values(EveryColourCase{"Lighten100", TAdjustKind::Lighten, 100, false, kWhite},
                      EveryColourCase{"Darken100", TAdjustKind::Darken, 100, false, kBlack},
                      EveryColourCase{"Desaturate0", TAdjustKind::Desaturate, 0, true, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ColorAdjustTest, SelectedColourOnlyLeavesTheOthersAlone) {
  TPaintPalette palette(3);
  palette.SetColorList({kSky, kRed, kGrey});
  ApplyColorAdjustment(palette, {TAdjustKind::Invert, 50, false}, 1);
  EXPECT_EQ(palette.ColorList(), (std::vector<TColor>{kSky, RGB(0, 255, 255), kGrey}));
  // Index 3 is past the last of the three colours.
  ApplyColorAdjustment(palette, {TAdjustKind::Invert, 50, false}, 3);  // outside: nothing
  EXPECT_EQ(palette.Colors(2), kGrey);
}

TEST(ColorAdjustTest, KindsFollowTheDialogsOrder) {
  EXPECT_EQ(AdjustKindFromIndex(2), TAdjustKind::Invert);
  EXPECT_EQ(AdjustKindFromIndex(4), TAdjustKind::Desaturate);
  // 9 is past the listed kinds and comes back as Lighten.
  EXPECT_EQ(AdjustKindFromIndex(9), TAdjustKind::Lighten);
}

}  // namespace
}  // namespace hue
