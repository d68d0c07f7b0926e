// Scanline flood fills on an explicit stack of spans: no recursion, extra memory bounded by the
// number of spans of the region, correct at the surface's edges and for 1-pixel-wide channels.
#pragma once

#include <cstdint>

#include "imaging/Basics.h"
#include "imaging/Rasterizer.h"
#include "imaging/Surface.h"

namespace hue {

// The area fill of the paint layer. The region is the seed and every pixel reachable from it by
// steps left, right, up or down through pixels that are not pure black (000000); it is decided
// before any pixel changes. Every pixel p of the region becomes Mix(p, pixel), pixel being a
// 0x00RRGGBB surface word. Returns the region's bounding rectangle, empty when the seed lies
// outside the surface or is pure black.
//
// The surface's unused top bytes must be 0 (the surface invariant); the fill borrows the top bit
// as its "visited" mark while it runs and clears it again before it returns.
TRect FillRegion(TSurface32& s, TPoint seed, std::uint32_t pixel, TMixOp op);

// FillRegion in two halves, for a caller that must see the region before it changes: MarkRegion
// marks the region (the top bit of its pixels, colours unchanged) and returns its bounding
// rectangle; PaintMarkedRegion then paints the marked pixels inside that rectangle and clears
// the marks. Between the two, the surface's top bytes are not 0.
TRect MarkRegion(TSurface32& s, TPoint seed);
void PaintMarkedRegion(TSurface32& s, const TRect& box, std::uint32_t pixel, TMixOp op);

// The mask fill of a 1-bit surface: the seed and every white pixel 4-connected to it through
// white pixels turn black. Returns the region's bounding rectangle, empty when the seed lies
// outside or is black.
TRect FillWhiteRegion(TSurface1& s, TPoint seed);

}  // namespace hue
