// Names and identity of the stay-colored files.
#include "pages/StayColored.h"

#include <gtest/gtest.h>

#include "ScopedEnv.h"
#include "TempDir.h"

namespace hue {
namespace {

namespace fs = std::filesystem;

// Shortened says whether StayFileStem has to change the entry to make it fit.
struct TStemCase {
  const char* Name;
  std::string Entry;
  bool Shortened;
};

class StayFileStemTest : public ::testing::TestWithParam<TStemCase> {};

TEST_P(StayFileStemTest, FitsAFileNameAndStaysUnique) {
  const TStemCase& c = GetParam();
  const std::string stem = StayFileStem(c.Entry);
  EXPECT_EQ(stem != c.Entry, c.Shortened);
  // The longest derived name and the temporary name written beside it fit 255 bytes.
  EXPECT_LE(("." + stem + ".outline.png.tmp1000000006").size(), 255u) << stem;
  if (c.Shortened) {
    std::string other = c.Entry;
    // Changing only the last byte must change the stem, so a shortened stem still depends on the
    // whole entry and not just its kept part.
    other.back() = other.back() == 'x' ? 'y' : 'x';
    EXPECT_NE(StayFileStem(other), stem);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, StayFileStemTest,
                         ::testing::Values(TStemCase{"Plain", "dog.wbx", false},
                                           TStemCase{"SavedPictureLookalike", "cat.001.wbx", false},
                                           TStemCase{"Longest", std::string(227, 'a'), false},
                                           TStemCase{"JustTooLong", std::string(228, 'a'), true},
                                           TStemCase{"NearTheLimit", std::string(250, 'a') + ".wbx",
                                                     true},
                                           TStemCase{"Utf8",
                                                     std::string(150, 'a') + std::string(60, 'x') +
                                                         std::string(40, '\xC3') + ".wbx",
                                                     true}),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(StayColoredFiles, LiveInTheStateFolderApartFromSavedPictures) {
  testing::ScopedEnv state("XDG_STATE_HOME", "/state");
  // With XDG_STATE_HOME set to /state, the folder is hueland/stay-colored beneath it.
  EXPECT_EQ(StayColoredFolder(), fs::path("/state/hueland/stay-colored"));
  const TStayFiles f = StayColoredFiles(StayColoredFolder(), "cat.001.wbx");
  // The whole entry, extension included, is followed by .paint.png, .outline.png or .page, so
  // cat.001.wbx stays apart from saved pictures.
  EXPECT_EQ(f.Paint, "/state/hueland/stay-colored/cat.001.wbx.paint.png");
  EXPECT_EQ(f.Outline, "/state/hueland/stay-colored/cat.001.wbx.outline.png");
  EXPECT_EQ(f.Identity, "/state/hueland/stay-colored/cat.001.wbx.page");
  for (const char* hostile : {"../x.wbx", "/etc/x.wbx", "a/x.wbx", "", ".."})
    EXPECT_TRUE(StayColoredFiles(StayColoredFolder(), hostile).IsEmpty()) << hostile;
  // An empty folder gives an empty set, like the hostile entries above.
  EXPECT_TRUE(StayColoredFiles({}, "dog.wbx").IsEmpty());
}

TEST(PageIdentity, TextRoundTripsAndRefusesOtherText) {
  // Size holds the byte count given. A one-letter change gives a different identity, and ToText
  // and FromText round-trip it.
  const TPageIdentity id = IdentifyBytes("page", 4);
  EXPECT_EQ(id.Size, 4u);
  EXPECT_NE(id, IdentifyBytes("paGe", 4));
  EXPECT_EQ(TPageIdentity::FromText(id.ToText()), id);
  // Empty, short or malformed text and text with an extra field all give nullopt.
  for (const char* bad : {"", "12", "x 1", "12 zz", "12 00ff extra"})
    EXPECT_FALSE(TPageIdentity::FromText(bad).has_value()) << bad;
}

class SetAsideTest : public testing::TempDirTest {};

TEST_F(SetAsideTest, MovesFilesIntoTheirOwnFolderWithoutReplacing) {
  const TStayFiles f = StayColoredFiles(dir_, "dog.wbx");
  // Both rounds put files under the same names. The second set-aside is expected to use the prefix
  // 2- instead of replacing the file from round 1.
  for (int round = 1; round <= 2; ++round) {
    Put(f.Paint, "paint" + std::to_string(round));
    Put(f.Identity, "id");
    SetStayFilesAside(f);
    EXPECT_FALSE(fs::exists(f.Paint));
    EXPECT_EQ(Get(dir_ / "set-aside" / (std::to_string(round) + "-dog.wbx.paint.png")),
              "paint" + std::to_string(round));
  }
}

}  // namespace
}  // namespace hue
