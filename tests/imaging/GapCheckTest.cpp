// The gap check on line art made here: gaps of 1 to 5 pixels planted at known places in walls,
// rings and against the picture's edge must be found up to the chosen size and no further,
// closed shapes must show none, and closing the gaps must leave none and split the areas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "imaging/GapCheck.h"
#include "imaging/RunLabels.h"

namespace hue {
namespace {

void Box(TSurface1& s, int x0, int y0, int x1, int y1) {  // black [x0, x1) x [y0, y1)
  s.FillRect({x0, y0, x1, y1}, false);
}

// A frame 2 pixels thick around (5, 5) .. (95, 65).
TSurface1 Frame() {
  TSurface1 s(100, 70);
  Box(s, 5, 5, 95, 7);
  Box(s, 5, 63, 95, 65);
  Box(s, 5, 5, 7, 65);
  Box(s, 93, 5, 95, 65);
  return s;
}

// A ring of the given thickness around (cx, cy); cut (when > 0) removes that many columns at the
// top, starting at cx.
TSurface1 Ring(int cut, int thickness = 2) {
  TSurface1 s(90, 90);
  const int cx = 45, cy = 45, r = 30;
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 90; ++x) {
      const double d = std::hypot(x - cx, y - cy);
      if (d >= r - thickness && d < r && !(y < cy && x >= cx && x < cx + cut))
        s.SetWhite(x, y, false);
    }
  return s;
}

int AreaCount(const TSurface1& s) {
  TRunLabels l;
  l.Build(s.Row(0), s.Width(), s.Height(), s.WordsPerRow());
  return l.Count();
}

struct TPlanted {
  std::string name;
  int gap;  // white pixels across the opening
  TSurface1 (*make)(int);
  TRect near;  // the opening lies in this rectangle (grown by a pixel)
};

void PrintTo(const TPlanted& p, std::ostream* os) {
  *os << p.name << "_" << p.gap;
}

// A wall down from the top of the frame that stops `gap` rows short of the bottom.
TSurface1 VerticalWall(int gap) {
  TSurface1 s = Frame();
  Box(s, 50, 7, 52, 63 - gap);
  return s;
}
// A wall from the left side that stops `gap` columns short of the right side.
TSurface1 HorizontalWall(int gap) {
  TSurface1 s = Frame();
  Box(s, 7, 30, 93 - gap, 32);
  return s;
}
// A diagonal wall (3 pixels thick) from the top-left corner towards the bottom-right one that
// stops `gap` steps short of the bottom.
TSurface1 DiagonalWall(int gap) {
  TSurface1 s = Frame();
  for (int i = 0; 7 + i < 63 - gap; ++i)
    Box(s, 7 + i, 7 + i, 10 + i, 8 + i);
  return s;
}
TSurface1 CutRing(int gap) {
  return Ring(gap);
}

std::vector<TPlanted> PlantedCases() {
  std::vector<TPlanted> cases;
  for (int g = 1; g <= 5; ++g) {
    cases.push_back({"vertical", g, VerticalWall, {50, 63 - g, 52, 63}});
    cases.push_back({"horizontal", g, HorizontalWall, {93 - g, 30, 93, 32}});
    cases.push_back({"diagonal", g, DiagonalWall, {63 - g - 3, 63 - g - 3, 63, 63}});
    cases.push_back({"ring", g, CutRing, {45, 13, 45 + g, 19}});
  }
  return cases;
}

class PlantedGap : public ::testing::TestWithParam<TPlanted> {};

TEST_P(PlantedGap, FoundUpToTheChosenSizeAndNotBeyond) {
  const TPlanted& c = GetParam();
  const TSurface1 art = c.make(c.gap);
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE("N = " + std::to_string(n));
    const std::vector<TGap> gaps = FindGaps(art, n);
    if (n < c.gap) {
      EXPECT_TRUE(gaps.empty());
      continue;
    }
    ASSERT_EQ(gaps.size(), 1u);
    EXPECT_EQ(gaps[0].Width, c.gap);
    const TRect grown{c.near.Left - 2, c.near.Top - 2, c.near.Right + 2, c.near.Bottom + 2};
    const TRect b = gaps[0].Bounds();
    EXPECT_TRUE(grown.Contains({b.Left, b.Top}) && grown.Contains({b.Right - 1, b.Bottom - 1}))
        << b.Left << "," << b.Top << " .. " << b.Right << "," << b.Bottom;
  }
}

TEST_P(PlantedGap, ClosingLeavesNoGapAndSplitsTheArea) {
  const TPlanted& c = GetParam();
  TSurface1 art = c.make(c.gap);
  const int before = AreaCount(art);
  const std::vector<TGap> gaps = FindGaps(art, 5);
  ASSERT_EQ(gaps.size(), 1u);
  const TRect changed = CloseGaps(art, gaps);
  EXPECT_FALSE(changed.IsEmpty());
  EXPECT_TRUE(FindGaps(art, 5).empty());
  EXPECT_EQ(AreaCount(art), before + 1);
}

