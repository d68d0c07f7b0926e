// Small shared types and integer helpers of the imaging core.
#pragma once

#include <cstdint>

namespace hue {

// A colour as the settings files store it: red in the low byte, then green, then blue.
using TColor = std::uint32_t;

// Marks an empty blob: "no colour".
inline constexpr TColor clNoColor = 0x1FFFFFFF;
// ColorAt's answer for a point outside the picture.
inline constexpr TColor clOutside = 0xFFFFFFFF;

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

// A half-open rectangle: Left and Top inside, Right and Bottom outside.
struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;

  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  bool Contains(TPoint p) const { return p.X >= Left && p.X < Right && p.Y >= Top && p.Y < Bottom; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

// The intersection of two rectangles; empty (all zero) when they do not overlap.
TRect IntersectRect(const TRect& a, const TRect& b);
// The smallest rectangle holding both; an empty rectangle adds nothing.
TRect UnionRect(const TRect& a, const TRect& b);

// (a + b/2) / b with both divisions truncating toward zero: a/b rounded half away from zero
// for positive a and b. b must not be 0.
constexpr int RoundDiv(int a, int b) {
  return (a + b / 2) / b;
}

// A double rounded to the nearest integer, halves to the even neighbour.
int RoundHalfEven(double v);

}  // namespace hue
