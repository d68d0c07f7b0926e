// Box-filter resampling of full-colour surfaces: the thumbnail maker's reduction.
#pragma once

#include "imaging/Surface.h"

namespace hue {

// Fills dst (which already has its size) with src resampled.
//
// Along an axis where the destination is not larger than the source (d <= s), destination pixel
// i averages source pixels i x s div d up to (i + 1) x s div d - 1: the boxes tile the source
// exactly and each source pixel is read once. Each channel of the result is
// (sum + n div 2) div n over the n pixels of the box, at most 255.
//
// Along an axis where the destination is larger (enlarging), each destination pixel takes the
// nearest source pixel, (2i + 1) x s div 2d. An empty source fills dst with white; an empty dst
// is left alone. Nothing ever divides by zero.
void BoxReduce(const TSurface32& src, TSurface32& dst);

}  // namespace hue
