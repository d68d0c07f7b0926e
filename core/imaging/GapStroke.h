// The closing stroke of one gap: the shortest straight line between two line pixels that cuts
// two pieces of a white area apart where they meet. Used by the gap check.
#pragma once

#include <vector>

#include "imaging/Basics.h"
#include "imaging/GapCheck.h"
#include "imaging/RunLabels.h"
#include "imaging/Surface.h"

namespace hue {

// The pixels of a one-pixel line from a to b, both included, each a king's step from the last.
std::vector<TPoint> LinePoints(TPoint a, TPoint b);

// Looks around `site` (a pixel where pieces a and b of the thickened outline met) for the
// shortest stroke between two line pixels, at most maxGap white pixels long and crossing only
// white, that separates every pixel of piece a near the site from every pixel of piece b.
// Returns false when there is none,
// or when no line ends at either end of the stroke (lines that merely pass close by).
bool FindClosingStroke(const TSurface1& outline, const TRunLabels& pieces, int a, int b,
                       TPoint site, int maxGap, TGap& gap);

}  // namespace hue
