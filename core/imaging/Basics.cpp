/*
 * Implements the rectangle intersection and union declared beside TRect, and rounding of halves to
 * the even neighbour.
 */
#include "imaging/Basics.h"

#include <algorithm>
#include <cmath>

namespace hue {

TRect IntersectRect(const TRect& a, const TRect& b) {
  TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
          std::min(a.Bottom, b.Bottom)};
  // Rectangles that do not overlap give the all-zero rectangle rather than inverted edges:
  // {0,0,5,5} and {10,10,20,20} give {}.
  return r.IsEmpty() ? TRect{} : r;
}

TRect UnionRect(const TRect& a, const TRect& b) {
  if (a.IsEmpty()) return b;
  if (b.IsEmpty()) return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
          std::max(a.Bottom, b.Bottom)};
}

int RoundHalfEven(double v) {
  // nearbyint follows the current rounding mode, which by default is to nearest with ties to even:
  // 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int>(std::nearbyint(v));
}

}  // namespace hue
