// The parent tools' whole-picture operations: the line-art test at the edges of the web palette's
// black and white levels, the stretch that adds no colour and keeps thin lines, and the border.
#include <gtest/gtest.h>

#include <set>

#include "PictureGrid.h"
#include "imaging/ErrorReport.h"
#include "imaging/PictureEdits.h"

namespace hue {
namespace {

using testgrid::Make1;
using testgrid::Make32;
using testgrid::Rows;
using testgrid::SameGrid;
using testgrid::ToRows;

struct TLineArtCase {
  const char* Name;
  TColor Pixel;  // one pixel beside a black and a white one
  bool Passes;
};

class LineArtTest : public ::testing::TestWithParam<TLineArtCase> {};

// The picture always holds a black and a white pixel, and the case pixel decides the result. The
// plain surface and the TWorkPicture overloads must agree.
TEST_P(LineArtTest, ChannelBoundaries) {
  TSurface32 s(3, 1);
  s.SetPixel(0, 0, 0x000000);
  s.SetPixel(1, 0, 0xFFFFFF);
  s.SetPixel(2, 0, GetParam().Pixel);
  EXPECT_EQ(IsLineArt(s), GetParam().Passes);
  EXPECT_EQ(IsLineArt(TWorkPicture(s)), GetParam().Passes);
}

// The passing cases fit a rule where every channel is at most 0x2F or every channel is at least
// 0xFC. A single channel past its limit fails, and so does a pixel with some channels black and
// others white.
INSTANTIATE_TEST_SUITE_P(WebLevels, LineArtTest,
                         ::testing::Values(TLineArtCase{"dark47", 0x2F2F2F, true},
                                           TLineArtCase{"dark48", 0x303030, false},
                                           TLineArtCase{"oneChannel48", 0x00302F, false},
                                           TLineArtCase{"light252", 0xFCFCFC, true},
                                           TLineArtCase{"light251", 0xFBFBFB, false},
                                           TLineArtCase{"blueOnly251", 0xFBFFFF, false},
                                           TLineArtCase{"mixedBlackWhiteChannels", 0xFF0000, false},
                                           TLineArtCase{"grey", 0x808080, false}),
                         [](const auto& row) { return std::string(row.param.Name); });

// A one-bit picture passes whatever it holds, and an empty picture fails in both forms.
TEST(LineArt, OneBitAlwaysPassesEmptyNever) {
  EXPECT_TRUE(IsLineArt(TWorkPicture(Make1({"#.", ".#"}))));
  EXPECT_TRUE(IsLineArt(TWorkPicture(Make1({"##"}))));
  EXPECT_FALSE(IsLineArt(TWorkPicture()));
  EXPECT_FALSE(IsLineArt(TSurface32()));
  // A single colour that is black or white passes alone.
  EXPECT_TRUE(IsLineArt(Make32({"..", ".."})));
  EXPECT_TRUE(IsLineArt(Make32({"##"})));
}

// Pixels that pass as near black become lines, and those that pass as near white become white.
TEST(LineArt, ToLineArtKeepsNearBlackAsLine) {
  TSurface32 s = Make32({"#..", "..#"});
  s.SetPixel(1, 0, 0x2F2F2F);  // reduces to black
  s.SetPixel(0, 1, 0xFCFCFC);  // reduces to white
  EXPECT_TRUE(SameGrid(ToRows(ToLineArt(s)), {"##.", "..#"}));
}

// For each of the 8 columns and each target size, exactly size black pixels must remain, which
// matches one per row of the output.
TEST(Stretch, ThinLineSurvivesShrinkingOneBit) {
  // A one-pixel line at every column position of an 8 x 8 picture, halved and quartered.
  for (int col = 0; col < 8; ++col) {
    TSurface1 s(8, 8);
    s.FillRect({col, 0, col + 1, 8}, false);
    for (int size : {4, 3, 2, 1}) {
      const TWorkPicture out = StretchPicture(TWorkPicture(s), size, size);
      ASSERT_TRUE(out.IsOneBit());
      int black = 0;
      for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
          black += !out.Bits().IsWhite(x, y);
      EXPECT_EQ(black, size) << "column " << col << " to " << size;
    }
  }
}

// Shrinking 4 x 4 to 2 x 2 makes each 2 x 2 block black if any of its pixels is black. Enlarging
// repeats each pixel.
TEST(Stretch, OneBitMergesBlocksAndRepeatsWhenEnlarging) {
  const TSurface1 s = Make1({"#...",  //
                             "....",  //
                             "...#",  //
                             "...."});
  EXPECT_TRUE(SameGrid(ToRows(StretchPicture(TWorkPicture(s), 2, 2).Bits()), {"#.", ".#"}));
  EXPECT_TRUE(SameGrid(ToRows(StretchPicture(TWorkPicture(Make1({"#.", ".."})), 4, 2).Bits()),
                       {"##..", "...."}));
}

// Halving "rgby" gives "rb", so pixels are picked from the source rather than mixed. Enlarging to
// 7 x 5 uses exactly the source colours.
TEST(Stretch, ColourAddsNoColourAndDropsRows) {
  const TSurface32 s = Make32({"rgby",  //
                               "gbyr",  //
                               "byrg"});
  const TWorkPicture half = StretchPicture(TWorkPicture(s), 2, 1);
  EXPECT_FALSE(half.IsOneBit());
  EXPECT_TRUE(SameGrid(ToRows(half.Color()), {"rb"}));
  const TWorkPicture big = StretchPicture(TWorkPicture(s), 7, 5);
  std::set<TColor> in, out;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x)
      in.insert(s.Pixel(x, y));
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x)
      out.insert(big.Color().Pixel(x, y));
  EXPECT_EQ(in, out);
  EXPECT_TRUE(SameGrid(ToRows(StretchPicture(TWorkPicture(Make32({"rg"})), 4, 2).Color()),
                       {"rrgg", "rrgg"}));
  // Only the height changes: whole rows are repeated or dropped.
  EXPECT_TRUE(SameGrid(ToRows(StretchPicture(TWorkPicture(s), 4, 5).Color()),
                       {"rgby", "rgby", "gbyr", "gbyr", "byrg"}));
  EXPECT_TRUE(SameGrid(ToRows(StretchPicture(TWorkPicture(s), 4, 2).Color()), {"rgby", "gbyr"}));
}

