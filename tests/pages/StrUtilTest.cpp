/*
 * Table-driven checks of the string helpers: the forms TryStrToInt accepts and refuses, case
 * folding that keeps byte length, case-insensitive replace, shortening in the middle by
 * characters, trimming and splitting comma text. Each expectation pins an exact result for an edge
 * input.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <climits>
#include <optional>

#include "pages/StrUtil.h"

namespace hue {
namespace {

struct IntCase {
  const char* name;
  const char* text;
  // nullopt marks a refusal; the test then expects v to still hold 12345.
  std::optional<int> value;  // nothing: not an integer
};

// Names the row in test listings.
void PrintTo(const IntCase& c, std::ostream* os) {
  *os << c.name;
}

class TryStrToIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(TryStrToIntTest, ParsesOrRefuses) {
  const IntCase& c = GetParam();
  // 12345 is the expected value of no row, so any write on refusal shows up.
  int v = 12345;
  const bool ok = TryStrToInt(c.text, v);
  EXPECT_EQ(ok, c.value.has_value());
  EXPECT_EQ(v, c.value.value_or(12345)) << "a refused text leaves the output alone";
}

// Hex takes a leading '$', and 32 bits wrap into int ($FFFFFFFF gives -1). Leading zeros do not
// count toward the length, but a ninth significant digit is refused. A sign before '$', 0x, a
// fraction and an inner blank are refused too; blanks around the number are allowed.
INSTANTIATE_TEST_SUITE_P(
    Table, TryStrToIntTest,
    ::testing::Values(
        IntCase{"Decimal", "42", 42}, IntCase{"Negative", "-17", -17}, IntCase{"Plus", "+5", 5},
        IntCase{"Blanks", "  7\t", 7}, IntCase{"Hex", "$1F", 31}, IntCase{"HexLower", "$ff", 255},
        IntCase{"HexNoColor", "$1FFFFFFF", 0x1FFFFFFF}, IntCase{"HexAllBits", "$FFFFFFFF", -1},
        IntCase{"HexLeadingZeros", "$000000000A", 10},
        IntCase{"HexTooLong", "$100000000", std::nullopt},
        IntCase{"NegativeHex", "-$10", std::nullopt}, IntCase{"PlusHex", "+$10", std::nullopt},
        IntCase{"Max", "2147483647", INT_MAX}, IntCase{"Min", "-2147483648", INT_MIN},
        IntCase{"Overflow", "2147483648", std::nullopt},
        IntCase{"HugeOverflow", "99999999999999999999999", std::nullopt},
        IntCase{"Empty", "", std::nullopt}, IntCase{"SignOnly", "-", std::nullopt},
        IntCase{"DollarOnly", "$", std::nullopt}, IntCase{"Word", "yes", std::nullopt},
        IntCase{"TrailingJunk", "12abc", std::nullopt}, IntCase{"CStyleHex", "0x10", std::nullopt},
        IntCase{"Fraction", "1.5", std::nullopt}, IntCase{"InnerBlank", "1 2", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(StrUtilTest, CaseFoldingKeepsLengthAndMatchesCommonLetters) {
  // Letters outside ASCII must match too: Latin with accents, Polish, Greek and Cyrillic.
  EXPECT_TRUE(SameText("Coloring", "cOLORING"));
  EXPECT_TRUE(SameText("Ünter Äpfel", "ünter äpfel"));
  EXPECT_TRUE(SameText("ŁÓDŹ", "łódź"));
  EXPECT_TRUE(SameText("ΑΒΓ", "αβγ"));
  EXPECT_TRUE(SameText("ПРИВЕТ Ёж", "привет ёж"));
  EXPECT_FALSE(SameText("abc", "abd"));
  EXPECT_FALSE(SameText("[", "{"));  // differ only in bit 0x20 but are not letters
  EXPECT_FALSE(SameText("@", "`"));
  // FoldCase must keep the byte count even for ß and É.
  EXPECT_EQ(FoldCase("Straße ÉCOLE").size(), std::string("Straße ÉCOLE").size());
}

TEST(StrUtilTest, ReplaceTextIgnoreCaseReplacesEveryOccurrenceOnce) {
  // Every match is replaced in one pass, ignoring case, non-ASCII letters included. An empty
  // pattern leaves the text as it is.
  EXPECT_EQ(ReplaceTextIgnoreCase("a<RES>b<res>", "<res>", "800x600"), "a800x600b800x600");
  EXPECT_EQ(ReplaceTextIgnoreCase("aaa", "a", "aa"), "aaaaaa") << "no rescanning";
  EXPECT_EQ(ReplaceTextIgnoreCase("/home/ÄNNE/x", "/home/änne", "[P]"), "[P]/x");
  EXPECT_EQ(ReplaceTextIgnoreCase("abc", "", "x"), "abc");
  EXPECT_TRUE(ContainsText("Themes/Kids/<Res>", "<res>"));
}

TEST(StrUtilTest, ShortenMiddleKeepsBothEnds) {
  EXPECT_EQ(ShortenMiddle("/home/kid/Pictures/saved/dog.001.gif", 100),
            "/home/kid/Pictures/saved/dog.001.gif");
  // Limit 20 keeps 17 characters around "...": 9 from the front and 8 from the back.
  EXPECT_EQ(ShortenMiddle("/home/kid/Pictures/saved/dog.001.gif", 20), "/home/kid....001.gif");
  EXPECT_EQ(ShortenMiddle("/home/kid/Pictures/saved/dog.001.gif", 20).size(), 20u);
  // Characters, not bytes: a letter of two bytes is never cut in half.
  EXPECT_EQ(ShortenMiddle("ääääääääää", 7), "ää...ää");
  // A limit below 3 leaves only dots.
  EXPECT_EQ(ShortenMiddle("abcdef", 2), "..");
}

TEST(StrUtilTest, TrimRemovesBlanksOnBothSides) {
  EXPECT_EQ(Trim(" \t a b \r"), "a b");
  EXPECT_EQ(Trim("   "), "");
}

TEST(StrUtilTest, SplitCommaTextLikeStoredLists) {
  using V = std::vector<std::string>;
  // Commas and blanks both separate fields. Quotes group a field, and a doubled quote is a literal
  // quote. Empty fields between or after commas are kept, an unclosed quote runs to the end, and
  // blank input gives no fields.
  EXPECT_EQ(SplitCommaText("1024,768"), (V{"1024", "768"}));
  EXPECT_EQ(SplitCommaText(" 800 600 , 32"), (V{"800", "600", "32"}));
  EXPECT_EQ(SplitCommaText("\"a b\",\"say \"\"hi\"\"\""), (V{"a b", "say \"hi\""}));
  EXPECT_EQ(SplitCommaText("a,,b,"), (V{"a", "", "b", ""}));
  EXPECT_EQ(SplitCommaText("\"open"), (V{"open"}));
  EXPECT_TRUE(SplitCommaText("  ").empty());
}

}  // namespace
}  // namespace hue
