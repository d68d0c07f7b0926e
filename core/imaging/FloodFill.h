// Scanline flood fills on an explicit stack of spans: no recursion, extra memory bounded by the
// number of spans of the region, correct at the surface's edges and for 1-pixel-wide channels.
#pragma once

#include <cstdint>
#include <vector>

#include "imaging/Basics.h"
#include "imaging/Rasterizer.h"
#include "imaging/Surface.h"

namespace hue {

// Working memory of the area fill, kept between fills so that a fill costs only what its region
// touches: a "visited" bit per pixel (all clear between fills) and the span stack.
class TFillScratch {
 public:
  // Makes the bitmap fit a width x height surface (all clear).
  void Prepare(int width, int height);
  std::uint64_t* Row(int y) { return bits_.data() + static_cast<size_t>(y) * wordsPerRow_; }

 private:
  std::vector<std::uint64_t> bits_;
  int width_ = -1;
  int height_ = -1;
  int wordsPerRow_ = 0;
};

// The area fill of the paint layer. The region is the seed and every pixel reachable from it by
// steps left, right, up or down through pixels that are not pure black (000000); it is decided
// before any pixel changes. Every pixel p of the region becomes Mix(p, pixel), pixel being a
// 0x00RRGGBB surface word. Returns the region's bounding rectangle, empty when the seed lies
// outside the surface or is pure black.
TRect FillRegion(TSurface32& s, TPoint seed, std::uint32_t pixel, TMixOp op, TFillScratch& scratch);
TRect FillRegion(TSurface32& s, TPoint seed, std::uint32_t pixel, TMixOp op);

// The mask fill of a 1-bit surface: the seed and every white pixel 4-connected to it through
// white pixels turn black. Returns the region's bounding rectangle, empty when the seed lies
// outside or is black.
TRect FillWhiteRegion(TSurface1& s, TPoint seed);

}  // namespace hue
