// The gallery helper's rules that need no picture: thumbnail sizes, target names, the file list
// and the HTML files.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "imaging/ErrorReport.h"
#include "pages/GalleryJob.h"

namespace hue {
namespace {
namespace fs = std::filesystem;

// Source size, box, and expected thumbnail size.
struct SizeCase {
  const char* name;
  int sw, sh, boxW, boxH;
  TThumbSize expected;
};

class ThumbnailSizeTest : public ::testing::TestWithParam<SizeCase> {};

// The picture is scaled to fit inside the box with its proportions kept, enlarging small pictures
// too.
TEST_P(ThumbnailSizeTest, FitsTheBox) {
  const SizeCase& c = GetParam();
  EXPECT_EQ(ThumbnailSize(c.sw, c.sh, c.boxW, c.boxH), c.expected)
      << c.sw << "x" << c.sh << " in " << c.boxW << "x" << c.boxH;
}

// Landscape: 300x200 at 0.4x gives 120x80. RoundsDown: 100 x 120 / 333 = 36.04 gives 36.
// HalfToEvenDown: 4x1 at 2.5x gives height 2.5, which rounds to 2. ZeroSideBecomesOne: 4000x1
// would give 0.03 high and becomes 1.
INSTANTIATE_TEST_SUITE_P(
    Gallery, ThumbnailSizeTest,
    ::testing::Values(SizeCase{"Landscape", 300, 200, 120, 120, {120, 80}},
                      SizeCase{"Portrait", 200, 300, 120, 120, {80, 120}},
                      SizeCase{"SquareInWideBox", 500, 500, 100, 50, {50, 50}},
                      SizeCase{"RoundsDown", 333, 100, 120, 120, {120, 36}},
                      // 2.5 and 1.5 exactly: halves go to the even neighbour.
                      SizeCase{"HalfToEvenDown", 4, 1, 10, 10, {10, 2}},
                      SizeCase{"HalfToEvenUp", 4, 3, 2, 2, {2, 2}},
                      SizeCase{"ZeroSideBecomesOne", 4000, 1, 120, 120, {120, 1}},
                      SizeCase{"EnlargesSmallPicture", 50, 30, 120, 120, {120, 72}},
                      SizeCase{"LargestBoxAndPicture", 16384, 4096, 4000, 4000, {4000, 1000}},
                      SizeCase{"OnePixelBox", 640, 480, 1, 1, {1, 1}}),
    [](const auto& row) { return std::string(row.param.name); });

// Only the part from the last dot is replaced, and the new endings are always lower case ".tn.gif"
// and ".html". A folder with or without a trailing slash gives the same path.
TEST(GalleryNames, ExtensionReplacedFromTheLastDot) {
  const struct {
    const char* name;
    const char* thumb;
    const char* html;
  } cases[] = {
      {"cat.gif", "cat.tn.gif", "cat.html"},
      {"cat.tn.gif", "cat.tn.tn.gif", "cat.tn.html"},
      {"CAT.GIF", "CAT.tn.gif", "CAT.html"},
      {"my.holiday pics.Gif", "my.holiday pics.tn.gif", "my.holiday pics.html"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ThumbnailName("/pics", c.name), fs::path("/pics") / c.thumb) << c.name;
    EXPECT_EQ(HtmlName("/pics/", c.name), fs::path("/pics") / c.html) << c.name;
  }
}

class GalleryFolderTest : public testing::TempDirTest {
 protected:
  void Touch(const std::string& name, const std::string& text = {}) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  std::string Read(const std::string& name) {
    std::ifstream f(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
};

// Names ending in .gif in any case are listed. Left out are dot files, names ending in .tn.gif in
// any case, folders and dangling links; "tn.gif" stays because it lacks the ".tn.gif" ending. A
// link to an existing file counts, and sorting ignores case.
TEST_F(GalleryFolderTest, ListsGifFilesInAnyLetterCaseSortedWithoutCase) {
  for (const char* n : {"zebra.gif", "B.GIF", "a.Gif", "notes.txt", ".hidden.gif", "gif", "c.gifx",
                        "zebra.tn.gif", "B.TN.GIF", "tn.gif"})
    Touch(n);
  fs::create_directory(dir_ / "folder.gif");
  fs::create_symlink(dir_ / "zebra.gif", dir_ / "link.gif");
  fs::create_symlink(dir_ / "gone", dir_ / "dangling.gif");
  EXPECT_EQ(ListGifFiles(dir_),
            (std::vector<std::string>{"a.Gif", "B.GIF", "link.gif", "tn.gif", "zebra.gif"}));
}

// A missing folder raises EHueError whose message contains the folder's name.
TEST_F(GalleryFolderTest, ListOfMissingFolderNamesIt) {
  try {
    ListGifFiles(dir_ / "nowhere");
    FAIL() << "no error";
  } catch (const EHueError& e) {
    EXPECT_NE(std::string(e.what()).find("nowhere"), std::string::npos) << e.what();
  }
}

// MakeHtml returns true only when it creates a new, empty file. Any existing name, including a
// dangling link, returns false, and nothing is written through the link.
TEST_F(GalleryFolderTest, HtmlFileIsEmptyAndNeverOverwritten) {
  Touch("cat.gif", "GIF89a");
  Touch("dog.gif", "GIF89a");
  Touch("dog.html", "<p>kept</p>");
  fs::create_symlink(dir_ / "elsewhere.html", dir_ / "bird.html");

  EXPECT_TRUE(MakeHtml(dir_, "cat.gif"));
  EXPECT_TRUE(fs::exists(dir_ / "cat.html"));
  EXPECT_EQ(fs::file_size(dir_ / "cat.html"), 0u);
  EXPECT_FALSE(MakeHtml(dir_, "cat.gif")) << "second time: nothing to do";
  EXPECT_FALSE(MakeHtml(dir_, "dog.gif"));
  EXPECT_EQ(Read("dog.html"), "<p>kept</p>");
  EXPECT_FALSE(MakeHtml(dir_, "bird.gif")) << "a dangling link is a taken name";
  EXPECT_FALSE(fs::exists(dir_ / "elsewhere.html")) << "nothing written through the link";
}

// The failure comes before anything is written, so the folder is not created either.
TEST_F(GalleryFolderTest, RunInMissingFolderWritesNothing) {
  const TGalleryOptions options{true, true, 120, 120};
  EXPECT_THROW(RunGallery(dir_ / "nowhere", {"cat.gif"}, options), EHueError);
  EXPECT_FALSE(fs::exists(dir_ / "nowhere"));
}

// Even with nothing selected, the progress callback fires once with 0, 0 and an empty name. The
// file that is not a picture is never read.
TEST_F(GalleryFolderTest, NothingSelectedWritesNothing) {
  Touch("cat.gif", "not a picture at all");
  int calls = 0;
  const TGalleryResult written = RunGallery(dir_, {}, TGalleryOptions{true, true, 120, 120},
                                            [&](int done, int total, const std::string& name) {
                                              ++calls;
                                              EXPECT_EQ(done, 0);
                                              EXPECT_EQ(total, 0);
                                              EXPECT_EQ(name, "");
                                            });
  EXPECT_EQ(written.Written(), 0);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ListGifFiles(dir_), std::vector<std::string>{"cat.gif"});
}

}  // namespace
}  // namespace hue
