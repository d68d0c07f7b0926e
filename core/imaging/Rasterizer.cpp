#include "imaging/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace hue {
namespace {

using i64 = std::int64_t;
using i128 = __int128;

// floor(sqrt(v)) for v >= 0, exact.
i64 ISqrt(i64 v) {
  if (v <= 0) return 0;
  i64 r = static_cast<i64>(std::sqrt(static_cast<double>(v)));
  while (r * r > v)
    --r;
  while ((r + 1) * (r + 1) <= v)
    ++r;
  return r;
}

void AddSpan(TSpanList& out, const TRect& clip, int y, i64 x0, i64 x1) {
  if (y < clip.Top || y >= clip.Bottom) return;
  x0 = std::max<i64>(x0, clip.Left);
  x1 = std::min<i64>(x1, clip.Right);
  if (x0 < x1) out.push_back({y, static_cast<int>(x0), static_cast<int>(x1)});
}

// One-pixel line from a to b (Bresenham), both ends included. Drawn from the upper end, so that
// a line covers the same pixels whichever way it was drawn.
void ThinLine(TPoint a, TPoint b, const TRect& clip, TSpanList& out) {
  if (b.Y < a.Y || (b.Y == a.Y && b.X < a.X)) std::swap(a, b);
  const i64 dx = std::abs(i64{b.X} - a.X), dy = -std::abs(i64{b.Y} - a.Y);
  const int sx = a.X < b.X ? 1 : -1, sy = a.Y < b.Y ? 1 : -1;
  i64 err = dx + dy;
  int x = a.X, y = a.Y;
  for (;;) {
    AddSpan(out, clip, y, x, i64{x} + 1);
    if (x == b.X && y == b.Y) break;
    const i64 e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
}

// The capsule around the segment A2..B2 with radius R, all in doubled coordinates (pixel x has
// its centre at 2x + 1).
struct TCapsule {
  i64 ax, ay, bx, by, r;

  // Exact test of the pixel (x, y): squared distance of its centre to the segment <= R^2.
  bool Inside(i64 x, i64 y) const {
    const i64 qx = 2 * x + 1 - ax, qy = 2 * y + 1 - ay;
    const i64 dx = bx - ax, dy = by - ay;
    const i64 dot = qx * dx + qy * dy;
    const i64 len2 = dx * dx + dy * dy;
    const i64 r2 = r * r;
    if (len2 == 0 || dot <= 0) return qx * qx + qy * qy <= r2;
    if (dot >= len2) {
      const i64 px = 2 * x + 1 - bx, py = 2 * y + 1 - by;
      return px * px + py * py <= r2;
    }
    const i128 cross = i128{qx} * dy - i128{qy} * dx;
    return cross * cross <= i128{r2} * len2;
  }

  // An estimate of the row's covered doubled-x interval; false when the row misses the capsule.
  bool RowEstimate(double Y, double& lo, double& hi) const {
    lo = HUGE_VAL;
    hi = -HUGE_VAL;
    const double rr = static_cast<double>(r);
    for (const auto& [cx, cy] : {std::pair{ax, ay}, std::pair{bx, by}}) {
      const double h2 = rr * rr - (Y - cy) * (Y - cy);
      if (h2 < 0) continue;
      const double h = std::sqrt(h2);
      lo = std::min(lo, cx - h);
      hi = std::max(hi, cx + h);
    }
    const double dx = static_cast<double>(bx - ax), dy = static_cast<double>(by - ay);
    const double len = std::sqrt(dx * dx + dy * dy);
    if (len > 0 && dy != 0) {
      // Band |cross| <= r * len and 0 <= dot <= len^2, both linear in X.
      const double ey = Y - ay;
      const double c0 = (ax + (ey * dx + rr * len) / dy), c1 = (ax + (ey * dx - rr * len) / dy);
      double blo = std::min(c0, c1), bhi = std::max(c0, c1);
      if (dx != 0) {
        const double d0 = ax + (0 - ey * dy) / dx, d1 = ax + (len * len - ey * dy) / dx;
        blo = std::max(blo, std::min(d0, d1));
        bhi = std::min(bhi, std::max(d0, d1));
      } else if (ey * dy < 0 || ey * dy > len * len) {
        bhi = -HUGE_VAL;
      }
      if (blo <= bhi) {
        lo = std::min(lo, blo);
        hi = std::max(hi, bhi);
      }
    }
    return lo <= hi;
  }
};

}  // namespace

void RasterizeDisc(TPoint c, int radius, const TRect& clip, TSpanList& out) {
  const i64 r = std::max(radius, 0);
  const i64 y0 = std::max<i64>(c.Y - r, clip.Top), y1 = std::min<i64>(c.Y + r, clip.Bottom - 1);
  for (i64 y = y0; y <= y1; ++y) {
    const i64 dy = y - c.Y;
    const i64 h = ISqrt(r * r + r - dy * dy);
    AddSpan(out, clip, static_cast<int>(y), c.X - h, c.X + h + 1);
  }
}

void RasterizeDab(TPoint c, int width, const TRect& clip, TSpanList& out) {
  RasterizeSegment(c, c, width, clip, out);
}

void RasterizeSegment(TPoint a, TPoint b, int width, const TRect& clip, TSpanList& out) {
  if (width <= 1) {
    ThinLine(a, b, clip, out);
    return;
  }
  const i64 off = (width & 1) ? 1 : 0;
  const TCapsule cap{2 * i64{a.X} + off, 2 * i64{a.Y} + off, 2 * i64{b.X} + off, 2 * i64{b.Y} + off,
                     width};
  // Rows whose centre 2y + 1 can lie within R of the segment's vertical extent.
  const i64 top = std::min(cap.ay, cap.by) - cap.r, bottom = std::max(cap.ay, cap.by) + cap.r;
  const i64 y0 = std::max<i64>((top - 1) / 2 - 1, clip.Top);
  const i64 y1 = std::min<i64>((bottom - 1) / 2 + 1, clip.Bottom - 1);
  for (i64 y = y0; y <= y1; ++y) {
    double lo, hi;
    if (!cap.RowEstimate(2.0 * y + 1, lo, hi)) continue;
    // Pixel x has its centre at 2x + 1; widen the estimate and settle it with the exact test.
    i64 x0 = static_cast<i64>(std::ceil((lo - 1) / 2)) - 1;
    i64 x1 = static_cast<i64>(std::floor((hi - 1) / 2)) + 1;
    x0 = std::max<i64>(x0, clip.Left - 1);
    x1 = std::min<i64>(x1, clip.Right);
    while (x0 <= x1 && !cap.Inside(x0, y))
      ++x0;
    while (x1 >= x0 && !cap.Inside(x1, y))
      --x1;
    if (x0 > x1) continue;
    while (x0 > clip.Left && cap.Inside(x0 - 1, y))
      --x0;
    while (x1 < clip.Right - 1 && cap.Inside(x1 + 1, y))
      ++x1;
    AddSpan(out, clip, static_cast<int>(y), x0, x1 + 1);
  }
}

void PaintSpans(TSurface32& s, const TSpanList& spans, std::uint32_t pixel, TMixOp op) {
  for (const TSpan& sp : spans) {
    std::uint32_t* row = s.Row(sp.Y);
    switch (op) {
      case TMixOp::Copy:
        std::fill(row + sp.X0, row + sp.X1, pixel);
        break;
      case TMixOp::And:
        for (int x = sp.X0; x < sp.X1; ++x)
          row[x] &= pixel;
        break;
      case TMixOp::Or:
        for (int x = sp.X0; x < sp.X1; ++x)
          row[x] |= pixel;
        break;
    }
  }
}

void PaintSpans(TSurface1& s, const TSpanList& spans, bool white) {
  for (const TSpan& sp : spans)
    s.FillRect({sp.X0, sp.Y, sp.X1, sp.Y + 1}, white);
}

}  // namespace hue
