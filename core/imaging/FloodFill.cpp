#include "imaging/FloodFill.h"

#include <algorithm>
#include <bit>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hue {
namespace {

// A span [XL, XR] (inclusive) of row Y that was filled; row Y + DY is to be scanned below it.
struct TSeg {
  int Y, XL, XR, DY;
};

// The span fill (after Heckbert's seed fill): for every popped parent span, the runs of the next
// row that touch it are found and filled, and the parts of each run that reach past the parent
// span are pushed back towards the parent's row as well ("leaks" around corners). Grid supplies
// the row scans and marks filled pixels so that they no longer count as inside.
template <class Grid>
TRect SpanFill(Grid& g, TPoint seed) {
  const int W = g.Width(), H = g.Height();
  if (seed.X < 0 || seed.Y < 0 || seed.X >= W || seed.Y >= H || !g.Inside(seed.X, seed.Y))
    return {};
  TRect box{seed.X, seed.Y, seed.X + 1, seed.Y + 1};
  std::vector<TSeg> stack;
  auto push = [&](int y, int xl, int xr, int dy) {
    if (y + dy >= 0 && y + dy < H) stack.push_back({y, xl, xr, dy});
  };
  auto fill = [&](int y, int l, int r) {  // [l, r)
    g.FillRun(y, l, r);
    box.Left = std::min(box.Left, l);
    box.Right = std::max(box.Right, r);
    box.Top = std::min(box.Top, y);
    box.Bottom = std::max(box.Bottom, y + 1);
  };
  push(seed.Y, seed.X, seed.X, 1);
  push(seed.Y + 1, seed.X, seed.X, -1);
  while (!stack.empty()) {
    const TSeg s = stack.back();
    stack.pop_back();
    const int y = s.Y + s.DY, x1 = s.XL, x2 = s.XR, dy = s.DY;
    int x = x1;
    if (g.Inside(x1, y)) {
      const int l = g.ScanLeft(y, x1);
      const int r = g.ScanRight(y, x1 + 1);
      fill(y, l, r);
      if (l < x1) push(y, l, x1 - 1, -dy);
      push(y, l, r - 1, dy);
      if (r > x2 + 1) push(y, x2 + 1, r - 1, -dy);
      x = r;
    }
    for (;;) {
      x = g.SkipToInside(y, x + 1, x2 + 1);
      if (x > x2) break;
      const int r = g.ScanRight(y, x);
      fill(y, x, r);
      push(y, x, r - 1, dy);
      if (r > x2 + 1) push(y, x2 + 1, r - 1, -dy);
      x = r;
    }
  }
  return box;
}

// The paint layer: inside = not pure black and not yet visited. A visited pixel carries the top
// bit, so as a signed word a pixel is inside exactly when it is greater than 0.
constexpr std::uint32_t kVisited = 0x80000000u;

class TGrid32 {
 public:
  TGrid32(TSurface32& s, std::uint32_t pixel, TMixOp op) : s_(s), pixel_(pixel), op_(op) {}
  int Width() const { return s_.Width(); }
  int Height() const { return s_.Height(); }
  static bool In(std::uint32_t p) { return static_cast<std::int32_t>(p) > 0; }
  bool Inside(int x, int y) const { return In(s_.Row(y)[x]); }

  // First x' >= x that is not inside, or Width().
  int ScanRight(int y, int x) const {
    const std::uint32_t* row = s_.Row(y);
    const int w = Width();
    if (x >= w || !In(row[x])) return x;  // the common end of a run in narrow channels
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; x + 8 <= w; x += 8) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x + 4));
      const int m = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(a, zero))) |
                    (_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(b, zero))) << 4);
      if (m != 0xFF) return x + std::countr_one(static_cast<unsigned>(m));
    }
#endif
    while (x < w && In(row[x]))
      ++x;
    return x;
  }
  // Smallest l <= x with [l, x] all inside (x itself inside).
  int ScanLeft(int y, int x) const {
    const std::uint32_t* row = s_.Row(y);
    if (x == 0 || !In(row[x - 1])) return x;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    while (x - 8 >= 0) {
      const std::uint32_t* p = row + x - 8;  // pixels x-8 .. x-1
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 4));
      const unsigned m = _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(a, zero))) |
                         (_mm_movemask_ps(_mm_castsi128_ps(_mm_cmpgt_epi32(b, zero))) << 4);
      if (m != 0xFF) return x - std::countl_one(static_cast<std::uint8_t>(m));
      x -= 8;
    }
