// A coloring page drawn by code, 1800 x 1800 like the shipped pages: a sun, a house with a roof,
// door and windows, a tree and three flowers over a ground line, inside a frame. Lines are 8
// pixels wide and every shape is closed, so each fill stays inside its area.
#pragma once

#include <algorithm>
#include <cmath>

#include "imaging/Surface.h"

namespace hue::testing {

namespace garden {
constexpr int kSide = 1800;
constexpr double kHalfLine = 4.0;

inline void Ink(TSurface32& s, int x, int y) {
  if (x >= 0 && y >= 0 && x < s.Width() && y < s.Height()) s.Row(y)[x] = 0;
}

inline void Segment(TSurface32& s, double ax, double ay, double bx, double by) {
  const int left = static_cast<int>(std::min(ax, bx) - kHalfLine) - 1;
  const int right = static_cast<int>(std::max(ax, bx) + kHalfLine) + 1;
  const int top = static_cast<int>(std::min(ay, by) - kHalfLine) - 1;
  const int bottom = static_cast<int>(std::max(ay, by) + kHalfLine) + 1;
  const double dx = bx - ax, dy = by - ay, length2 = dx * dx + dy * dy;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) {
      const double t =
          length2 == 0 ? 0 : std::clamp(((x - ax) * dx + (y - ay) * dy) / length2, 0.0, 1.0);
      const double ex = ax + t * dx - x, ey = ay + t * dy - y;
      if (ex * ex + ey * ey <= kHalfLine * kHalfLine) Ink(s, x, y);
    }
}

inline void Box(TSurface32& s, int l, int t, int r, int b) {
  Segment(s, l, t, r, t);
  Segment(s, r, t, r, b);
  Segment(s, r, b, l, b);
  Segment(s, l, b, l, t);
}

inline void Ring(TSurface32& s, int cx, int cy, int radius) {
  for (int y = cy - radius - 6; y <= cy + radius + 6; ++y)
    for (int x = cx - radius - 6; x <= cx + radius + 6; ++x)
      if (std::abs(std::hypot(x - cx, y - cy) - radius) <= kHalfLine) Ink(s, x, y);
}
}  // namespace garden

inline TSurface32 GardenPage() {
  using namespace garden;
  TSurface32 s(kSide, kSide);
  std::fill(s.Bits(), s.Bits() + static_cast<std::size_t>(kSide) * kSide, 0xFFFFFFu);
  Box(s, 12, 12, kSide - 13, kSide - 13);
  Segment(s, 12, 1300, kSide - 13, 1300);  // the ground
  Ring(s, 320, 320, 180);                  // the sun
  Box(s, 800, 700, 1400, 1300);            // the house, its roof, door and windows
  Segment(s, 760, 700, 1100, 380);
  Segment(s, 1100, 380, 1440, 700);
  Segment(s, 760, 700, 1440, 700);
  Box(s, 1030, 1050, 1170, 1300);
  Box(s, 880, 800, 1000, 920);
  Box(s, 1200, 800, 1320, 920);
  Box(s, 1550, 1040, 1620, 1300);  // the tree
  Ring(s, 1585, 880, 170);
  Ring(s, 220, 1520, 90);  // the flowers
  Ring(s, 470, 1560, 70);
  Ring(s, 690, 1490, 80);
  return s;
}

}  // namespace hue::testing
