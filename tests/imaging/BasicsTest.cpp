/*
 * Tests the shared helpers: integer and half-even rounding, printf-style FormatText, %1..%9
 * substitution in FillArgs, the error-report hooks and EHueError, and the 32-bit and 1-bit
 * surfaces with their size limit. Tests that swap a process-wide hook put the previous one back at
 * their end, so tests that run later see it unchanged.
 */
#include <gtest/gtest.h>

#include <new>

#include "imaging/Basics.h"
#include "imaging/ErrorReport.h"
#include "imaging/Surface.h"

namespace hue {
namespace {

TEST(RoundDivTest, RoundsHalvesAwayFromZero) {
  // 7/2 is 3.5 and goes up to 4; 5/3 is about 1.67 and goes to 2; 6/4 is 1.5 and goes to 2.
  EXPECT_EQ(RoundDiv(7, 2), 4);
  EXPECT_EQ(RoundDiv(5, 3), 2);
  EXPECT_EQ(RoundDiv(6, 4), 2);
  EXPECT_EQ(RoundDiv(-7, 2), -3);  // truncating divisions, as the definition says
}

TEST(RoundHalfEvenTest, HalvesGoToEven) {
  // An exact half goes to its even neighbour; 2.6 is past the half and rounds up in the usual way.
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

// The edge rules: a precision is a minimum, so 1000 keeps four digits under %.3d. A specifier with
// no argument left, %n and a lone trailing % are copied as they stand. A width of 99999 is held
// down to 255 characters in all. Zero padding goes after the minus sign.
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

// ShowErrorMsgFmt translates the key through one hook, passes the text to the other, then throws
// EAbort instead of returning.
TEST(ErrorReportTest, ShowErrorCallsHookThenAbortsSilently) {
  std::string shown;
  auto old = SetShowErrorHook([&](const std::string& t) { shown = t; });
  auto oldTr = SetTranslateHook([](const std::string& key) { return "Text of " + key; });
  EXPECT_THROW(ShowErrorMsgFmt("errX", {std::string("f.gif")}), EAbort);
  EXPECT_EQ(shown, "Text of errX");
  SetTranslateHook(nullptr);
  EXPECT_EQ(TranslateMsg("msgKey"), "msgKey");
  // The show hook captures a local string, so it must not stay installed after this test.
  SetShowErrorHook(old);
  SetTranslateHook(oldTr);
}

struct FillCase {
  const char* name;
  const char* templ;
  std::vector<std::string> args;
  std::string expected;
};

class FillArgsTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillArgsTest, PutsArgumentsIn) {
  const FillCase& c = GetParam();
  EXPECT_EQ(FillArgs(c.templ, c.args), c.expected);
}

// Only one digit counts, 1 to 9, so %10 is argument one followed by a literal 0. Inserted text is
// not scanned again, so "100%2.gif" survives. A marker with no argument, %0, a non-digit and a
// lone % stay in the output.
INSTANTIATE_TEST_SUITE_P(
    Cases, FillArgsTest,
    ::testing::Values(
        FillCase{"Two", "Cannot read \"%1\": %2", {"a.gif", "bad"}, "Cannot read \"a.gif\": bad"},
        FillCase{"Reordered", "%2 / %1", {"one", "two"}, "two / one"},
        FillCase{"Repeated", "%1%1", {"ab"}, "abab"},
        FillCase{"ArgumentNotReadAgain", "%1: %2", {"100%2.gif", "x"}, "100%2.gif: x"},
        FillCase{"MissingArgumentStays", "%1 and %3", {"a", "b"}, "a and %3"},
        FillCase{"NinthArgument", "%9", {"1", "2", "3", "4", "5", "6", "7", "8", "nine"}, "nine"},
        FillCase{"NotAnArgument", "100% %0 %a %", {"x"}, "100% %0 %a %"},
        FillCase{"TenIsOneThenZero", "%10", {"one"}, "one0"}),
    [](const ::testing::TestParamInfo<FillCase>& row) { return std::string(row.param.name); });

TEST(EHueErrorTest, KeepsTheEnglishTextAndItsParts) {
  const EHueError plain("There is no picture to save.");
  EXPECT_STREQ(plain.what(), "There is no picture to save.");
  EXPECT_EQ(plain.Template(), "There is no picture to save.");
  EXPECT_TRUE(plain.Args().empty());
  const EHueError fmt = EHueError::Fmt("Cannot read \"%1\": %2", {"a%2.jpg", "cut"});
  // Fmt fills the template for what() but keeps the template and the arguments apart, so
  // translation can work on the template alone; the copy must carry all three.
  const EHueError copy = fmt;  // as a catch by value or std::exception_ptr does
  EXPECT_STREQ(copy.what(), "Cannot read \"a%2.jpg\": cut");
  EXPECT_EQ(copy.Template(), "Cannot read \"%1\": %2");
  EXPECT_EQ(copy.Args(), (std::vector<std::string>{"a%2.jpg", "cut"}));
}

TEST(EHueErrorTest, ShownTextTranslatesTheTemplateOnly) {
  // The hook is given the template, not the filled message; ShownText fills in the arguments after
  // translating.
  const auto old = SetUserTextHook([](const std::string& english) {
    return english == "Cannot read \"%1\": %2" ? "\"%1\" unlesbar: %2" : english;
  });
  EXPECT_EQ(ShownText(EHueError::Fmt("Cannot read \"%1\": %2", {"a.jpg", "cut"})),
            "\"a.jpg\" unlesbar: cut");
  EXPECT_EQ(ShownText(EHueError("Cannot read \"%1\": %2")), "\"%1\" unlesbar: %2");
  EXPECT_EQ(ShownText(EHueError("Something else")), "Something else");
  // Other exceptions show their what() untranslated, and std::bad_alloc gets a fixed sentence.
  EXPECT_EQ(ShownText(std::runtime_error("Cannot read \"%1\": %2")), "Cannot read \"%1\": %2");
  EXPECT_EQ(ShownText(std::bad_alloc()), "There is not enough memory to do this.");
  SetUserTextHook(old);
  EXPECT_EQ(ShownText(EHueError::Fmt("Cannot read \"%1\": %2", {"a.jpg", "cut"})),
            "Cannot read \"a.jpg\": cut");
}

TEST(SurfaceTest, ColorAndPixelSwapRedAndBlue) {
  TSurface32 s(3, 2);
  s.SetPixel(1, 1, 0x0000FF);  // red as TColor
  // TColor keeps red in the low byte, while the row stores red and blue swapped. So 0x0000FF
  // appears as 0x00FF0000, and Pixel swaps it back.
  EXPECT_EQ(s.Row(1)[1], 0x00FF0000u);
  EXPECT_EQ(s.Pixel(1, 1), 0x0000FFu);
}

TEST(SurfaceTest, OneBitFillRectAcrossWordBoundaries) {
  TSurface1 s(130, 3);
  // Right and bottom are exclusive, so only x 60..128 of row 1 turn black. The fill starts
  // mid-word and ends one pixel short of the width, and row 0 and column 129 must stay white.
  s.FillRect({60, 1, 129, 2}, false);
  for (int x = 0; x < 130; ++x) {
    EXPECT_TRUE(s.IsWhite(x, 0)) << x;
    EXPECT_EQ(s.IsWhite(x, 1), x < 60 || x >= 129) << x;
  }
}

TEST(SurfaceTest, SizeLimits) {
  // The largest picture allowed here is 16384 by 4096. One more row, or a side above 16384, is
  // refused.
  EXPECT_TRUE(PictureSizeAllowed(16384, 4096));
  EXPECT_FALSE(PictureSizeAllowed(16385, 1));
  EXPECT_FALSE(PictureSizeAllowed(16384, 4097));
  EXPECT_FALSE(PictureSizeAllowed(-1, 10));
}

}  // namespace
}  // namespace hue
