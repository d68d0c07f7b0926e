/*
 * Checks `FillRegion`, its two-step form `MarkRegion` then `PaintMarkedRegion`, and
 * `FillWhiteRegion` on 1-bit masks. Small drawn cases fix the rules: regions are 4-connected and
 * bounded only by pure black, and a seed on black or outside the picture changes nothing. Random
 * line art compares every pixel and the returned box against a plain breadth-first fill for each
 * mix operation. A 2000x2000 comb checks that a very long region is filled to its end.
 */
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "PictureGrid.h"
#include "imaging/FloodFill.h"

namespace hue {
namespace {

using testgrid::Make1;
using testgrid::Make32;
using testgrid::Rows;
using testgrid::SameGrid;
using testgrid::ToRows;

const std::uint32_t kRed = ColorToPixel(0x0000FF);

struct FillCase {
  const char* name;
  Rows picture;
  // The seed is `{x, y}`. For example, `{3, 0}` in `SeedOutsideDoesNothing` lies one column past
  // the right edge of a 3-wide picture.
  TPoint seed;
  Rows expected;  // after filling red ('r') over
};

class FillRegionTest : public ::testing::TestWithParam<FillCase> {};

// Any pixel that is not pure black counts as inside, so coloured strokes such as g, b and y are
// overwritten along with the paper.
TEST_P(FillRegionTest, FillsTheRegionUpToPureBlack) {
  const FillCase& c = GetParam();
  TSurface32 s = Make32(c.picture);
  FillRegion(s, c.seed, kRed, TMixOp::Copy);
  EXPECT_TRUE(SameGrid(ToRows(s), c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, FillRegionTest,
    ::testing::Values(
        FillCase{"ClosedShape",
                 {"......", ".####.", ".#..#.", ".#..#.", ".####.", "......"},
                 {2, 2},
                 {"......", ".####.", ".#rr#.", ".#rr#.", ".####.", "......"}},
        FillCase{"OutsideAroundShape",
                 {"......", ".####.", ".#..#.", ".####."},
                 {0, 0},
                 {"rrrrrr", "r####r", "r#..#r", "r####r"}},
        FillCase{"OnePixelGapLetsItThrough",
                 {"......", ".##.#.", ".#..#.", ".####."},
                 {2, 2},
                 {"rrrrrr", "r##r#r", "r#rr#r", "r####r"}},
        FillCase{"DiagonalLineHolds",
                 {"#....", ".#...", "..#..", "...#.", "....#"},
                 {0, 4},
                 {"#....", "r#...", "rr#..", "rrr#.", "rrrr#"}},
        FillCase{"RecoloursEarlierStrokes",
                 {"#####", "#gbg#", "#.y.#", "#####"},
                 {1, 2},
                 {"#####", "#rrr#", "#rrr#", "#####"}},
        FillCase{"OnePixelChannelsAndSpiral",
                 {"#########", "#.......#", "#.#####.#", "#.#...#.#", "#.#.#.#.#", "#.#.###.#",
                  "#.#.....#", "#.#######", "#........"},
                 {4, 3},
                 {"#########", "#rrrrrrr#", "#r#####r#", "#r#rrr#r#", "#r#r#r#r#", "#r#r###r#",
                  "#r#rrrrr#", "#r#######", "#rrrrrrrr"}},
        FillCase{"SeedOnBlackDoesNothing", {"...", ".#.", "..."}, {1, 1}, {"...", ".#.", "..."}},
        FillCase{"SeedOutsideDoesNothing", {"...", "..."}, {3, 0}, {"...", "..."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FillRegionTest, DarkenIsDecidedBeforeAnyPixelChanges) {
  // Green AND red is pure black: the region must still be found whole, not cut by its own
  // darkened pixels.
  TSurface32 s = Make32({"ggg", "g#g", "ggg"});
  // `And` with red turns green to black, yet all 8 green pixels must still be reached. The box is
  // half-open: `{0, 0, 3, 3}` covers x and y 0 to 2.
  const TRect box = FillRegion(s, {0, 0}, kRed, TMixOp::And);
  EXPECT_EQ(box, (TRect{0, 0, 3, 3}));
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(s.Pixel(x, y), 0u);
  // No visited marks are left in the unused byte.
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x)
      EXPECT_EQ(s.Row(y)[x] >> 24, 0u);
}

// Random line art: black strokes of random walks and straight lines on white paper, some with
// one-pixel channels and open edges.
TSurface32 RandomLineArt(int w, int h, std::mt19937& rng) {
  // `(w + h) / 4` strokes, e.g. 32 on 64x64 and 0 on 1x1, which leaves that page all white. Each
  // stroke is 2 to `w + h + 1` pixels long.
  TSurface32 s(w, h);
  s.Fill(0xFFFFFF);
  const int strokes = (w + h) / 4;
  for (int i = 0; i < strokes; ++i) {
    int x = rng() % w, y = rng() % h;
    const int len = 2 + rng() % (w + h);
    const int dir = rng() % 4;
    for (int k = 0; k < len; ++k) {
      s.SetPixel(x, y, 0);
      // On one step in three, x jitters by -1, 0 or +1 instead of moving in the stroke's
      // direction. That can make diagonal steps and one-pixel channels.
      if (rng() % 3 == 0) {
        x += static_cast<int>(rng() % 3) - 1;
      } else {
        x += dir == 0 ? 1 : dir == 1 ? -1 : 0;
        y += dir == 2 ? 1 : dir == 3 ? -1 : 0;
      }
      // The stroke ends at its first step outside the picture, so `SetPixel` is only called with
      // in-range coordinates.
      if (x < 0 || y < 0 || x >= w || y >= h) break;
    }
  }
  return s;
}

// The obvious fill: breadth first over a visited array.
template <class Inside>
std::vector<char> ReferenceRegion(int w, int h, TPoint seed, Inside inside) {
  // A pixel is marked before it is queued, so each pixel is queued at most once. The vector serves
  // as the queue, with `i` as its head.
  std::vector<char> in(static_cast<size_t>(w) * h, 0);
  // A seed that is not inside gives an all-zero region, matching the "does nothing" cases.
  if (!inside(seed.X, seed.Y)) return in;
  std::vector<TPoint> queue{seed};
  in[seed.Y * w + seed.X] = 1;
  for (size_t i = 0; i < queue.size(); ++i) {
    const TPoint p = queue[i];
    const TPoint next[] = {{p.X + 1, p.Y}, {p.X - 1, p.Y}, {p.X, p.Y + 1}, {p.X, p.Y - 1}};
    for (TPoint q : next) {
      if (q.X < 0 || q.Y < 0 || q.X >= w || q.Y >= h || in[q.Y * w + q.X] || !inside(q.X, q.Y))
        continue;
      in[q.Y * w + q.X] = 1;
      queue.push_back(q);
    }
  }
  return in;
}

struct Size {
  int w, h;
};
// The sizes include a single pixel and widths on and just past multiples of 64.
const Size kSizes[] = {{1, 1}, {3, 70}, {64, 64}, {65, 9}, {130, 77}, {257, 129}};

TEST(FillRegionTest, MatchesReferenceFillOnRandomLineArt) {
  // The fixed seed makes every trial repeatable, so a failure can be rerun with the same picture.
  std::mt19937 rng(11);
  const TMixOp ops[] = {TMixOp::Copy, TMixOp::And, TMixOp::Or};
  for (const Size sz : kSizes)
    for (int trial = 0; trial < 12; ++trial) {
      const TSurface32 page = RandomLineArt(sz.w, sz.h, rng);
      const TPoint seed{static_cast<int>(rng() % sz.w), static_cast<int>(rng() % sz.h)};
      const TMixOp op = ops[trial % 3];
      // The fill value is masked to 24 bits, so the expected pixels never carry a top byte.
      const std::uint32_t pixel = rng() & 0xFFFFFF;
      const auto in =
          ReferenceRegion(sz.w, sz.h, seed, [&](int x, int y) { return page.Pixel(x, y) != 0; });
      TSurface32 s = page;
      const TRect box = FillRegion(s, seed, pixel, op);
      // The same fill in two halves, as the canvas runs it to keep its undo step.
      TSurface32 halves = page;
      // `MarkRegion` returns the region's box. `PaintMarkedRegion` then paints the marked pixels,
      // and the result must equal `FillRegion`'s pixel for pixel.
      const TRect marked = MarkRegion(halves, seed);
      PaintMarkedRegion(halves, marked, pixel, op);
      TRect want_box;
      for (int y = 0; y < sz.h; ++y)
        for (int x = 0; x < sz.w; ++x) {
          const std::uint32_t before = page.Row(y)[x];
          std::uint32_t want = before;
          if (in[y * sz.w + x]) {
            want = op == TMixOp::Copy ? pixel : op == TMixOp::And ? before & pixel : before | pixel;
            const TRect one{x, y, x + 1, y + 1};
            // The expected box is the union of 1x1 rectangles of the filled pixels. It stays empty
            // when the seed lies on black, so both returned boxes must be empty then too.
            want_box = want_box.IsEmpty() ? one : UnionRect(want_box, one);
          }
          ASSERT_EQ(s.Row(y)[x], want)
              << sz.w << "x" << sz.h << " trial " << trial << " at " << x << "," << y;
          ASSERT_EQ(halves.Row(y)[x], want)
              << sz.w << "x" << sz.h << " trial " << trial << " in halves at " << x << "," << y;
        }
      EXPECT_EQ(box, want_box) << sz.w << "x" << sz.h << " trial " << trial;
      EXPECT_EQ(marked, want_box) << sz.w << "x" << sz.h << " trial " << trial;
    }
}

TEST(FillWhiteRegionTest, MatchesReferenceFillOnRandomLineArt) {
  std::mt19937 rng(5);
  for (const Size sz : kSizes)
    for (int trial = 0; trial < 12; ++trial) {
      const TSurface32 page = RandomLineArt(sz.w, sz.h, rng);
      TSurface1 mask(sz.w, sz.h);
      for (int y = 0; y < sz.h; ++y)
        for (int x = 0; x < sz.w; ++x)
          mask.SetWhite(x, y, page.Pixel(x, y) != 0);
      const TSurface1 before = mask;
      const TPoint seed{static_cast<int>(rng() % sz.w), static_cast<int>(rng() % sz.h)};
      const auto in =
          ReferenceRegion(sz.w, sz.h, seed, [&](int x, int y) { return before.IsWhite(x, y); });
      FillWhiteRegion(mask, seed);
      for (int y = 0; y < sz.h; ++y)
        for (int x = 0; x < sz.w; ++x)
          ASSERT_EQ(mask.IsWhite(x, y), before.IsWhite(x, y) && !in[y * sz.w + x])
              << sz.w << "x" << sz.h << " trial " << trial << " at " << x << "," << y;
    }
}

TEST(FillWhiteRegionTest, BlackensTheClickedAreaOnly) {
  TSurface1 s = Make1({"..#...", "..#...", "###...", "......"});
  FillWhiteRegion(s, {0, 0});
  // Only the enclosed 2x2 corner turns black. The open area to the right is a separate region and
  // keeps its white pixels.
  EXPECT_TRUE(SameGrid(ToRows(s), {"###...", "###...", "###...", "......"}));
}

TEST(FillRegionTest, HugeOpenPageNeedsNoRecursion) {
  TSurface32 s(2000, 2000);
  s.Fill(0xFFFFFF);
  // Odd columns are black. Those with `x % 4 == 1` leave row 0 open and those with `x % 4 == 3`
  // leave row 1999 open, so the white even columns form one snake of about 2 million pixels.
  for (int x = 1; x < 2000; x += 2)  // a comb of one-pixel columns, open at alternate ends
    for (int y = (x % 4 == 1) ? 1 : 0; y < ((x % 4 == 1) ? 2000 : 1999); ++y)
      s.SetPixel(x, y, 0);
  EXPECT_FALSE(FillRegion(s, {0, 0}, kRed, TMixOp::Copy).IsEmpty());
  // Column 1998 is the last white column, and both of its ends being red shows the fill reached
  // the far end of the snake.
  EXPECT_EQ(s.Row(1999)[1998], kRed);
  EXPECT_EQ(s.Row(0)[1998], kRed);
}

}  // namespace
}  // namespace hue
