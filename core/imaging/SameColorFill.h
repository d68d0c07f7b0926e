// The exact-colour flood fill: the platform fill that paints "the region of the seed's colour".
#pragma once

#include "imaging/Basics.h"
#include "imaging/Surface.h"

namespace hue {

// The seed and every pixel reachable from it by steps left, right, up or down through pixels of
// exactly the seed's colour become `color` (a plain red-green-blue TColor). The region is decided
// before any pixel changes. Returns the region's bounding rectangle, empty when the seed lies
// outside the surface.
TRect FillSameColor(TSurface32& s, TPoint seed, TColor color);

}  // namespace hue
