// The catalog walk of the coloring window: wrapping, dropping missing pages, passing over
// damaged ones, and a catalog folder that cannot be reached.
#include "pages/CatalogWalk.h"

#include <gtest/gtest.h>

#include <sstream>

#include "TempDir.h"

namespace hue {
namespace {

// A catalog written as words: "a" is a good page, "b-" a missing page file, "c!" a damaged page;
// "*" as the whole catalog folder state stands for a folder that cannot be reached.
struct TWalkCase {
  const char* Name;
  const char* Catalog;
  int Index;
  int Step;
  bool FolderGone;
  const char* Shown;    // the entry shown, "" for none
  const char* Rest;     // the catalog after the walk
  const char* Missing;  // dropped entries, in the order met
  const char* Broken;   // passed-over entries, in the order met
  int Tries;            // how many entries were tried
};

std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> out;
  for (std::string w; in >> w;)
    out.push_back(w);
  return out;
}

std::string Join(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& w : v)
    s += (s.empty() ? "" : " ") + w;
  return s;
}

class WalkCatalogTest : public ::testing::TestWithParam<TWalkCase> {};

TEST_P(WalkCatalogTest, ShowsPrunesAndWraps) {
  const TWalkCase& c = GetParam();
  std::vector<std::string> catalog = Words(c.Catalog);
  int tries = 0;
  const TCatalogWalk walk =
      WalkCatalog(catalog, c.Index, c.Step, [&](const std::string& entry, int index) {
        EXPECT_EQ(catalog.at(index), entry);
        ++tries;
        if (c.FolderGone) return TPageOutcome::poFolderMissing;
        if (entry.back() == '-') return TPageOutcome::poMissing;
        if (entry.back() == '!') return TPageOutcome::poBroken;
        return TPageOutcome::poShown;
      });
  EXPECT_EQ(walk.Shown ? catalog.at(walk.Index) : std::string(), c.Shown);
  EXPECT_EQ(walk.Shown, *c.Shown != 0);
  EXPECT_EQ(Join(catalog), c.Rest);
  EXPECT_EQ(Join(walk.Missing), c.Missing);
  EXPECT_EQ(Join(walk.Broken), c.Broken);
  EXPECT_EQ(walk.FolderMissing, c.FolderGone);
  EXPECT_EQ(tries, c.Tries);
  if (catalog.empty())
    EXPECT_EQ(walk.Index, -1);
  else
    EXPECT_LT(walk.Index, static_cast<int>(catalog.size()));
}

const TWalkCase kWalkCases[] = {
    {"Empty", "", 0, 1, false, "", "", "", "", 0},
    {"PlainPage", "a b c", 1, 1, false, "b", "a b c", "", "", 1},
    {"PastTheEndWrapsToFirst", "a b c", 3, 1, false, "a", "a b c", "", "", 1},
    {"BeforeTheFirstWrapsToLast", "a b c", -1, -1, false, "c", "a b c", "", "", 1},
    {"MissingTakesNextPlace", "a b- c", 1, 1, false, "c", "a c", "b-", "", 2},
    {"MissingLastGivesNewLast", "a b c-", 2, 1, false, "b", "a b", "c-", "", 2},
    {"MissingLastPageUp", "a b c-", -1, -1, false, "b", "a b", "c-", "", 2},
    {"RunOfMissingOneWalk", "a b- c- d- e", 1, 1, false, "e", "a e", "b- c- d-", "", 4},
    {"AllMissingEmpties", "a- b- c-", 0, 1, false, "", "", "a- b- c-", "", 3},
    {"BrokenPassedForward", "a b! c", 1, 1, false, "c", "a b! c", "", "b!", 2},
    {"BrokenPassedBackward", "a b! c", 1, -1, false, "a", "a b! c", "", "b!", 2},
    {"BrokenWrapsAround", "a b c!", 2, 1, false, "a", "a b c!", "", "c!", 2},
    {"AllBrokenStops", "a! b! c!", 0, 1, false, "", "a! b! c!", "", "a! b! c!", 3},
    {"BrokenAndMissing", "a! b-", 0, 1, false, "", "a!", "b-", "a!", 2},
    {"FolderGoneDropsNothing", "a b c", 1, 1, true, "", "a b c", "", "", 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, WalkCatalogTest, ::testing::ValuesIn(kWalkCases),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(WalkCatalogLong, ThousandsOfMissingPagesNeedNoDepth) {
  std::vector<std::string> catalog(20000, "gone.wbx");
  catalog.push_back("here.wbx");
  const TCatalogWalk walk = WalkCatalog(catalog, 0, 1, [](const std::string& e, int) {
    return e == "here.wbx" ? TPageOutcome::poShown : TPageOutcome::poMissing;
  });
  ASSERT_TRUE(walk.Shown);
  EXPECT_EQ(catalog, std::vector<std::string>{"here.wbx"});
  EXPECT_EQ(walk.Missing.size(), 20000u);
}

class CheckPageFileTest : public testing::TempDirTest {};

TEST_F(CheckPageFileTest, FolderMissingIsNotPageMissing) {
  Put(dir_ / "pages" / "a.wbx", "x");
  EXPECT_EQ(CheckPageFile(dir_ / "pages", "a.wbx"), TPageOutcome::poShown);
  EXPECT_EQ(CheckPageFile(dir_ / "pages", "b.wbx"), TPageOutcome::poMissing);
  EXPECT_EQ(CheckPageFile(dir_ / "pages", "../pages/a.wbx"), TPageOutcome::poMissing);
  EXPECT_EQ(CheckPageFile(dir_ / "gone", "a.wbx"), TPageOutcome::poFolderMissing);
  EXPECT_EQ(CheckPageFile(dir_ / "pages" / "a.wbx", "a.wbx"), TPageOutcome::poFolderMissing);
  EXPECT_EQ(CheckPageFile({}, "a.wbx"), TPageOutcome::poFolderMissing);
}

}  // namespace
}  // namespace hue
