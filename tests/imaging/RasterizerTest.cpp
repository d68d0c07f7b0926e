#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "PictureGrid.h"
#include "imaging/Rasterizer.h"

namespace hue {
namespace {

using testgrid::Rows;
using testgrid::SameGrid;
using testgrid::ToRows;

// Spans drawn black on white paper of the given size.
Rows Draw(int w, int h, const TSpanList& spans) {
  TSurface1 s(w, h);
  PaintSpans(s, spans, false);
  return ToRows(s);
}

struct DiscCase {
  const char* name;
  int radius;
  Rows expected;
};

class DiscTest : public ::testing::TestWithParam<DiscCase> {};

TEST_P(DiscTest, InscribedInTheBrushSquare) {
  const DiscCase& c = GetParam();
  const int n = 2 * c.radius + 3;  // one pixel of paper around the square
  TSpanList spans;
  RasterizeDisc({c.radius + 1, c.radius + 1}, c.radius, {0, 0, n, n}, spans);
  EXPECT_TRUE(SameGrid(Draw(n, n, spans), c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Radii, DiscTest,
    ::testing::Values(DiscCase{"SinglePixel", 0, {"...", ".#.", "..."}},
                      DiscCase{"Three", 1, {".....", ".###.", ".###.", ".###.", "....."}},
                      DiscCase{"Five",
                               2,
                               {".......", "..###..", ".#####.", ".#####.", ".#####.", "..###..",
                                "......."}},
                      DiscCase{"Nine",
                               4,
                               {"...........", "...#####...", "..#######..", ".#########.",
                                ".#########.", ".#########.", ".#########.", ".#########.",
                                "..#######..", "...#####...", "..........."}}),
    [](const auto& row) { return std::string(row.param.name); });

struct SegmentCase {
  const char* name;
  TPoint a, b;
  int width;
  Rows expected;
};

class SegmentTest : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentTest, Covers) {
  const SegmentCase& c = GetParam();
  const int w = static_cast<int>(c.expected[0].size()), h = static_cast<int>(c.expected.size());
  TSpanList spans;
  RasterizeSegment(c.a, c.b, c.width, {0, 0, w, h}, spans);
  EXPECT_TRUE(SameGrid(Draw(w, h, spans), c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, SegmentTest,
    ::testing::Values(
        SegmentCase{"OnePixelLine",
                    {1, 1},
                    {7, 3},
                    1,
                    {".........", ".##......", "...###...", "......##.", "........."}},
        SegmentCase{"OnePixelDiagonal", {0, 0}, {3, 3}, 1, {"#...", ".#..", "..#.", "...#"}},
        SegmentCase{"OddWidthIsExact",
                    {2, 3},
                    {8, 3},
                    3,
                    {"...........", "...........", ".#########.", ".#########.", ".#########.",
                     "...........", "..........."}},
        // Even widths run through the pixel corners: two rows, two columns of round end.
        SegmentCase{
            "EvenWidthIsExact",
            {3, 3},
            {7, 3},
            2,
            {"..........", "..........", "..######..", "..######..", "..........", ".........."}},
        SegmentCase{"ClippedAtTheEdge", {-5, 1}, {2, 1}, 3, {"####.", "####.", "####.", "....."}}),
    [](const auto& row) { return std::string(row.param.name); });

// Whatever the direction and width, a segment stays inside the two brush squares' bounding
// rectangle (the changed rectangle of a stroke movement), is symmetric under swapping its
// ends, and covers the one-pixel line between the ends.
TEST(SegmentTest, StaysInsideTheChangedRectangle) {
  std::mt19937 rng(3);
  for (int i = 0; i < 400; ++i) {
    const int width = 1 + rng() % 31, r = width / 2;
    const TPoint a{static_cast<int>(rng() % 60), static_cast<int>(rng() % 60)};
    const TPoint b{static_cast<int>(rng() % 60), static_cast<int>(rng() % 60)};
    const TRect all{-40, -40, 100, 100};
    TSpanList ab, ba, thin;
    RasterizeSegment(a, b, width, all, ab);
    RasterizeSegment(b, a, width, all, ba);
    RasterizeSegment(a, b, 1, all, thin);
    const TRect d = UnionRect({a.X - r, a.Y - r, a.X + r + 1, a.Y + r + 1},
                              {b.X - r, b.Y - r, b.X + r + 1, b.Y + r + 1});
    TSurface1 pa(140, 140), pb(140, 140), pt(140, 140);
    for (const TSpan& s : ab) {
      ASSERT_TRUE(s.Y >= d.Top && s.Y < d.Bottom && s.X0 >= d.Left && s.X1 <= d.Right)
          << "width " << width << " row " << s.Y;
      pa.FillRect({s.X0 + 40, s.Y + 40, s.X1 + 40, s.Y + 41}, false);
    }
    for (const TSpan& s : ba)
      pb.FillRect({s.X0 + 40, s.Y + 40, s.X1 + 40, s.Y + 41}, false);
    for (const TSpan& s : thin)
      pt.FillRect({s.X0 + 40, s.Y + 40, s.X1 + 40, s.Y + 41}, false);
    ASSERT_TRUE(pa == pb) << "width " << width;
    if (width % 2 == 0) continue;
    for (int y = 0; y < 140; ++y)
      for (int x = 0; x < 140; ++x)
        ASSERT_TRUE(pt.IsWhite(x, y) || !pa.IsWhite(x, y)) << "width " << width;
  }
}

// The reference disc of a brush of the given width centred on (cx, cy) in a square of n pixels:
// the pixels whose centre lies within width / 2 of the disc's centre, which is the centre of
// pixel (cx, cy) for an odd width and its top-left corner for an even one. Written plainly, in
// doubled coordinates, apart from the rasterizer's own arithmetic.
Rows ReferenceDisc(int n, int cx, int cy, int width) {
  Rows rows(n, std::string(n, '.'));
  const int ox = 2 * cx + (width % 2), oy = 2 * cy + (width % 2);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const int dx = 2 * x + 1 - ox, dy = 2 * y + 1 - oy;
      if (dx * dx + dy * dy <= width * width) rows[y][x] = '#';
    }
  if (width == 1) rows[cy][cx] = '#';
  return rows;
}

Rows Mirrored(Rows rows, bool horizontally) {
  if (horizontally) {
    for (std::string& r : rows)
      std::reverse(r.begin(), r.end());
  } else {
    std::reverse(rows.begin(), rows.end());
  }
  return rows;
}

// The part of the grid inside the disc's bounding box, so that mirroring compares the disc
// with itself and not with the paper around it.
Rows Cropped(const Rows& rows) {
  int l = 1 << 30, t = 1 << 30, r = -1, b = -1;
  for (int y = 0; y < static_cast<int>(rows.size()); ++y)
    for (int x = 0; x < static_cast<int>(rows[y].size()); ++x)
      if (rows[y][x] == '#') {
        l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
      }
  Rows out;
  for (int y = t; y <= b; ++y)
    out.push_back(rows[y].substr(l, r - l + 1));
  return out;
}

class DabTest : public ::testing::TestWithParam<int> {};

// Every brush size of the coloring window and a few more: the dab is the reference disc, exactly
// `width` pixels across and tall, and looks the same from all four sides.
TEST_P(DabTest, IsTheReferenceDiscAndEvenOnAllFourSides) {
  const int width = GetParam(), n = width + 6, c = n / 2;
  TSpanList spans;
  RasterizeDab({c, c}, width, {0, 0, n, n}, spans);
  const Rows drawn = Draw(n, n, spans);
  EXPECT_TRUE(SameGrid(drawn, ReferenceDisc(n, c, c, width)));
  const Rows disc = Cropped(drawn);
  ASSERT_EQ(disc.size(), static_cast<size_t>(width));
  ASSERT_EQ(disc[0].size(), static_cast<size_t>(width));
  EXPECT_TRUE(SameGrid(Mirrored(disc, true), disc)) << "left and right edges differ";
  EXPECT_TRUE(SameGrid(Mirrored(disc, false), disc)) << "top and bottom edges differ";
}

INSTANTIATE_TEST_SUITE_P(BrushSizes, DabTest,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 8, 12, 13, 20, 30));

// A straight stroke has straight sides: the ends' dabs never stick out beyond the band.
TEST_P(DabTest, StraightStrokeHasEvenEdges) {
  const int width = GetParam(), n = width + 40, y = n / 2;
  TSpanList spans;
  RasterizeSegment({10, y}, {30, y}, width, {0, 0, n, n}, spans);
  RasterizeDab({30, y}, width, {0, 0, n, n}, spans);
  const Rows drawn = Draw(n, n, spans);
  int top = -1, bottom = -1;
  for (int row = 0; row < n; ++row)
    if (drawn[row].find('#') != std::string::npos) {
      if (top < 0) top = row;
      bottom = row;
    }
  EXPECT_EQ(bottom - top + 1, width);
  EXPECT_EQ(Cropped(drawn), Mirrored(Cropped(drawn), false)) << "upper and lower edges differ";
}

TEST(SegmentTest, FarAwayEndsDoNotOverflow) {
  TSpanList spans;
  RasterizeSegment({-(1 << 24), -(1 << 24)}, {1 << 24, 1 << 24}, 1 << 20, {0, 0, 8, 8}, spans);
  EXPECT_EQ(Draw(8, 8, spans), Rows(8, "########"));
}

}  // namespace
}  // namespace hue
