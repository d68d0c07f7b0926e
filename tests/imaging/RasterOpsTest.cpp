/*
 * Checks RasterOp against a plain per-pixel definition for every pairing of colour and 1-bit
 * surfaces. Value and Store read and write either kind as 24-bit values, a 1-bit pixel being white
 * or black. That lets the single Reference template serve all four pairings. CheckAgainstReference
 * gives each placement and operation fresh random surfaces from one seeded generator. It runs
 * Reference on a copy and RasterOp on the original, and demands equal surfaces. The remaining
 * tests pin exact-white thresholding, an outline And into paint, and padding past the width.
 */
#include <gtest/gtest.h>

#include <random>
#include <type_traits>

#include "PictureGrid.h"
#include "imaging/RasterOps.h"

namespace hue {
namespace {

using testgrid::Make1;
using testgrid::Make32;
using testgrid::SameGrid;
using testgrid::ToRows;

constexpr std::uint32_t kWhite = 0xFFFFFF;

std::uint32_t Apply(std::uint32_t d, std::uint32_t s, TRasterOp op) {
  switch (op) {
    case TRasterOp::Copy:
      return s;
    case TRasterOp::And:
      return d & s;
    case TRasterOp::Or:
      return d | s;
    case TRasterOp::OrNotSrc:
      // The complement is masked to 24 bits so the result stays a colour: for s = 0xFF0000 it ORs
      // 0x00FFFF into d.
      return d | (~s & kWhite);
  }
  return d;
}

TSurface32 Random32(int w, int h, std::mt19937& rng) {
  TSurface32 s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int k = rng() % 4;  // plenty of exact black and white among the colours
      s.SetPixel(x, y, k == 0 ? 0 : k == 1 ? kWhite : rng() & kWhite);
    }
  return s;
}

TSurface1 Random1(int w, int h, std::mt19937& rng) {
  TSurface1 s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      s.SetWhite(x, y, rng() & 1);
  return s;
}

std::uint32_t Value(const TSurface32& s, int x, int y) {
  return ColorToPixel(s.Pixel(x, y));
}
std::uint32_t Value(const TSurface1& s, int x, int y) {
  return s.IsWhite(x, y) ? kWhite : 0;
}
void Store(TSurface32& s, int x, int y, std::uint32_t v) {
  s.SetPixel(x, y, PixelToColor(v));
}
void Store(TSurface1& s, int x, int y, std::uint32_t v) {
  s.SetWhite(x, y, v == kWhite);
}

// The obvious per-pixel definition the word loops must match.
template <class Dst, class Src>
void Reference(Dst& dst, const TRect& r, const Src& src, TPoint sp, TRasterOp op) {
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) {
      // The source pixel keeps the same offset from sp as the destination pixel has from the
      // rectangle's corner: in ShiftedRight, destination (5, 1) reads source (0, 2).
      const int sx = x - r.Left + sp.X, sy = y - r.Top + sp.Y;
      // Pixels missing from either surface are skipped one by one, which is the clipping RasterOp
      // must reproduce.
      if (!dst.Bounds().Contains({x, y}) || !src.Bounds().Contains({sx, sy})) continue;
      std::uint32_t sv = Value(src, sx, sy);
      // A 1-bit destination sees its source as black or white first.
      if constexpr (std::is_same_v<Dst, TSurface1>) sv = sv == kWhite ? kWhite : 0;
      Store(dst, x, y, Apply(Value(dst, x, y), sv, op));
    }
}

struct Placement {
  const char* name;
  TRect dst;
  TPoint src;
};

// Aligned starts both sides at 64, on a word edge of a 1-bit surface. The shifted cases move
// source against destination by 5 or 37 columns. OneColumn writes column 63 from source column 64
// across that edge, and Empty has no width.
const Placement kPlacements[] = {
    {"Whole", {0, 0, 150, 40}, {0, 0}},
    {"Aligned", {64, 3, 130, 20}, {64, 3}},
    {"ShiftedRight", {5, 1, 140, 30}, {0, 2}},
    {"ShiftedLeft", {0, 0, 100, 10}, {37, 5}},
    {"ClippedAtEdges", {-10, -5, 200, 60}, {-3, 0}},
    {"OneColumn", {63, 0, 64, 40}, {64, 0}},
    {"Empty", {10, 10, 10, 20}, {0, 0}},
};

const TRasterOp kOps[] = {TRasterOp::Copy, TRasterOp::And, TRasterOp::Or, TRasterOp::OrNotSrc};

template <class Dst, class Src, class MakeDst, class MakeSrc>
void CheckAgainstReference(MakeDst makeDst, MakeSrc makeSrc) {
  std::mt19937 rng(7);
  for (const Placement& p : kPlacements)
    for (TRasterOp op : kOps) {
      SCOPED_TRACE(std::string(p.name) + " op " + std::to_string(static_cast<int>(op)));
      Dst dst = makeDst(150, 40, rng);
      const Src src = makeSrc(130, 45, rng);
      Dst expected = dst;
      Reference(expected, p.dst, src, p.src, op);
      RasterOp(dst, p.dst, src, p.src, op);
      ASSERT_TRUE(dst == expected);
    }
}

TEST(RasterOpsTest, ColourFromColourMatchesPerPixelDefinition) {
  CheckAgainstReference<TSurface32, TSurface32>(Random32, Random32);
}
TEST(RasterOpsTest, ColourFromMonoMatchesPerPixelDefinition) {
  CheckAgainstReference<TSurface32, TSurface1>(Random32, Random1);
}
TEST(RasterOpsTest, MonoFromMonoMatchesPerPixelDefinition) {
  CheckAgainstReference<TSurface1, TSurface1>(Random1, Random1);
}
TEST(RasterOpsTest, MonoFromColourMatchesPerPixelDefinition) {
  CheckAgainstReference<TSurface1, TSurface32>(Random1, Random32);
}

TEST(RasterOpsTest, OnlyExactWhiteBecomesPaper) {
  TSurface32 src = Make32({"..r#", "#..g"});
  src.SetPixel(1, 0, 0xFEFFFF);  // almost white, as an anti-aliased edge would be
  EXPECT_TRUE(SameGrid(ToRows(ToSurface1(src)), {".###", "#..#"}));
}

TEST(RasterOpsTest, OutlineAndedIntoPaintMakesLinesBlackKeepsPaperColours) {
  TSurface32 paint = Make32({"rrgg", "bbyy"});
  RasterOp(paint, paint.Bounds(), Make1({".#..", "..#."}), TRasterOp::And);
  EXPECT_TRUE(SameGrid(ToRows(paint), {"r#gg", "bb#y"}));
}

TEST(RasterOpsTest, BitsPastTheWidthStayWhite) {
  TSurface1 dst(70, 1);
  RasterOp(dst, {0, 0, 200, 1}, TSurface1(70, 1), {0, 0}, TRasterOp::OrNotSrc);
  RasterOp(dst, {0, 0, 200, 1}, Make1({std::string(70, '#')}), TRasterOp::Copy);
  // Columns 64 to 69 are the low six bits of the second word; shifting them out leaves only the
  // bits past the width, which both operations must have left white.
  EXPECT_EQ(dst.Row(0)[1] >> 6, ~TSurface1::Word{0} >> 6);
}

}  // namespace
}  // namespace hue
