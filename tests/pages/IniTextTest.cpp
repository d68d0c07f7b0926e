/*
 * Table-driven and single tests pin down how TIniText reads, lists and edits INI text. Lookups
 * ignore the case of section and key names, trim whitespace, skip comment lines and take the first
 * of duplicate keys. Edits keep untouched lines and write every line ending as CRLF. Each FindCase
 * row goes through Find in the parameterized test, and PrintTo plus the name generator show the
 * row's name in test output.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <string>

#include "imaging/ErrorReport.h"
#include "pages/IniText.h"

namespace hue {
namespace {

struct FindCase {
  const char* name;
  std::string text;
  const char* section;
  const char* key;
  // An empty string, as in EmptyValue, means the key was found with no value, which differs from
  // nullopt.
  std::optional<std::string> value;  // nothing: missing
};

// Names the row in test listings.
void PrintTo(const FindCase& c, std::ostream* os) {
  *os << c.name;
}

class IniTextFindTest : public ::testing::TestWithParam<FindCase> {};

// ASSERT stops the test when presence differs, so the dereference below runs only when both sides
// hold a value.
TEST_P(IniTextFindTest, ReadsValue) {
  const FindCase& c = GetParam();
  const TIniText text(c.text);
  const auto v = text.Find(c.section, c.key);
  ASSERT_EQ(v.has_value(), c.value.has_value());
  if (v) {
    EXPECT_EQ(*v, *c.value);
  }
}

constexpr char kBinaryBytes[] =
    "\x00\xFF\xFE[\x01]\n\x00k\x00=\x00v\x00\r\n[S]\nk=v\n\x80\x81=\xC3";
// The array holds NUL bytes, so the string is built with an explicit length; the minus one drops
// the terminator the literal adds.
const std::string kBinary(kBinaryBytes, sizeof kBinaryBytes - 1);

// Rows worth noting: Ö and Ä fold to ö and ä, but ß is not matched by SS. A line starting with '['
// that carries '=' after the bracket is read as a key, not a header. The last ']' on a header line
// closes the name, so "[a]b]" names a]b. Text before the first header, or an empty text, finds
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, IniTextFindTest,
    ::testing::Values(
        FindCase{"Plain", "[S]\r\nk=v\r\n", "S", "k", "v"},
        FindCase{"LfOnly", "[S]\nk=v\n", "S", "k", "v"},
        FindCase{"NoFinalLineEnd", "[S]\nk=v", "S", "k", "v"},
        FindCase{"CaseOfNames", "[Coloring]\nMaxHistory=5\n", "COLORING", "maxhistory", "5"},
        FindCase{"TrimmedEverywhere", "  [ S ]  \n\t k \t=  a b  \r\n", "S", "k", "a b"},
        FindCase{"EmptyValue", "[S]\nk=\n", "S", "k", ""},
        FindCase{"ValueWithEquals", "[S]\nk=a=b\n", "S", "k", "a=b"},
        FindCase{"MissingKey", "[S]\nk=v\n", "S", "x", std::nullopt},
        FindCase{"MissingSection", "[S]\nk=v\n", "T", "k", std::nullopt},
        FindCase{"KeyOfOtherSection", "[S]\n[T]\nk=v\n", "S", "k", std::nullopt},
        FindCase{"BeforeFirstSection", "k=v\n[S]\n", "S", "k", std::nullopt},
        FindCase{"CommentIgnored", "[S]\n;k=v\n", "S", "k", std::nullopt},
        FindCase{"IndentedComment", "[S]\n  ; k=v\n", "S", "k", std::nullopt},
        FindCase{"SemicolonInValue", "[S]\nk=a;b\n", "S", "k", "a;b"},
        FindCase{"LineWithoutEquals", "[S]\nk\nk=v\n", "S", "k", "v"},
        FindCase{"ByteOrderMark", "\xEF\xBB\xBF[S]\nk=v\n", "S", "k", "v"},
        FindCase{"RepeatedByteOrderMark", "\xEF\xBB\xBF\xEF\xBB\xBF[S]\nk=v\n", "S", "k", "v"},
        FindCase{"DuplicateKeyFirstWins", "[S]\nk=1\nk=2\n", "S", "k", "1"},
        FindCase{"DuplicateSectionsJoined", "[S]\na=1\n[T]\n[s]\nb=2\n", "S", "b", "2"},
        FindCase{"DuplicateSectionFirstKeyWins", "[S]\nk=1\n[S]\nk=2\n", "S", "k", "1"},
        FindCase{"HeaderWithoutBracketIgnored", "[S]\n[T\nk=v\n", "S", "k", "v"},
        FindCase{"HeaderWithoutBracketIsNoSection", "[T\nk=v\n", "T", "k", std::nullopt},
        FindCase{"TextAfterHeader", "[S] ; note\nk=v\n", "S", "k", "v"},
        FindCase{"PlaceholderKeyIsNoHeader", "[Path]\n[MyPicturesFolder]/gifs=\nk=v\n", "Path", "k",
                 "v"},
        FindCase{"PlaceholderKeyFound", "[Path]\n[MyPicturesFolder]/gifs=x\n", "Path",
                 "[mypicturesfolder]/gifs", "x"},
        FindCase{"LastBracketCloses", "[a]b]\nk=v\n", "a]b", "k", "v"},
        FindCase{"EmptySectionName", "[]\nk=v\n", "", "k", "v"},
        FindCase{"Utf8Names", "[Größe]\nÄpfel=grün\n", "GRÖSSE", "äpfel", std::nullopt},
        FindCase{"Utf8NamesFolded", "[GRÖßE]\nÄpfel=grün\n", "größe", "äPFEL", "grün"},
        FindCase{"BinaryJunkAround", kBinary, "S", "k", "v"},
        FindCase{"LongLine", "[S]\nk=" + std::string(1 << 20, 'x') + "\nj=1\n", "S", "j", "1"},
        FindCase{"Empty", "", "S", "k", std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// Sections lists each name once, by first appearance and first spelling ("B", not "b"). Keys and
// Entries merge every copy of a section in file order. Z in the second copy is not listed because
// z came first. Comment lines are not keys.
TEST(IniTextTest, ListsSectionsAndKeysInFileOrderOnce) {
  const TIniText t("[B]\nz=1\na=2\n[A]\n[b]\nm=3\nZ=4\n;c=5\n");
  EXPECT_EQ(t.Sections(), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(t.Keys("b"), (std::vector<std::string>{"z", "a", "m"}));
  EXPECT_EQ(t.Entries("B"), (std::vector<TIniEntry>{{"z", "1"}, {"a", "2"}, {"m", "3"}}));
  EXPECT_TRUE(t.Keys("A").empty());
  EXPECT_TRUE(t.HasSection("a"));
  EXPECT_FALSE(t.HasSection("C"));
}

// Set matches names case-insensitively and rewrites the line with the stored key spelling and no
// spaces around '='. A new key goes after the last key of its section, before the blank line. A
// new section is appended after a blank line. The leading comment line survives.
TEST(IniTextTest, SetKeepsOtherLinesAndWritesCrLf) {
  TIniText t("; settings\n[S]\nKey = old\n\n[T]\nx=1\n");
  t.Set("s", "KEY", "new");
  t.Set("S", "added", "2");
  t.Set("U", "u", "3");
  EXPECT_EQ(t.ToString(),
            "; settings\r\n[S]\r\nKey=new\r\nadded=2\r\n\r\n[T]\r\nx=1\r\n\r\n[U]\r\nu=3\r\n");
}

// Names are trimmed on write. The CR and LF in the value become two spaces, so the value stays on
// one line and reads back unchanged.
TEST(IniTextTest, SetIntoEmptyTextAndLineBreaksInValues) {
  TIniText t;
  t.Set(" S ", " k ", "line1\r\nline2");
  EXPECT_EQ(t.ToString(), "[S]\r\nk=line1  line2\r\n");
  EXPECT_EQ(TIniText(t.ToString()).Find("S", "k"), "line1  line2");
}

// Set changes the copy Find reads: the first k in file order, even though it sits in the second
// [S] block. The later k=3 stays.
TEST(IniTextTest, SetChangesTheKeyThatCountsAmongDuplicates) {
  TIniText t("[S]\na=1\n[S]\nk=2\nk=3\n");
  t.Set("S", "k", "9");
  EXPECT_EQ(t.Find("S", "k"), "9");
  EXPECT_EQ(t.ToString(), "[S]\r\na=1\r\n[S]\r\nk=9\r\nk=3\r\n");
}

// Each refused key throws EHueError and leaves the text empty. All of them would read back as
// something else or not at all: empty or blank, holding '=' or a line break, or starting like a
// header or a comment.
TEST(IniTextTest, RefusesNamesThatCannotBeReadBack) {
  for (const char* key : {"", "  ", "a=b", "a\nb", "[x", ";x"}) {
    TIniText t;
    EXPECT_THROW(t.Set("S", key, "v"), EHueError) << key;
    EXPECT_EQ(t.ToString(), "") << key;
  }
  TIniText t;
  EXPECT_THROW(t.Set("a]b", "k", "v"), EHueError);
  EXPECT_THROW(t.Set("a\nb", "k", "v"), EHueError);
  // Every entry is checked before anything changes, so the valid "ok" entry is not written when
  // "a=b" is refused.
  EXPECT_THROW(t.ReplaceSection("S", {{"ok", "1"}, {"a=b", "2"}}), EHueError);
  EXPECT_EQ(t.ToString(), "") << "a refused list changes nothing";
}

// k goes from every copy of S, including K in [s], but not from [T]; the emptied [s] header stays.
TEST(IniTextTest, DeleteRemovesEveryCopyOfTheKey) {
  TIniText t("[S]\nk=1\nj=2\n[T]\nk=5\n[s]\nK=3\n");
  t.Delete("S", "k");
  EXPECT_EQ(t.ToString(), "[S]\r\nj=2\r\n[T]\r\nk=5\r\n[s]\r\n");
}

// Every copy of S goes, with its header, keys and comment lines, while the key before the first
// header stays.
TEST(IniTextTest, EraseRemovesEveryOccurrenceWithItsComments) {
  TIniText t("top=1\n[S]\n;c\nk=1\n[T]\nx=1\n[s]\ny=2\n");
  t.Erase("S");
  EXPECT_EQ(t.ToString(), "top=1\r\n[T]\r\nx=1\r\n");
  EXPECT_FALSE(t.HasSection("S"));
}

// The first copy is rewritten in place, keeping its header spelling, its comment and the blank
// line before [Z]. Among duplicate list keys, the first spelling and position win with the last
// value (b.wbx=x). An empty list still creates a missing section or empties an existing one.
TEST(IniTextTest, ReplaceSectionKeepsItsPlaceAndComments) {
  TIniText t("[A]\na=1\n[Catalog]\n; pages\nold.wbx=\n\n[Z]\nz=1\n");
  t.ReplaceSection("catalog", {{"b.wbx", ""}, {"a.wbx", ""}, {"B.WBX", "x"}});
  EXPECT_EQ(t.ToString(),
            "[A]\r\na=1\r\n[Catalog]\r\n; pages\r\nb.wbx=x\r\na.wbx=\r\n\r\n[Z]\r\nz=1\r\n");
  t.ReplaceSection("New", {});
  EXPECT_TRUE(t.HasSection("New"));
  t.ReplaceSection("Catalog", {});
  EXPECT_TRUE(t.Keys("Catalog").empty());
}

}  // namespace
}  // namespace hue