#endif
    while (x > 0 && In(row[x - 1]))
      --x;
    return x;
  }
  // First x' in [x, limit) that is inside, or limit.
  int SkipToInside(int y, int x, int limit) const {
    const std::uint32_t* row = s_.Row(y);
    limit = std::min(limit, Width());
    while (x < limit && !In(row[x]))
      ++x;
    return x;
  }
  void FillRun(int y, int l, int r) {
    std::uint32_t* row = s_.Row(y);
    switch (op_) {
      case TMixOp::Copy:
        std::fill(row + l, row + r, pixel_ | kVisited);
        break;
      case TMixOp::And:
        for (int x = l; x < r; ++x)
          row[x] = (row[x] & pixel_) | kVisited;
        break;
      case TMixOp::Or:
        for (int x = l; x < r; ++x)
          row[x] = row[x] | pixel_ | kVisited;
        break;
    }
  }

 private:
  TSurface32& s_;
  std::uint32_t pixel_;
  TMixOp op_;
};

// A 1-bit surface: inside = white; filling turns pixels black.
class TGrid1 {
 public:
  using Word = TSurface1::Word;
  explicit TGrid1(TSurface1& s) : s_(s) {}
  int Width() const { return s_.Width(); }
  int Height() const { return s_.Height(); }
  bool Inside(int x, int y) const { return s_.IsWhite(x, y); }

  // First x' >= x whose bit differs from `white`, or Width().
  int Find(int y, int x, bool white) const {
    const Word* row = s_.Row(y);
    const int w = Width();
    while (x < w) {
      // Looking for the first black pixel when `white`, else for the first white one.
      const Word bits = (white ? ~row[x >> 6] : row[x >> 6]) >> (x & 63);
      if (bits != 0) return std::min(w, x + std::countr_zero(bits));
      x = (x | 63) + 1;
    }
    return w;
  }
  int ScanRight(int y, int x) const { return Find(y, x, true); }
  int SkipToInside(int y, int x, int limit) const { return std::min(Find(y, x, false), limit); }
  int ScanLeft(int y, int x) const {
    const Word* row = s_.Row(y);
    while (x > 0) {
      const int last = x - 1;  // look at pixels ..last of its word, from last downwards
      Word bits = ~row[last >> 6] << (63 - (last & 63));
      if (bits != 0) return last - std::countl_zero(bits) + 1;
      x = last - (last & 63);
    }
    return 0;
  }
  void FillRun(int y, int l, int r) { s_.FillRect({l, y, r, y + 1}, false); }

 private:
  TSurface1& s_;
};

}  // namespace

TRect FillRegion(TSurface32& s, TPoint seed, std::uint32_t pixel, TMixOp op) {
  TGrid32 g(s, pixel & 0x00FFFFFFu, op);
  const TRect box = SpanFill(g, seed);
  for (int y = box.Top; y < box.Bottom; ++y) {
    std::uint32_t* row = s.Row(y);
    for (int x = box.Left; x < box.Right; ++x)
      row[x] &= 0x00FFFFFFu;
  }
  return box;
}

TRect MarkRegion(TSurface32& s, TPoint seed) {
  // AND with white changes no colour; the run fill still marks what it visits.
  TGrid32 g(s, 0x00FFFFFFu, TMixOp::And);
  return SpanFill(g, seed);
}

void PaintMarkedRegion(TSurface32& s, const TRect& box, std::uint32_t pixel, TMixOp op) {
  pixel &= 0x00FFFFFFu;
  const TRect c = IntersectRect(box, s.Bounds());
  for (int y = c.Top; y < c.Bottom; ++y) {
    std::uint32_t* row = s.Row(y);
    for (int x = c.Left; x < c.Right; ++x) {
      const std::uint32_t p = row[x];
      if (!(p & kVisited)) continue;
      const std::uint32_t colour = p & 0x00FFFFFFu;
      row[x] = op == TMixOp::Copy ? pixel : op == TMixOp::And ? (colour & pixel) : (colour | pixel);
    }
  }
}

TRect FillWhiteRegion(TSurface1& s, TPoint seed) {
  TGrid1 g(s);
  return SpanFill(g, seed);
}

}  // namespace hue
