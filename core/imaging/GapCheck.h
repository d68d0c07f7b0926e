// Gaps in line art: places where two separate white areas become one through an opening of at
// most N pixels, so that a fill meant for one area leaks into the other.
//
// The check thickens every line by N pixels (a square of N + 1 pixels, reaching right and down)
// and labels the white areas before and after. An area
// that falls into two or more sizeable pieces when the lines are thickened holds a gap between
// each pair of pieces that touch through it. Where the growing pieces meet inside the original
// area, the shortest straight stroke between two line pixels that separates the two pieces there
// is the gap's closing stroke, provided a line stops at one of its ends: two lines that merely
// pass close by (a wheel just above its rail) make a narrow place, not a gap. Gaps are measured
// like the stroke: the number of white pixels it crosses, the larger of its horizontal and
// vertical steps less one. The picture's edge is paper, not line: a line that stops short of the
// edge leaves no gap (pages keep a margin, and the edge is no drawn line to close onto).
#pragma once

#include <vector>

#include "imaging/Basics.h"
#include "imaging/Surface.h"

namespace hue {

inline constexpr int kDefaultGapSize = 3;
inline constexpr int kMaxGapSize = 20;
// Pieces smaller than this (pixels left after thickening) are nooks of an area, not areas.
inline constexpr int kMinGapPieceArea = 64;
// The check stops after this many gaps (a photo's noise is no drawing to mend).
inline constexpr int kMaxGapsReported = 500;

struct TGap {
  TPoint A;  // the line pixels the closing stroke joins
  TPoint B;
  int Width = 0;  // white pixels across the opening, 1 .. maxGap
  // The rectangle around the stroke, clipped to nothing.
  TRect Bounds() const;
};

// Gaps of at most maxGap pixels (clamped to 1 .. kMaxGapSize) in the outline (set bit = white).
std::vector<TGap> FindGaps(const TSurface1& outline, int maxGap);

// The pixels of a gap's closing stroke inside a picture of the given size: a line two pixels
// thick from A to B, 8-connected, so no 4-connected fill passes it.
std::vector<TPoint> GapStrokePixels(const TGap& gap, int width, int height);

// Draws the closing strokes into the outline as line. Returns the rectangle that changed.
TRect CloseGaps(TSurface1& outline, const std::vector<TGap>& gaps);

// A full-colour picture as line art (exactly white is paper, anything else line) and back.
TSurface1 OutlineOf(const TSurface32& picture);
void DrawOutline(const TSurface1& outline, TSurface32& picture);

// Finds and closes the gaps of a black-and-white picture in place; returns how many it closed.
int CloseGapsInPicture(TSurface32& picture, int maxGap);

}  // namespace hue