// Zero and negative sizes are refused, as is a side of 16385. 16384 x 16384 is refused even though
// 16384 x 1 is accepted.
TEST(Stretch, RefusesImpossibleSizes) {
  const TWorkPicture p(Make1({"#."}));
  EXPECT_THROW(StretchPicture(p, 0, 5), EHueError);
  EXPECT_THROW(StretchPicture(p, 5, -1), EHueError);
  EXPECT_THROW(StretchPicture(p, 16385, 1), EHueError);
  EXPECT_THROW(StretchPicture(p, 16384, 16384), EHueError);
  EXPECT_EQ(StretchPicture(p, 16384, 1).Width(), 16384);
}

// Width 2 gives {1, 1, 100, 80} on a 100 x 80 picture, width 3 gives {1, 1, 99, 79} and width 1
// gives the whole picture.
TEST(Border, RectangleOfTheExample) {
  const TRect r = BorderRectangle(100, 80, 2);
  EXPECT_EQ(r, (TRect{1, 1, 100, 80}));
  EXPECT_EQ(BorderRectangle(100, 80, 3), (TRect{1, 1, 99, 79}));
  EXPECT_EQ(BorderRectangle(100, 80, 1), (TRect{0, 0, 100, 80}));
}

// A width of 2 paints two black pixels inward from every edge and leaves the line already inside
// untouched.
TEST(Border, TwoPixelFrameAlongTheEdge) {
  TSurface1 s(7, 6);
  s.SetWhite(3, 3, false);  // a line inside stays
  DrawBorder(s, 2);
  EXPECT_TRUE(SameGrid(ToRows(s), {"#######",  //
                                   "#######",  //
                                   "##...##",  //
                                   "##.#.##",  //
                                   "#######",  //
                                   "#######"}));
  TSurface1 big(100, 80);
  DrawBorder(big, 2);
  for (int x : {0, 1, 98, 99})
    EXPECT_FALSE(big.IsWhite(x, 40)) << x;
  for (int x : {2, 97})
    EXPECT_TRUE(big.IsWhite(x, 40)) << x;
  for (int y : {0, 1, 78, 79})
    EXPECT_FALSE(big.IsWhite(50, y)) << y;
  EXPECT_TRUE(big.IsWhite(50, 77));
}

}  // namespace
}  // namespace hue
