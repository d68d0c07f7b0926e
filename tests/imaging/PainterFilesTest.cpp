// The canvas's pictures in and out of files.
#include <gtest/gtest.h>

#include <filesystem>

#include "PainterTestUtil.h"
#include "TempDir.h"
#include "imaging/ErrorReport.h"

namespace hue {
namespace {
namespace fs = std::filesystem;

using testgrid::Make32;
using testgrid::SameGrid;
using testpainter::LoadPage;
using testpainter::Outline;
using testpainter::Paint;

class PainterFilesTest : public testing::TempDirTest {
 protected:
  // Every test starts from a 5 x 3 page with a vertical line in column 2. Red is filled on the
  // left of it and green on the right, read back as 'r' and 'g'.
  void SetUp() override {
    TempDirTest::SetUp();
    // A coloured page: a line, red and green paint.
    LoadPage(painter_, {"..#..", "..#..", "..#.."});
    painter_.SetPaintColor(0x0000FF);
    painter_.FillAt({0, 0});
    painter_.SetPaintColor(0x00FF00);
    painter_.FillAt({4, 0});
  }
  TPainter painter_;
};

TEST_F(PainterFilesTest, BothLayersRoundTripByExtensionInAnyLetterCase) {
  // The names include subfolders that saving must create, and extensions in mixed letter case.
  for (const char* name : {"a/page.bmp", "b/c/page.GIF", "page.Bmp", "page.gif"}) {
    SCOPED_TRACE(name);
    const fs::path outline = dir_ / (std::string("outline-") + name);
    const fs::path paint = dir_ / name;
    painter_.SaveToFile(outline, true);
    painter_.SaveToFile(paint, false);
    // Restoring a page: the outline first, then the paint layer.
    TPainter restored;
    restored.LoadFromFile(outline, true);
    restored.LoadFromFile(paint, false);
    EXPECT_TRUE(SameGrid(Outline(restored), {"..#..", "..#..", "..#.."}));
    EXPECT_TRUE(SameGrid(Paint(restored), {"rr#gg", "rr#gg", "rr#gg"}));
  }
}

TEST_F(PainterFilesTest, OtherExtensionsWriteNothing) {
  for (const char* name : {"page.png", "page.jpg", "page"}) {
    // An unsupported or missing extension is not an error, but no file is written.
    painter_.SaveToFile(dir_ / name, false);
    EXPECT_FALSE(fs::exists(dir_ / name)) << name;
  }
}

TEST_F(PainterFilesTest, AFailedLoadLeavesTheLayersAlone) {
  EXPECT_THROW(painter_.LoadFromFile(dir_ / "missing.gif", true), EHueError);
  // The folder is created first, so the .png load fails on its extension and not on a missing
  // folder.
  fs::create_directories(dir_);
  EXPECT_THROW(painter_.LoadFromFile(dir_ / "x.png", true), EHueError);
  EXPECT_TRUE(SameGrid(Paint(painter_), {"rr#gg", "rr#gg", "rr#gg"}));
}

TEST_F(PainterFilesTest, SavingWhereNoFolderCanBeMadeIsAnError) {
  fs::create_directories(dir_);
  const fs::path file = dir_ / "file";
  painter_.SaveToFile(dir_ / "plain.bmp", false);
  // A plain file stands where the folder would have to be, so the save cannot create the folder
  // and must throw.
  fs::rename(dir_ / "plain.bmp", file);
  EXPECT_THROW(painter_.SaveToFile(file / "page.bmp", false), EHueError);
}

TEST_F(PainterFilesTest, AssignedGifTransparencyIsPaper) {
  TGifPicture g;
  g.Width = 2;
  g.Height = 1;
  g.BitsPerPixel = 1;
  g.Palette = {0x000000, 0x0000FF};
  g.Indices = {0, 1};
  // The transparent index points at blue, yet it loads as white paper.
  g.TransparentIndex = 1;
  painter_.AssignPicture(g, true);
  EXPECT_TRUE(SameGrid(Outline(painter_), {"#."}));
  EXPECT_EQ(painter_.OutlinePicture().Pixel(1, 0), 0xFFFFFFu);
}

}  // namespace
}  // namespace hue
