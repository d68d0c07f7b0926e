// The brush rasterizer: thick segments with round ends and filled discs, as horizontal spans.
//
// Geometry is exact integer arithmetic on pixel centres; every shape is clipped to a rectangle
// and appended to a span list, which the span painters below write into a surface. A pixel may
// appear in more than one span (a segment and the disc at its end overlap); the painters' mix
// operations are idempotent, so covering a pixel twice gives the same result as once.
#pragma once

#include <cstdint>
#include <vector>

#include "imaging/Basics.h"
#include "imaging/Surface.h"

namespace hue {

// Pixels [X0, X1) of row Y.
struct TSpan {
  int Y = 0;
  int X0 = 0;
  int X1 = 0;
};
using TSpanList = std::vector<TSpan>;

// The disc inscribed in the square of 2 * radius + 1 pixels centred on c: the pixels whose
// centre lies within radius + 1/2 of c's centre. Radius 0 is the single pixel c.
void RasterizeDisc(TPoint c, int radius, const TRect& clip, TSpanList& out);

// A straight line from a to b, width pixels wide, with round ends: the pixels whose centre lies
// within width / 2 of the segment. For an odd width the segment runs through the centres of a
// and b, for an even width through their top-left corners, so that a horizontal or vertical
// line is exactly width pixels wide. Width 1 is a one-pixel (8-connected) line from a to b.
// Every pixel lies within (width div 2) of a or b in each direction, that is inside the union
// of the squares of 2 * (width div 2) + 1 pixels around them. a == b gives the round end alone.
void RasterizeSegment(TPoint a, TPoint b, int width, const TRect& clip, TSpanList& out);

// The brush's dab of the given width at c: the round end of a segment of that width alone
// (RasterizeSegment from c to c), so a click, a stroke's ends and its sides all have the same
// edge. The pixels whose centre lies within width / 2 of c's centre (odd width) or of c's
// top-left corner (even width): a disc exactly width pixels across, the same on all four sides.
void RasterizeDab(TPoint c, int width, const TRect& clip, TSpanList& out);

// How a drawn colour combines with the pixel already there.
enum class TMixOp { Copy, And, Or };

// Writes the spans into the surface: every covered pixel p becomes Mix(p, pixel), pixel being a
// 0x00RRGGBB surface word. Spans must lie inside the surface.
void PaintSpans(TSurface32& s, const TSpanList& spans, std::uint32_t pixel, TMixOp op);
// Sets every covered pixel white (paper) or black (line).
void PaintSpans(TSurface1& s, const TSpanList& spans, bool white);

}  // namespace hue
