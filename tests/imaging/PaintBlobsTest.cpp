/*
 * Tests a model that tints a grey template inside rectangular blobs, one colour per blob, then
 * reports what to draw, composes pixels, hit-tests clicks and loads templates from GIF files. Each
 * model is built in a fixed order: palette size first, then the template, then the blob
 * rectangles, and only then the colours. Expected pixels are worked values from the colour (200,
 * 100, 0), where grey 128 gives (201, 102, 2) and grey 64 halves each channel. File tests capture
 * warnings through the error hook and check that a failed load leaves the model unchanged.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BlobTemplate.h"
#include "TempDir.h"
#include "imaging/ColorModel.h"
#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"
#include "imaging/GifCodec.h"
#include "imaging/PaintBlobsModel.h"

namespace hue {
namespace {

namespace fs = std::filesystem;
using testblobs::MakeTemplate;
using testblobs::Rgb;

// One row of greys under a single blob covering the whole template.
const std::vector<std::string> kGreyRow = {"0478CF"};

// Two blobs side by side (columns 0-2 and 3-5) on a transparent frame.
const std::vector<std::string> kTwoBlobs = {
    "......",
    ".88.8.",
    ".48.F.",
    "......",
};

// The palette size must be set before the rectangles, because SetBlobRect ignores an index the
// palette does not have yet, as the guard test further down shows.
TPaintBlobsModel ModelWith(const std::vector<std::string>& rows, std::vector<TRect> rects) {
  TPaintBlobsModel m;
  m.SetPaletteSize(static_cast<int>(rects.size()));
  m.AssignTemplate(MakeTemplate(rows));
  for (size_t i = 0; i < rects.size(); ++i)
    m.SetBlobRect(static_cast<int>(i), rects[i]);
  return m;
}

// The blob pixels as rows of colours.
std::vector<std::vector<TColor>> Pixels(const TPaintBlobsModel& m) {
  // Collects BlobPixel row by row into a Height x Width table, so two models can be compared with
  // one EXPECT_EQ and a readable failure.
  std::vector<std::vector<TColor>> rows(m.TemplateHeight());
  for (int y = 0; y < m.TemplateHeight(); ++y)
    for (int x = 0; x < m.TemplateWidth(); ++x)
      rows[y].push_back(m.BlobPixel(x, y));
  return rows;
}

// ---- Tinting ----

struct TintCase {
  const char* name;
  // A template digit, read as one grey level by MakeTemplate.
  char grey;
  TColor expected;
};

class TintTest : public ::testing::TestWithParam<TintCase> {};

TEST_P(TintTest, TemplateGreyTurnsIntoShadeOrHighlightOfTheColour) {
  const TintCase& c = GetParam();
  // A one-pixel template with a single blob covering it, so BlobPixel(0, 0) is exactly the tint of
  // that one grey.
  TPaintBlobsModel m = ModelWith({std::string(1, c.grey)}, {{0, 0, 1, 1}});
  m.SetBlobColor(0, Rgb(200, 100, 0));
  EXPECT_EQ(m.BlobPixel(0, 0), c.expected);
}

// 127 and 128 fall on either side of the middle: 128 gives slightly more than the colour (201,
// 102, 2), 127 slightly less (198, 99, 0). 64 halves it to (100, 50, 0), and 192 moves it halfway
// towards white (228, 179, 130).
INSTANTIATE_TEST_SUITE_P(RedDominantColour, TintTest,
                         ::testing::Values(TintCase{"Grey128", '8', Rgb(201, 102, 2)},
                                           TintCase{"Grey127", '7', Rgb(198, 99, 0)},
                                           TintCase{"Grey64", '4', Rgb(100, 50, 0)},
                                           TintCase{"Grey192", 'C', Rgb(228, 179, 130)},
                                           TintCase{"Grey255IsWhite", 'F', Rgb(255, 255, 255)},
                                           TintCase{"Grey0IsBlack", '0', Rgb(0, 0, 0)}),
                         [](const auto& row) { return std::string(row.param.name); });

// Four colourings that end on the first colour must match a single colouring. This holds only if
// each tint starts from the template grey and not from the previous tint.
TEST(PaintBlobsTest, RecolouringReadsTheTemplateSoNothingDrifts) {
  TPaintBlobsModel fresh = ModelWith(kGreyRow, {{0, 0, 6, 1}});
  fresh.SetBlobColor(0, Rgb(200, 100, 0));
  const auto once = Pixels(fresh);

  TPaintBlobsModel m = ModelWith(kGreyRow, {{0, 0, 6, 1}});
  for (TColor c : {Rgb(200, 100, 0), Rgb(10, 250, 90), Rgb(0, 0, 255), Rgb(200, 100, 0)})
    m.SetBlobColor(0, c);
  EXPECT_EQ(Pixels(m), once);
}

TEST(PaintBlobsTest, TintsOnlyInsideTheRectangleRightAndBottomEdgesOutside) {
  // The rectangle {1, 0, 2, 2} covers only column 1 of rows 0 and 1. Black over grey 128 gives (2,
  // 2, 2), and every other pixel keeps the template's 128.
  TPaintBlobsModel m = ModelWith({"888", "888", "888"}, {{1, 0, 2, 2}});
  const TRect changed = m.SetBlobColor(0, Rgb(0, 0, 0));
  EXPECT_EQ(changed, (TRect{1, 0, 2, 2}));
  const TColor t = Rgb(2, 2, 2), g = Rgb(128, 128, 128);
  EXPECT_EQ(Pixels(m), (std::vector<std::vector<TColor>>{{g, t, g}, {g, t, g}, {g, g, g}}));
}

TEST(PaintBlobsTest, SystemColoursAreResolvedBeforeTinting) {
  // The high bit marks a system colour reference. The tint uses its resolved RGB value, while
  // BlobColor still returns the reference as it was set.
  constexpr TColor kWindowText = 0x80000008;  // a system colour reference
  TPaintBlobsModel a = ModelWith(kGreyRow, {{0, 0, 6, 1}});
  TPaintBlobsModel b = ModelWith(kGreyRow, {{0, 0, 6, 1}});
  a.SetBlobColor(0, kWindowText);
  b.SetBlobColor(0, ColorToRGB(kWindowText));
  EXPECT_EQ(Pixels(a), Pixels(b));
  EXPECT_EQ(a.BlobColor(0), kWindowText);
}

TEST(PaintBlobsTest, EmptyingABlobKeepsItsPixelsOutOfTheDrawing) {
  TPaintBlobsModel m = ModelWith(kTwoBlobs, {{0, 0, 3, 4}, {3, 0, 6, 4}});
  m.SetBlobColor(0, Rgb(200, 100, 0));
  m.SetBlobColor(1, Rgb(0, 0, 255));
  // Clearing a colour reports the blob's whole rectangle as changed. PiecesToDraw then skips the
  // blob, but HitTest still finds it.
  EXPECT_EQ(m.SetBlobColor(0, clNoColor), (TRect{0, 0, 3, 4}));
  EXPECT_EQ(m.BlobColor(0), clNoColor);
  const auto pieces = m.PiecesToDraw({0, 0, 6, 4});
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].Index, 1);
  EXPECT_EQ(m.HitTest({1, 1}), 0);  // it still answers clicks
}

TEST(PaintBlobsTest, PaintDrawsOnlyColouredBlobsMeetingTheArea) {
  TPaintBlobsModel m = ModelWith(kTwoBlobs, {{0, 0, 3, 4}, {3, 0, 6, 4}, {0, 0, 6, 1}});
  m.SetBlobColor(0, Rgb(1, 2, 3));
  m.SetBlobColor(1, Rgb(4, 5, 6));
  // The area {2, 1, 4, 2} meets blob 0 only at column 2 and blob 1 only at column 3. Each piece is
  // clipped to that overlap and listed in index order.
  const auto pieces = m.PiecesToDraw({2, 1, 4, 2});
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].Index, 0);
  EXPECT_EQ(pieces[0].Rect, (TRect{2, 1, 3, 2}));
  EXPECT_EQ(pieces[1].Index, 1);
  EXPECT_EQ(pieces[1].Rect, (TRect{3, 1, 4, 2}));
  // Blob 2 covers the top row, but it has no colour, so only blob 1 is drawn there.
  EXPECT_TRUE(m.PiecesToDraw({4, 0, 6, 1}).size() == 1u);  // blob 2 is empty
}

TEST(PaintBlobsTest, ComposeShowsOpaquePixelsAndLeavesTransparentOnesClear) {
  TPaintBlobsModel m = ModelWith(kTwoBlobs, {{0, 0, 3, 4}});
  m.SetBlobColor(0, Rgb(200, 100, 0));
  // The buffer is filled with a marker value, so the test can see that transparent pixels are
  // written as 0 rather than left untouched.
  std::vector<std::uint32_t> out(3 * 2, 0x12345678);
  // The area {0, 1, 3, 3} is template rows 1 and 2, three pixels wide. The stride 3 * 4 is in
  // bytes: three 32-bit pixels per row.
  m.Compose({0, 1, 3, 3}, out.data(), 3 * 4);
  const std::uint32_t blob128 = 0xFF000000u | (201u << 16) | (102u << 8) | 2u;
  const std::uint32_t blob64 = 0xFF000000u | (100u << 16) | (50u << 8);
  // Row ".88" becomes 0, blob128, blob128 and row ".48" becomes 0, blob64, blob128. Opaque pixels
  // carry alpha 0xFF above the tinted RGB.
  EXPECT_EQ(out, (std::vector<std::uint32_t>{0, blob128, blob128, 0, blob64, blob128}));
}

TEST(PaintBlobsTest, TemplateWithoutTransparencyIsOpaqueEverywhere) {
  TPaintBlobsModel m;
  m.SetPaletteSize(1);
  // The false argument builds a template without a transparent colour, so even the '.' pixel
  // composes with full alpha.
  m.AssignTemplate(MakeTemplate({".8"}, false));
  m.SetBlobRect(0, {0, 0, 2, 1});
  m.SetBlobColor(0, Rgb(0, 0, 0));
  std::vector<std::uint32_t> out(2, 0);
  m.Compose({0, 0, 2, 1}, out.data(), 2 * 4);
  EXPECT_EQ(out[0] >> 24, 0xFFu);
  EXPECT_EQ(out[1], 0xFF020202u);
}

// ---- Hit test ----

struct HitCase {
  const char* name;
  TPoint point;
  int expected;
};

class HitTestTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(HitTestTest, FirstBlobInIndexOrderWithRightAndBottomEdgesOutside) {
  // Blob 0: x 2..5, y 1..3; blob 1 overlaps it at x 4..5; blob 2 lies inside blob 1.
  TPaintBlobsModel m = ModelWith({"8888888888", "8888888888", "8888888888", "8888888888"},
                                 {{2, 1, 6, 4}, {4, 0, 9, 4}, {5, 1, 7, 2}});
  // HitTest returns the lowest blob index whose half-open rectangle holds the point, or -1 if none
  // does.
  EXPECT_EQ(m.HitTest(GetParam().point), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Points, HitTestTest,
                         ::testing::Values(HitCase{"LeftTopCornerInside", {2, 1}, 0},
                                           HitCase{"OverlapReportsLowerIndex", {4, 2}, 0},
                                           HitCase{"RightEdgeOfBlob0BelongsToBlob1", {6, 2}, 1},
                                           HitCase{"NestedBlobLosesToItsContainer", {5, 1}, 0},
                                           HitCase{"NestedBlobOutsideBlob0", {6, 1}, 1},
                                           HitCase{"BottomEdgeOutside", {3, 4}, -1},
                                           HitCase{"RightEdgeOfLastBlob", {9, 0}, -1},
                                           HitCase{"LeftOfEverything", {1, 2}, -1},
                                           HitCase{"Negative", {-1, -1}, -1}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(PaintBlobsTest, HitTestWithoutBlobsFindsNothing) {
  TPaintBlobsModel m;
  // A model with no palette size has no blobs to test, so any point returns -1.
  EXPECT_EQ(m.HitTest({0, 0}), -1);
}

// ---- Palette size, palettes, guards ----

TEST(PaintBlobsTest, SettingPaletteSizeEmptiesEveryBlobAndKeepsRectangles) {
  TPaintBlobsModel m = ModelWith(kTwoBlobs, {{0, 0, 3, 4}, {3, 0, 6, 4}});
  m.SetBlobColor(0, Rgb(1, 2, 3));
  m.SetBlobColor(1, Rgb(4, 5, 6));
  // Setting the size again, even to the same value, clears every colour but keeps the rectangles.
  m.SetPaletteSize(2);  // the same size again
  EXPECT_EQ(m.BlobColor(0), clNoColor);
  EXPECT_EQ(m.BlobColor(1), clNoColor);
  EXPECT_TRUE(m.PiecesToDraw({0, 0, 6, 4}).empty());
  EXPECT_EQ(m.BlobRect(1), (TRect{3, 0, 6, 4}));

  m.SetPaletteSize(3);
  EXPECT_EQ(m.BlobRect(0), (TRect{0, 0, 3, 4}));
  // A slot added by growing the palette starts with an empty rectangle and no colour.
  EXPECT_EQ(m.BlobRect(2), TRect{});
  EXPECT_EQ(m.BlobColor(2), clNoColor);
  // A negative size counts as 0, and a model with no blobs shows the placeholder.
  m.SetPaletteSize(-4);
  EXPECT_EQ(m.PaletteSize(), 0);
  EXPECT_TRUE(m.ShowsPlaceholder());
}

TEST(PaintBlobsTest, SetPaletteColoursEachBlobFromItsPaletteColour) {
  TPaintBlobsModel m = ModelWith(kTwoBlobs, {{0, 0, 3, 4}, {3, 0, 6, 4}});
  TPaintPalette p(3);
  p.SetColorList({Rgb(200, 100, 0), Rgb(0, 0, 0), Rgb(9, 9, 9)});
  // The returned changed area is the union of the two blob rectangles.
  EXPECT_EQ(m.SetPalette(p), (TRect{0, 0, 6, 4}));
  EXPECT_EQ(m.BlobColor(0), Rgb(200, 100, 0));
  EXPECT_EQ(m.BlobColor(1), Rgb(0, 0, 0));
  EXPECT_EQ(m.BlobPixel(1, 1), Rgb(201, 102, 2));
  // (4, 2) is an 'F' pixel, which stays white whatever the colour.
  EXPECT_EQ(m.BlobPixel(4, 2), Rgb(255, 255, 255));

  // A palette shorter than the blob row leaves the blobs it has no colour for alone.
  TPaintPalette shorter(1);
  shorter.SetColorList({Rgb(7, 7, 7)});
  // Only blob 0 gets a colour from this palette, and blob 1 keeps the black it had.
  m.SetPalette(shorter);
  EXPECT_EQ(m.BlobColor(0), Rgb(7, 7, 7));
  EXPECT_EQ(m.BlobColor(1), Rgb(0, 0, 0));
}

TEST(PaintBlobsTest, RectanglesOutsideTheTemplateAreClippedAndBadIndexesIgnored) {
  // Both rectangles reach beyond the 3 x 2 template. Tinting and PiecesToDraw clip them to the
  // template, while BlobRect returns them as they were given.
  TPaintBlobsModel m = ModelWith({"888", "888"}, {{-5, -5, 100, 1}, {2, 1, 9, 9}});
  EXPECT_EQ(m.SetBlobColor(0, Rgb(0, 0, 0)), (TRect{0, 0, 3, 1}));
  EXPECT_EQ(m.SetBlobColor(1, Rgb(0, 0, 0)), (TRect{2, 1, 3, 2}));
  EXPECT_EQ(m.BlobPixel(0, 1), Rgb(128, 128, 128));
  EXPECT_EQ(m.BlobRect(0), (TRect{-5, -5, 100, 1}));  // stored as given
  EXPECT_EQ(m.PiecesToDraw({-50, -50, 50, 50}).back().Rect, (TRect{2, 1, 3, 2}));
  // Indexes below 0 or at or past the palette size are ignored by every setter and read back as
  // empty.
  for (int bad : {-1, 2, 1000}) {
    EXPECT_EQ(m.SetBlobColor(bad, Rgb(1, 1, 1)), TRect{}) << bad;
    m.SetBlobRect(bad, {0, 0, 1, 1});
    EXPECT_EQ(m.BlobColor(bad), clNoColor) << bad;
    EXPECT_EQ(m.BlobRect(bad), TRect{}) << bad;
  }
  EXPECT_EQ(m.PaletteSize(), 2);
}

TEST(PaintBlobsTest, ColoursSetBeforeTheTemplateShowOnceItIsLoaded) {
  TPaintBlobsModel m;
  m.SetPaletteSize(1);
  m.SetBlobRect(0, {0, 0, 6, 1});
  // With no template, there is nothing to tint, so the changed area is empty. The colour is still
  // stored and is applied once a template is assigned.
  EXPECT_EQ(m.SetBlobColor(0, Rgb(200, 100, 0)), TRect{});  // nothing to tint yet
  EXPECT_TRUE(m.ShowsPlaceholder());
  m.AssignTemplate(MakeTemplate(kGreyRow));
  EXPECT_FALSE(m.ShowsPlaceholder());
  EXPECT_EQ(m.BlobPixel(3, 0), Rgb(201, 102, 2));
}

TEST(PaintBlobsTest, AnotherTemplateIsTintedWithTheColoursTheBlobsHave) {
  TPaintBlobsModel m = ModelWith(kGreyRow, {{0, 0, 2, 1}});
  m.SetBlobColor(0, Rgb(200, 100, 0));
  // Assigning a new template re-tints it with the colours the blobs already have. Pixels outside
  // blob 0's rectangle {0, 0, 2, 1} keep the template grey.
  m.AssignTemplate(MakeTemplate({"8008"}));
  EXPECT_EQ(m.TemplateWidth(), 4);
  EXPECT_EQ(m.BlobColor(0), Rgb(200, 100, 0));
  EXPECT_EQ(m.BlobPixel(0, 0), Rgb(201, 102, 2));
  EXPECT_EQ(m.BlobPixel(1, 0), Rgb(0, 0, 0));
  EXPECT_EQ(m.BlobPixel(3, 0), Rgb(128, 128, 128));  // outside the blob: the template's grey
}

// ---- Loading from files ----

class PaintBlobsFileTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // Warnings are collected instead of shown, and the previous hook is kept so TearDown can put
    // it back for later tests.
    old_ = SetShowErrorHook([this](const std::string& t) { shown_.push_back(t); });
  }
  void TearDown() override {
    SetShowErrorHook(old_);
    TempDirTest::TearDown();
  }

  // A model loaded from a template file, blob 0 coloured.
  TPaintBlobsModel Loaded() {
    // Loaded writes the two-blob template as a GIF, sets the palette size before loading and the
    // rectangle after it, as ModelWith does.
    WriteGifFile(dir_ / "Pal.gif", MakeTemplate(kTwoBlobs));
    TPaintBlobsModel m;
    m.SetPaletteSize(2);
    m.LoadTemplate(dir_ / "Pal.gif");
    m.SetBlobRect(0, {0, 0, 3, 4});
    m.SetBlobColor(0, Rgb(200, 100, 0));
    return m;
  }

  std::vector<std::string> shown_;
  TShowErrorHook old_;
};

TEST_F(PaintBlobsFileTest, LoadsTheTemplateWithItsTransparency) {
  const TPaintBlobsModel m = Loaded();
  EXPECT_EQ(m.TemplateWidth(), 6);
  EXPECT_EQ(m.TemplateHeight(), 4);
  // '.' pixels are transparent in the template and show as white in the mask, while (1, 1) is an
  // opaque '8'.
  EXPECT_TRUE(m.Mask().IsWhite(0, 0));
  EXPECT_FALSE(m.Mask().IsWhite(1, 1));
  EXPECT_EQ(m.BlobPixel(1, 2), Rgb(100, 50, 0));
  EXPECT_TRUE(shown_.empty());
}

TEST_F(PaintBlobsFileTest, MissingTemplateWarnsWithItsNameAndLeavesTheModelAsItWas) {
  TPaintBlobsModel m = Loaded();
  const auto before = Pixels(m);
  const fs::path missing = dir_ / "Mix.gif";
  // A missing file is reported once, with its full path, then EAbort is thrown. The template,
  // colours and pixels stay as they were.
  EXPECT_THROW(m.LoadTemplate(missing), EAbort);
  EXPECT_EQ(shown_, std::vector<std::string>{"File \"" + missing.string() + "\" not found."});
  EXPECT_EQ(m.TemplateWidth(), 6);
  EXPECT_EQ(m.BlobColor(0), Rgb(200, 100, 0));
  EXPECT_EQ(Pixels(m), before);
}

TEST_F(PaintBlobsFileTest, UnreadableTemplateWarnsAsAMissingOneAndLeavesTheModel) {
  TPaintBlobsModel m = Loaded();
  const auto before = Pixels(m);
  // The content starts like a GIF but cannot be read. The warning must still name the file, and
  // the old mask must survive.
  WriteFileAtomic(dir_ / "Bad.gif", std::string("GIF89a but not really"));
  EXPECT_THROW(m.LoadTemplate(dir_ / "Bad.gif"), EAbort);
  ASSERT_EQ(shown_.size(), 1u);
  EXPECT_NE(shown_[0].find((dir_ / "Bad.gif").string()), std::string::npos) << shown_[0];
  EXPECT_EQ(Pixels(m), before);
  EXPECT_FALSE(m.Mask().IsWhite(1, 1));
}

}  // namespace
}  // namespace hue
