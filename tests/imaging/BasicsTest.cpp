#include <gtest/gtest.h>

#include "imaging/Basics.h"
#include "imaging/ErrorReport.h"
#include "imaging/Surface.h"

namespace hue {
namespace {

TEST(RoundDivTest, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(RoundDiv(7, 2), 4);
  EXPECT_EQ(RoundDiv(5, 3), 2);
  EXPECT_EQ(RoundDiv(6, 4), 2);
  EXPECT_EQ(RoundDiv(-7, 2), -3);  // truncating divisions, as the definition says
}

TEST(RoundHalfEvenTest, HalvesGoToEven) {
  EXPECT_EQ(RoundHalfEven(0.5), 0);
  EXPECT_EQ(RoundHalfEven(1.5), 2);
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(-1.5), -2);
  EXPECT_EQ(RoundHalfEven(2.6), 3);
}

struct FormatCase {
  const char* name;
  const char* fmt;
  TFmtArgs args;
  std::string expected;
};

class FormatTextTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTextTest, Formats) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(FormatText(c.fmt, c.args), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatTextTest,
    ::testing::Values(
        FormatCase{
            "Plain", "File not found \"%s\"", {std::string("a.wbx")}, "File not found \"a.wbx\""},
        FormatCase{"Numbered", "dog.%.3d.gif", {std::int64_t{7}}, "dog.007.gif"},
        FormatCase{"NumberedWide", "dog.%.3d.gif", {std::int64_t{1000}}, "dog.1000.gif"},
        FormatCase{"Percent", "100%% sure", {}, "100% sure"},
        FormatCase{"TooManySpecifiers", "%s and %s", {std::string("one")}, "one and %s"},
        FormatCase{"PercentN", "%n%s", {std::string("x")}, "%nx"},
        FormatCase{"HugeWidth", "%99999d", {std::int64_t{5}}, std::string(254, ' ').append("5")},
        FormatCase{"TrailingPercent", "50%", {}, "50%"},
        FormatCase{"Negative", "%d", {std::int64_t{-42}}, "-42"},
        FormatCase{"ZeroPad", "%04d", {std::int64_t{-7}}, "-007"},
        FormatCase{"LeftAlign", "[%-4s]", {std::string("ab")}, "[ab  ]"}),
    [](const ::testing::TestParamInfo<FormatCase>& row) { return std::string(row.param.name); });

TEST(ErrorReportTest, ShowErrorCallsHookThenAbortsSilently) {
  std::string shown;
  auto old = SetShowErrorHook([&](const std::string& t) { shown = t; });
  auto oldTr = SetTranslateHook([](const std::string& key) { return "Text of " + key; });
  EXPECT_THROW(ShowErrorMsgFmt("errX", {std::string("f.gif")}), EAbort);
  EXPECT_EQ(shown, "Text of errX");
  SetTranslateHook(nullptr);
  EXPECT_EQ(TranslateMsg("msgKey"), "msgKey");
  SetShowErrorHook(old);
  SetTranslateHook(oldTr);
}

TEST(SurfaceTest, ColorAndPixelSwapRedAndBlue) {
  TSurface32 s(3, 2);
  s.SetPixel(1, 1, 0x0000FF);  // red as TColor
  EXPECT_EQ(s.Row(1)[1], 0x00FF0000u);
  EXPECT_EQ(s.Pixel(1, 1), 0x0000FFu);
}

TEST(SurfaceTest, OneBitFillRectAcrossWordBoundaries) {
  TSurface1 s(130, 3);
  s.FillRect({60, 1, 129, 2}, false);
  for (int x = 0; x < 130; ++x) {
    EXPECT_TRUE(s.IsWhite(x, 0)) << x;
    EXPECT_EQ(s.IsWhite(x, 1), x < 60 || x >= 129) << x;
  }
}

TEST(SurfaceTest, SizeLimits) {
  EXPECT_TRUE(PictureSizeAllowed(16384, 4096));
  EXPECT_FALSE(PictureSizeAllowed(16385, 1));
  EXPECT_FALSE(PictureSizeAllowed(16384, 4097));
  EXPECT_FALSE(PictureSizeAllowed(-1, 10));
}

}  // namespace
}  // namespace hue
