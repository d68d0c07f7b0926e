// Batch import on real folders: every readable picture becomes a page (fitted, converted, gaps
// closed, titled after its file), unreadable ones are listed, cancelling stops cleanly and no
// half-written file is left.
#include <gtest/gtest.h>

#include "TempDir.h"
#include "imaging/BmpCodec.h"
#include "imaging/ErrorReport.h"
#include "imaging/GapCheck.h"
#include "imaging/ImportPicture.h"
#include "pages/BatchImport.h"
#include "pages/PageFile.h"

namespace hue {
namespace {

namespace fs = std::filesystem;

// A white picture with a black frame that has a 2-pixel opening and a wall inside.
TSurface32 FramedPicture(int w, int h) {
  // The four FillRect calls draw the frame's top, bottom, left and right sides, each 3 pixels
  // thick and set 2 pixels in from the edge.
  TSurface32 s(w, h);
  s.Fill(0xFFFFFF);
  s.FillRect({2, 2, w - 2, 5}, 0);
  s.FillRect({2, h - 5, w - 2, h - 2}, 0);
  s.FillRect({2, 2, 5, h - 2}, 0);
  s.FillRect({w - 5, 2, w - 2, h - 2}, 0);
  s.FillRect({w / 2, 5, w / 2 + 3, h - 7}, 0);  // stops 2 rows short of the bottom side
  return s;
}

class BatchImportTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // Pictures and the catalog live in separate folders, so CatalogFiles lists only what the
    // import wrote plus the seeded page.
    fs::create_directories(dir_ / "in");
    fs::create_directories(dir_ / "catalog");
  }
  void Bmp(const std::string& name, const TSurface32& s) {
    const auto bytes = EncodeBmp(s, 24);
    Put(dir_ / "in" / name, std::string(bytes.begin(), bytes.end()));
  }
  // IsImportPicture filters the listing: the test expects readme.txt to be left out and broken.png
  // to be counted.
  std::vector<fs::path> Pictures() const { return FolderPictures(dir_ / "in", IsImportPicture); }
  std::vector<std::string> CatalogFiles() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_ / "catalog"))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(BatchImportTest, MakesFittedGapFreePagesAndListsFailures) {
  Bmp("big.bmp", FramedPicture(400, 300));
  Bmp("small.BMP", FramedPicture(60, 40));
  Put(dir_ / "in" / "broken.png", "not a png");
  Put(dir_ / "in" / "readme.txt", "skip me");
  Put(dir_ / "catalog" / "small.wbx", "an existing page keeps its name");
  TBatchSettings settings;
  settings.CloseGapsUpTo = 3;
  settings.Area = {200, 200};
  std::vector<int> seen;
  const TBatchResult r = RunBatchImport(Pictures(), dir_ / "catalog", settings, LoadImportPicture,
                                        [&](int done, int total, const fs::path&) {
                                          // Three pictures are offered: big.bmp, small.BMP
                                          // (uppercase extension) and broken.png.
                                          EXPECT_EQ(total, 3);
                                          seen.push_back(done);
                                          return true;
                                        });
  // Progress reports 0 before the first picture and then the count after each one, failed ones
  // included.
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_FALSE(r.Cancelled);
  ASSERT_EQ(r.Failed.size(), 1u);
  EXPECT_EQ(r.Failed[0].Picture.filename(), "broken.png");
  EXPECT_NE(r.Failed[0].Reason.find("broken.png"), std::string::npos);
  ASSERT_EQ(r.Pages.size(), 2u);
  EXPECT_EQ(r.Pages[0].filename(), "big.wbx");
  // small.wbx already exists, so the new page takes the next free name instead of overwriting it.
  EXPECT_EQ(r.Pages[1].filename(), "small (2).wbx");
  EXPECT_EQ(Get(dir_ / "catalog" / "small.wbx"), "an existing page keeps its name");

  TWBGraphic big;
  big.LoadFromFile(r.Pages[0].string());
  EXPECT_EQ(big.Title(), "big");
  // 400 x 300 fitted into the 200 x 200 area keeps its aspect: 200 x 150.
  EXPECT_EQ(big.Width(), 200);
  EXPECT_EQ(big.Height(), 150);
  TWBGraphic small;
  small.LoadFromFile(r.Pages[1].string());
  // A picture that already fits is not enlarged.
  EXPECT_EQ(small.Width(), 60);
  // The 2-row opening below the inner wall is within CloseGapsUpTo of 3, so the saved page must
  // have no gap left up to that size.
  EXPECT_TRUE(FindGaps(OutlineOf(GifToSurface32(small.Picture())), 3).empty());
  EXPECT_EQ(CatalogFiles(), (std::vector<std::string>{"big.wbx", "small (2).wbx", "small.wbx"}));
}

TEST_F(BatchImportTest, CancelStopsBeforeTheNextPictureLeavingOnlyWholePages) {
  Bmp("a.bmp", FramedPicture(50, 40));
  Bmp("b.bmp", FramedPicture(50, 40));
  Bmp("c.bmp", FramedPicture(50, 40));
  const TBatchResult r = RunBatchImport(Pictures(), dir_ / "catalog", {}, LoadImportPicture,
                                        [](int done, int, const fs::path&) { return done < 2; });
  EXPECT_TRUE(r.Cancelled);
  ASSERT_EQ(r.Pages.size(), 2u);
  EXPECT_EQ(CatalogFiles(), (std::vector<std::string>{"a.wbx", "b.wbx"}));
}

TEST_F(BatchImportTest, PageNamesAreValidCatalogEntries) {
  // '=', ';', '[' and ']' each become '_'; a leading space and dot are dropped; a name with
  // nothing left becomes "page".
  EXPECT_EQ(FreePageName(dir_, "/x/a=b;[c].png").filename(), "a_b__c_.wbx");
  EXPECT_EQ(FreePageName(dir_, "/x/ .hidden.jpg").filename(), "hidden.wbx");
  EXPECT_EQ(FreePageName(dir_, "/x/ .png").filename(), "page.wbx");
}

}  // namespace
}  // namespace hue
