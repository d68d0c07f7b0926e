/*
 * Checks how names for saved pictures and stay-colored files are picked inside the save folder.
 * The table rows drive NumberedSaveName through an existence predicate built from SaveFileName's
 * output for the taken numbers, so they need no disk. The folder fixture then runs the disk lookup
 * and WriteNumberedSave for real, including two threads writing at once. StayColoredNames is
 * expected to give empty paths for entries that would point anywhere but a plain file in the
 * folder.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <thread>

#include "TempDir.h"
#include "imaging/ErrorReport.h"
#include "pages/SaveNames.h"

namespace hue {
namespace {

namespace fs = std::filesystem;

// Saved pictures: the first number whose file is missing, three digits at least.
struct NumberedCase {
  const char* Name;
  // Turned into paths with SaveFileName in the test body, so a number counts as taken only if its
  // spelling matches the one NumberedSaveName asks about.
  std::set<int> Taken;  // numbers whose file exists
  const char* Ext;
  const char* Expected;
};

class NumberedSaveNameTest : public ::testing::TestWithParam<NumberedCase> {};

TEST_P(NumberedSaveNameTest, TakesFirstFreeNumber) {
  const NumberedCase& c = GetParam();
  std::set<std::string> files;
  for (int n : c.Taken)
    files.insert(SaveFileName("/save/", "dog", n, c.Ext).string());
  // Stands in for the file system: the free number is the first candidate for which this returns
  // false.
  const auto exists = [&](const fs::path& p) { return files.count(p.string()) > 0; };
  EXPECT_EQ(NumberedSaveName("/save/", "dog", c.Ext, exists), fs::path(c.Expected));
}

// Inclusive at both ends, so Range(1, 41) holds 41 numbers and the first free one is 42, written
// as 042.
std::set<int> Range(int from, int to) {
  std::set<int> s;
  for (int n = from; n <= to; ++n)
    s.insert(n);
  return s;
}

// The free number is the lowest missing one, not one past the highest: with {2, 3} taken the
// result is 001. With 1 to 999 taken it becomes 1000, so three digits is a minimum width.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberedSaveNameTest,
    ::testing::Values(NumberedCase{"EmptyFolder", {}, ".gif", "/save/dog.001.gif"},
                      NumberedCase{"SecondSave", {1}, ".gif", "/save/dog.002.gif"},
                      NumberedCase{"FreedNumberReused", {2, 3}, ".gif", "/save/dog.001.gif"},
                      NumberedCase{"GapInTheMiddle", {1, 2, 4}, ".bmp", "/save/dog.003.bmp"},
                      NumberedCase{"TwoDigits", Range(1, 41), ".gif", "/save/dog.042.gif"},
                      NumberedCase{"FourDigitsAfter999", Range(1, 999), ".gif",
                                   "/save/dog.1000.gif"}),
    [](const auto& row) { return std::string(row.param.Name); });

// Only the exact path counts, so dog.001.gif existing leaves 001 free for a .bmp save.
TEST(NumberedSaveName, OtherExtensionDoesNotTakeTheNumber) {
  const auto exists = [](const fs::path& p) { return p == fs::path("/save/dog.001.gif"); };
  EXPECT_EQ(NumberedSaveName("/save/", "dog", ".bmp", exists), fs::path("/save/dog.001.bmp"));
}

// The predicate answers yes to every path. The search is expected to stop with EHueError after
// exactly kMaxSaveNumber questions.
TEST(NumberedSaveName, EndsWhenEveryNumberIsTaken) {
  int asked = 0;
  const auto exists = [&](const fs::path&) { return ++asked > 0; };
  EXPECT_THROW(NumberedSaveName("/save/", "dog", ".gif", exists), EHueError);
  EXPECT_EQ(asked, kMaxSaveNumber);
}

// Each base is empty, a dot name or holds a separator. The base is streamed into the message so a
// failing row names itself.
TEST(NumberedSaveName, RefusesBaseNamesThatLeaveTheFolder) {
  const auto none = [](const fs::path&) { return false; };
  for (const char* base : {"", ".", "..", "../dog", "a/dog", "/etc/dog"})
    EXPECT_THROW(NumberedSaveName("/save/", base, ".gif", none), EHueError) << base;
}

class NumberedSaveFolderTest : public testing::TempDirTest {};

TEST_F(NumberedSaveFolderTest, LooksAtTheFilesOnDisk) {
  const std::string save = dir_.string() + "/";
  Put(dir_ / "dog.001.gif", "x");
  Put(dir_ / "dog.002.gif", "x");
  EXPECT_EQ(NumberedSaveName(save, "dog", ".gif"), dir_ / "dog.003.gif");
  fs::remove(dir_ / "dog.001.gif");
  EXPECT_EQ(NumberedSaveName(save, "dog", ".gif"), dir_ / "dog.001.gif");
}

// Two programs saving the same page at the same moment: every picture gets its own number and
// keeps its own bytes; a number taken meanwhile is never replaced.
TEST_F(NumberedSaveFolderTest, TwoWritersNeverShareANumber) {
  // Each thread writes 80 pictures of 64 bytes that all equal its tag letter. A short file fails
  // the size check, and a picture lost to the other thread lowers its writer's count below kEach.
  constexpr int kEach = 80;
  const std::string folder = dir_.string() + "/";
  auto save = [&](char who) {
    for (int i = 0; i < kEach; ++i)
      WriteNumberedSave(folder, "dog", ".gif", std::vector<std::uint8_t>(64, std::uint8_t(who)));
  };
  std::thread a(save, 'a'), b(save, 'b');
  a.join();
  b.join();
  std::map<char, int> count;
  for (const auto& f : fs::directory_iterator(dir_)) {
    const std::string bytes = Get(f.path());
    ASSERT_EQ(bytes.size(), 64u) << f.path();
    ++count[bytes[0]];
  }
  EXPECT_EQ(count['a'], kEach);
  EXPECT_EQ(count['b'], kEach);
}

// The hand-made file stands for a number taken by another program: the write has to move on to 002
// and leave "first" untouched.
TEST_F(NumberedSaveFolderTest, AClashTakesTheNextNumber) {
  const std::string folder = dir_.string() + "/";
  Put(dir_ / "dog.001.gif", "first");
  EXPECT_EQ(WriteNumberedSave(folder, "dog", ".gif", {'x'}), dir_ / "dog.002.gif");
  EXPECT_EQ(Get(dir_ / "dog.001.gif"), "first");
  EXPECT_EQ(Get(dir_ / "dog.002.gif"), "x");
}

// Stay-colored files: paint and outline file of a catalog entry, or none for an entry that
// would lead outside the save folder.
struct StayCase {
  const char* Name;
  const char* Entry;
  // An empty string becomes an empty path, which is what a refused entry should yield.
  const char* Paint;  // "" for none
  const char* Outline;
};

class StayColoredNamesTest : public ::testing::TestWithParam<StayCase> {};

TEST_P(StayColoredNamesTest, Names) {
  const StayCase& c = GetParam();
  // Rows show the extension is dropped in any letter case (Cat.WBX gives Cat.gif) and only the
  // last dot part goes (my.dog.wbx keeps my.dog). A separator, a parent step, an absolute path, a
  // backslash or nothing gives two empty paths.
  const auto [paint, outline] = StayColoredNames("/save/", c.Entry);
  EXPECT_EQ(paint, fs::path(c.Paint));
  EXPECT_EQ(outline, fs::path(c.Outline));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StayColoredNamesTest,
    ::testing::Values(
        StayCase{"Plain", "dog.wbx", "/save/dog.gif", "/save/dog.Mask.gif"},
        StayCase{"UpperCaseExtension", "Cat.WBX", "/save/Cat.gif", "/save/Cat.Mask.gif"},
        StayCase{"DotsInName", "my.dog.wbx", "/save/my.dog.gif", "/save/my.dog.Mask.gif"},
        StayCase{"NoExtension", "dog", "/save/dog.gif", "/save/dog.Mask.gif"},
        StayCase{"ParentFolder", "../x.wbx", "", ""}, StayCase{"Absolute", "/etc/x.wbx", "", ""},
        StayCase{"ClimbingOut", "a/../../x.wbx", "", ""}, StayCase{"SubFolder", "a/x.wbx", "", ""},
        StayCase{"Backslash", "..\\x.wbx", "", ""}, StayCase{"DotDot", "..", "", ""},
        StayCase{"Empty", "", "", ""}),
    [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
}  // namespace hue
