#include "imaging/SameColorFill.h"

#include "imaging/FloodFill.h"

namespace hue {

// The pixels of the seed's colour become white in a 1-bit picture; the mask fill then blackens
// the connected part of them, and exactly those pixels are painted.
TRect FillSameColor(TSurface32& s, TPoint seed, TColor color) {
  if (!s.Bounds().Contains(seed)) return {};
  const std::uint32_t target = s.Row(seed.Y)[seed.X];
  TSurface1 same(s.Width(), s.Height());
  for (int y = 0; y < s.Height(); ++y) {
    const std::uint32_t* row = s.Row(y);
    for (int x = 0; x < s.Width(); ++x)
      if (row[x] != target) same.SetWhite(x, y, false);
  }
  TSurface1 filled = same;
  const TRect r = FillWhiteRegion(filled, seed);
  const std::uint32_t pixel = ColorToPixel(color & 0xFFFFFFu);
  for (int y = r.Top; y < r.Bottom; ++y) {
    std::uint32_t* row = s.Row(y);
    for (int x = r.Left; x < r.Right; ++x)
      if (same.IsWhite(x, y) && !filled.IsWhite(x, y)) row[x] = pixel;
  }
  return r;
}

}  // namespace hue
