// The catalog editor's lists on a real catalog folder: ordering, missing versus unreadable page
// files, oversize pages, moving, Up and Down, AddPageByName and the list OK stores.
#include <gtest/gtest.h>

#include "TempDir.h"
#include "pages/CatalogModel.h"
#include "pages/PageFile.h"

namespace hue {
namespace {

using Strings = std::vector<std::string>;

class CatalogModelTest : public testing::TempDirTest {
 protected:
  // A page file with a title and a picture of w x h.
  void Page(const std::string& name, const std::string& title, int w = 40, int h = 30) {
    TWBGraphic page;
    // The picture's w x h is the size that Oversize compares with the area given to Load.
    page.AssignPicture(TSurface1(w, h));
    page.SetTitle(title);
    page.SaveToFile((dir_ / name).string());
  }
  void Load(const Strings& catalog, TPageArea area = {800, 600}) {
    model_.Load(dir_, catalog, area);
  }
  Strings Titles(TCatalogSide side) const {
    Strings out;
    for (const TCatalogPage& p : model_.List(side).Pages)
      out.push_back(p.Title);
    return out;
  }
  TCatalogModel model_;
};

TEST_F(CatalogModelTest, CatalogKeepsItsOrderAndAvailableSortsByTitleCapitalsFirst) {
  Page("a.wbx", "Ant");
  Page("b.wbx", "Bee");
  Page("c.wbx", "cherry");
  Page("d.wbx", "apple");
  Page("e.WBX", "Banana");
  Put(dir_ / "notes.txt", "not a page");
  // "A.WBX" matches a.wbx regardless of case, and CatalogEntries then reports the file's real
  // name.
  Load({"b.wbx", "A.WBX"});
  EXPECT_EQ(Titles(TCatalogSide::Catalog), (Strings{"Bee", "Ant"}));
  // Available holds readable pages not in the catalog, e.WBX included and notes.txt excluded,
  // sorted by title with capitals first: "Banana" before "apple".
  EXPECT_EQ(Titles(TCatalogSide::Available), (Strings{"Banana", "apple", "cherry"}));
  // The catalog list starts with its first entry current.
  EXPECT_EQ(model_.List(TCatalogSide::Catalog).Current, 0);
  EXPECT_EQ(model_.CatalogEntries(), (Strings{"b.wbx", "a.wbx"}));
}

TEST_F(CatalogModelTest, MissingFilesAreDroppedUnreadableOnesKeptAndMarked) {
  Page("a.wbx", "Ant");
  Put(dir_ / "broken.wbx", "garbage, no page");
  Put(dir_ / "loose.wbx", "garbage too");
  // gone.wbx has no file and is dropped; broken.wbx stays in its place, marked unreadable and
  // titled with its file name; an unreadable file outside the catalog is not offered.
  Load({"gone.wbx", "broken.wbx", "a.wbx"});
  const auto& cat = model_.List(TCatalogSide::Catalog).Pages;
  ASSERT_EQ(cat.size(), 2u);
  EXPECT_TRUE(cat[0].Unreadable);
  EXPECT_EQ(cat[0].Title, "broken.wbx");
  EXPECT_FALSE(cat[1].Unreadable);
  EXPECT_TRUE(model_.List(TCatalogSide::Available).Pages.empty());  // loose.wbx is left out
  EXPECT_EQ(model_.CatalogEntries(), (Strings{"broken.wbx", "a.wbx"}));
}

struct TSizeCase {
  int w, h;
  bool oversize;
  std::string text, info;
};

class CatalogSizes : public CatalogModelTest, public ::testing::WithParamInterface<TSizeCase> {};

TEST_P(CatalogSizes, OversizePagesShowTheirSize) {
  const TSizeCase& c = GetParam();
  Page("p.wbx", "Pig", c.w, c.h);
  Load({"p.wbx"}, {800, 600});
  const TCatalogPage& p = model_.List(TCatalogSide::Catalog).Pages.at(0);
  // A page is oversize when either side exceeds 800 x 600; 800 x 600 itself fits, while 601 rows
  // already counts. The info text shows the size in every case, the display text only when
  // oversize.
  EXPECT_EQ(model_.Oversize(p), c.oversize);
  EXPECT_EQ(model_.DisplayText(p), c.text);
  EXPECT_EQ(model_.InfoText(TCatalogSide::Catalog), c.info);
  EXPECT_EQ(model_.InfoText(TCatalogSide::Available), "");
}

INSTANTIATE_TEST_SUITE_P(
    Area800x600, CatalogSizes,
    ::testing::Values(TSizeCase{900, 500, true, "Pig (900 x 500)", "p.wbx (900 x 500)"},
                      TSizeCase{800, 600, false, "Pig", "p.wbx (800 x 600)"},
                      TSizeCase{700, 601, true, "Pig (700 x 601)", "p.wbx (700 x 601)"}));

TEST_F(CatalogModelTest, MovingSelectedKeepsTheirOrderAtTheCurrentPlace) {
  for (char c : std::string("abcdefg"))
    Page(std::string(1, c) + ".wbx", std::string("T") + c);
  Load({"f.wbx", "g.wbx"});  // available: Ta .. Te
  // In the sorted Available list Ta..Te, indexes 2 and 4 are Tc and Te.
  model_.SetSelected(TCatalogSide::Available, 2, true);
  model_.SetSelected(TCatalogSide::Available, 4, true);
  model_.MoveSelected(TCatalogSide::Available, TCatalogSide::Catalog);
  // Moved pages go in at the target's current place (index 0) in their original order, ahead of Tf
  // and Tg.
  EXPECT_EQ(Titles(TCatalogSide::Catalog), (Strings{"Tc", "Te", "Tf", "Tg"}));
  EXPECT_EQ(Titles(TCatalogSide::Available), (Strings{"Ta", "Tb", "Td"}));
  EXPECT_EQ(model_.List(TCatalogSide::Catalog).Current, 0);
  // Available keeps index 2, which now holds Td, the entry after the first one removed.
  EXPECT_EQ(model_.List(TCatalogSide::Available).Current, 2);
  // Without a selection nothing moves.
  model_.MoveSelected(TCatalogSide::Catalog, TCatalogSide::Available);
  EXPECT_EQ(Titles(TCatalogSide::Catalog).size(), 4u);
}

TEST_F(CatalogModelTest, UpAndDownStopAtTheEnds) {
  Page("a.wbx", "A");
  Page("b.wbx", "B");
  Load({"a.wbx", "b.wbx"});
  // The current entry is the first, so it cannot go up; MoveDown swaps it with b and stays on it.
  EXPECT_FALSE(model_.MoveUp());
  EXPECT_TRUE(model_.MoveDown());
  EXPECT_EQ(model_.CatalogEntries(), (Strings{"b.wbx", "a.wbx"}));
  // The current entry moved along and is now last, so Down fails and Up brings it back.
  EXPECT_FALSE(model_.MoveDown());
  EXPECT_TRUE(model_.MoveUp());
  EXPECT_EQ(model_.CatalogEntries(), (Strings{"a.wbx", "b.wbx"}));
}

TEST_F(CatalogModelTest, AddPageByNamePutsTheSavedPageOnTop) {
  Page("a.wbx", "A");
  Page("new.wbx", "New");
  Load({"a.wbx"});
  // The path is matched to the folder regardless of case and stored under the file's real name,
  // added at the top of the catalog.
  EXPECT_TRUE(model_.AddPageByName((dir_ / "NEW.wbx").string()));
  EXPECT_EQ(model_.CatalogEntries(), (Strings{"new.wbx", "a.wbx"}));
  // Already in the catalog, or not in the folder: nothing changes.
  EXPECT_FALSE(model_.AddPageByName((dir_ / "a.wbx").string()));
  EXPECT_FALSE(model_.AddPageByName("/elsewhere/new.wbx"));
  EXPECT_EQ(model_.CatalogEntries(), (Strings{"new.wbx", "a.wbx"}));
}

TEST_F(CatalogModelTest, EmptyOrMissingFolderGivesEmptyLists) {
  // With no folder, every catalog file is missing, so the list is empty and Current is -1.
  model_.Load(dir_ / "nowhere", {"a.wbx"}, {800, 600});
  EXPECT_TRUE(model_.CatalogEntries().empty());
  EXPECT_EQ(model_.List(TCatalogSide::Catalog).Current, -1);
  EXPECT_FALSE(model_.MoveDown());
}

}  // namespace
}  // namespace hue
