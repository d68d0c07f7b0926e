/*
 * Checks the named palette collection and single palettes: names are unique regardless of letter
 * case and must be usable as file names and settings keys, and a refused name shows a warning
 * through the ShowError hook and then throws EAbort. The fixture swaps that hook for one that
 * records each message, so tests can compare the exact text. Palettes are followed through
 * exchange, delete and clear by a marker colour stored in them. Single palettes copy, move and
 * resize their colours while keeping a fixed count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "imaging/ErrorReport.h"
#include "imaging/Palette.h"

namespace hue {
namespace {

// Records the warnings shown through ShowError while a test runs.
class PalettesTest : public ::testing::Test {
 protected:
  // The old hook is kept and put back in TearDown, so recording stays within each test.
  void SetUp() override {
    old_ = SetShowErrorHook([this](const std::string& t) { shown_.push_back(t); });
  }
  void TearDown() override { SetShowErrorHook(old_); }

  // The vector starts with "stale", so a correct result shows that GetNames replaces the contents
  // rather than appending to them.
  std::vector<std::string> Names(const TPaintPalettes& p) {
    std::vector<std::string> names{"stale"};
    p.GetNames(names);
    return names;
  }

  std::vector<std::string> shown_;
  TShowErrorHook old_;
};

// The warning quotes the name as given, "Sea", and the collection keeps only the first palette.
TEST_F(PalettesTest, AddRefusesANameInUseIgnoringCase) {
  TPaintPalettes p(3);
  p.Add("sea", -1);
  EXPECT_THROW(p.Add("Sea", -1), EAbort);
  EXPECT_EQ(shown_, std::vector<std::string>{"Palette \"Sea\" already exists!"});
  EXPECT_EQ(Names(p), std::vector<std::string>{"sea"});
}

// The second argument picks a source palette: -1 or an index past the end gives black colours, and
// an existing index copies its colours but not its enabled flag. Each new palette has the
// collection's ColorCount colours.
TEST_F(PalettesTest, AddCopiesColoursOnlyFromAnExistingPalette) {
  TPaintPalettes p(3);
  TPaintPalette& first = p.Add("First", -1);
  first.SetColorList({0x0000FF, 0x00FF00, 0xFF0000});
  first.SetEnabled(true);
  const TPaintPalette& copy = p.Add("Copy", 0);
  EXPECT_EQ(copy.ColorList(), first.ColorList());
  EXPECT_FALSE(copy.Enabled());
  const TPaintPalette& black = p.Add("Black", p.Count());
  EXPECT_EQ(black.ColorList(), std::vector<TColor>(3, 0));
  EXPECT_EQ(black.Count(), p.ColorCount());
}

// Renaming a palette to its own name in other letter case is allowed, but the name of another
// palette is refused even in other case.
TEST_F(PalettesTest, RenameAcceptsOwnNameInOtherCaseAndRefusesAnother) {
  TPaintPalettes p(2);
  p.Add("Sea", -1);
  p.Add("Sunset", -1);
  p.SetNames(0, "SEA");
  EXPECT_EQ(p.Names(0), "SEA");
  EXPECT_THROW(p.SetNames(0, "sunset"), EAbort);
  EXPECT_EQ(shown_, std::vector<std::string>{"Palette \"sunset\" already exists!"});
  EXPECT_EQ(Names(p), (std::vector<std::string>{"SEA", "Sunset"}));
}

TEST_F(PalettesTest, DeleteExchangeAndClearKeepNamesWithTheirPalettes) {
  TPaintPalettes p(1);
  for (const char* name : {"A", "B", "C"})
    p.Add(name, -1).Colors(0) = name[0];
  p.Exchange(0, 2);
  EXPECT_EQ(Names(p), (std::vector<std::string>{"C", "B", "A"}));
  EXPECT_EQ(p.Items(0).Colors(0), TColor{'C'});
  p.Delete(1);
  EXPECT_EQ(Names(p), (std::vector<std::string>{"C", "A"}));
  EXPECT_EQ(p.Items(1).Colors(0), TColor{'A'});
  EXPECT_EQ(p.IndexOf("a"), 1);
  p.Clear();
  EXPECT_EQ(p.Count(), 0);
  EXPECT_EQ(p.IndexOf("A"), -1);
}

// Names become settings keys and file names: nothing that could leave the palettes folder or
// change how the settings file reads.
TEST_F(PalettesTest, RefusesNamesThatCannotBeFileNamesOrKeys) {
  // Each entry breaks a rule: empty, a path separator or "..", a key or section character, a
  // control character or NUL, a space at either end, or 201 characters.
  const std::vector<std::string> bad = {
      "",     "../../etc/x", "a/b",   "a\\b",     "..",
      "a..b", "Sea=1",       "Tab\t", "Line\nx",  std::string("nul\0x", 5),
      " Sea", "Sea ",        "[Pal]", ";comment", std::string(201, 'a')};
  TPaintPalettes p(1);
  p.Add("Good", -1);
  for (const std::string& name : bad) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(IsValidPaletteName(name));
    EXPECT_THROW(p.Add(name, -1), EAbort);
    EXPECT_THROW(p.SetNames(0, name), EAbort);
  }
  // Each bad name shows one warning for Add and one for SetNames, and IsValidPaletteName shows
  // none. So index 2 is the Add warning for the second name.
  EXPECT_EQ(shown_.size(), 2 * bad.size());
  EXPECT_EQ(shown_[2], "Palette \"../../etc/x\" is not a valid name!");
  EXPECT_EQ(Names(p), std::vector<std::string>{"Good"});
  // A single dot inside a name, spaces inside it and non-ASCII letters are all accepted.
  for (const char* name : {"Sea", "Sky & Sun", "Zee.blau", "Ünïcode 海", "a.b"}) {
    EXPECT_TRUE(IsValidPaletteName(name)) << name;
  }
}

struct MoveCase {
  const char* name;
  int from;
  int to;
  const char* expected;
};

class MoveColorTest : public ::testing::TestWithParam<MoveCase> {};

// MoveColor takes out the colour at from and inserts it at to, so colours between them shift by
// one. For example, 1 to 4 turns ABCDEF into ACDEBF.
TEST_P(MoveColorTest, ShiftsTheColoursBetween) {
  const MoveCase& c = GetParam();
  TPaintPalette pal(6);
  for (int i = 0; i < 6; ++i)
    pal.Colors(i) = static_cast<TColor>('A' + i);
  pal.MoveColor(c.from, c.to);
  std::string got;
  for (TColor col : pal.ColorList())
    got += static_cast<char>(col);
  EXPECT_EQ(got, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MoveColorTest,
    ::testing::Values(MoveCase{"Forward", 1, 4, "ACDEBF"}, MoveCase{"Backward", 4, 1, "AEBCDF"},
                      MoveCase{"Same", 3, 3, "ABCDEF"}, MoveCase{"FirstToLast", 0, 5, "BCDEFA"},
                      MoveCase{"LastToFirst", 5, 0, "FABCDE"}),
    [](const ::testing::TestParamInfo<MoveCase>& row) { return std::string(row.param.name); });

// Assign copies only as many colours as the target holds (4 of 5) and leaves its enabled flag as
// it was. A shorter SetColorList keeps the palette's count and fills the rest with black.
TEST(PaletteTest, NewPaletteIsBlackAndNotEnabledAndAssignCopiesColoursOnly) {
  TPaintPalette a(4);
  EXPECT_EQ(a.ColorList(), std::vector<TColor>(4, 0));
  EXPECT_FALSE(a.Enabled());
  TPaintPalette b(5);
  b.SetColorList({1, 2, 3, 4, 5});
  b.SetEnabled(true);
  a.Assign(b);
  EXPECT_EQ(a.ColorList(), (std::vector<TColor>{1, 2, 3, 4}));
  EXPECT_FALSE(a.Enabled());
  b.SetColorList({9});
  EXPECT_EQ(b.ColorList(), (std::vector<TColor>{9, 0, 0, 0, 0}));
}

}  // namespace
}  // namespace hue