INSTANTIATE_TEST_SUITE_P(Gaps, PlantedGap, ::testing::ValuesIn(PlantedCases()),
                         [](const auto& row) {
                           return row.param.name + "_" + std::to_string(row.param.gap);
                         });

// The edge of the picture is paper: a line that stops short of it, or a shape close to it, is
// not a gap (sample pages keep their drawings a little away from the edge).
TEST(GapCheck, LinesNearTheEdgeLeaveNoGap) {
  TSurface1 s(60, 50);
  Box(s, 30, 0, 32, 48);  // two rows short of the bottom edge
  Box(s, 0, 20, 28, 22);  // from the left edge to two columns short of that line
  for (int n = 1; n <= 5; ++n)
    EXPECT_EQ(FindGaps(s, n).size(), n >= 2 ? 1u : 0u) << "N = " << n;
}

// Two lines that only pass close by (a wheel above its rail) leave a narrow place, not a gap.
TEST(GapCheck, LinesPassingCloseByLeaveNoGap) {
  TSurface1 s = Frame();
  Box(s, 7, 40, 93, 42);  // the rail
  for (int y = 0; y < 70; ++y)
    for (int x = 0; x < 100; ++x) {
      const double d = std::hypot(x - 50, y - 25);
      if (d >= 10 && d < 12) s.SetWhite(x, y, false);  // the wheel, 3 rows above the rail
    }
  EXPECT_TRUE(FindGaps(s, 3).empty());
  EXPECT_EQ(FindGaps(s, 5).size(), 0u);
}

TEST(GapCheck, TwoGapsInOneWallAreBothFound) {
  TSurface1 s = Frame();
  Box(s, 50, 7, 52, 25);   // gap of 3 rows: 25, 26, 27
  Box(s, 50, 28, 52, 61);  // gap of 2 rows: 61, 62
  std::vector<TGap> gaps = FindGaps(s, 3);
  ASSERT_EQ(gaps.size(), 2u);
  std::sort(gaps.begin(), gaps.end(),
            [](const TGap& a, const TGap& b) { return a.Width < b.Width; });
  EXPECT_EQ(gaps[0].Width, 2);
  EXPECT_EQ(gaps[1].Width, 3);
  CloseGaps(s, gaps);
  EXPECT_TRUE(FindGaps(s, 3).empty());
}

struct TClosed {
  std::string name;
  TSurface1 (*make)();
};

TSurface1 PlainFrame() {
  return Frame();
}
TSurface1 ClosedRing() {
  return Ring(0);
}
TSurface1 ThinRing() {
  return Ring(0, 1);
}
TSurface1 FrameWithWalls() {
  TSurface1 s = Frame();
  Box(s, 50, 7, 52, 63);
  Box(s, 7, 30, 50, 32);
  for (int i = 0; i < 25; ++i)  // a closed diagonal corner, 8-connected steps
    s.SetWhite(60 + i, 10 + i, false), s.SetWhite(60, 10 + i, false), s.SetWhite(60 + i, 34, false);
  return s;
}
TSurface1 NestedRingsAndDots() {
  TSurface1 s = Ring(0);
  for (int y = 0; y < 90; ++y)
    for (int x = 0; x < 90; ++x)
      if (std::abs(std::hypot(x - 45, y - 45) - 12) < 1) s.SetWhite(x, y, false);
  Box(s, 44, 44, 46, 46);
  return s;
}
TSurface1 Empty() {
  return TSurface1(40, 30);
}

class ClosedShape : public ::testing::TestWithParam<TClosed> {};

TEST_P(ClosedShape, ShowsNoGap) {
  const TSurface1 art = GetParam().make();
  // Up to 7: every space of these shapes (also between a shape and the picture's edge) is wider.
  for (int n = 1; n <= 7; n += 2)
    EXPECT_TRUE(FindGaps(art, n).empty()) << "N = " << n;
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ClosedShape,
    ::testing::Values(TClosed{"frame", PlainFrame}, TClosed{"ring", ClosedRing},
                      TClosed{"thin_ring", ThinRing}, TClosed{"walls", FrameWithWalls},
                      TClosed{"nested", NestedRingsAndDots}, TClosed{"empty", Empty}),
    [](const auto& row) { return row.param.name; });

TEST(GapCheck, PictureRoundTripAndClosingInPlace) {
  const TSurface1 art = VerticalWall(2);
  TSurface32 picture(art.Width(), art.Height());
  DrawOutline(art, picture);
  EXPECT_EQ(OutlineOf(picture), art);
  EXPECT_EQ(CloseGapsInPicture(picture, 3), 1);
  EXPECT_EQ(CloseGapsInPicture(picture, 3), 0);
}

}  // namespace
}  // namespace hue
