// Fitting an imported picture into the page area of the coloring window, so a large photo
// becomes a page a child can color without scrolling.
#pragma once

#include "imaging/Surface.h"

namespace hue {

// Whether a width x height picture is larger than the area in either direction.
bool ExceedsArea(int width, int height, int areaWidth, int areaHeight);

// The largest size of the picture's proportions inside the area, never larger than the picture
// itself; each side at least 1 pixel (a picture without area, or an empty area, keeps its size).
void FittedSize(int width, int height, int areaWidth, int areaHeight, int& fitWidth,
                int& fitHeight);

// The picture reduced to FittedSize by box averaging (so fine detail darkens evenly instead of
// breaking up); a picture that already fits is returned as it is.
TSurface32 FitIntoArea(const TSurface32& picture, int areaWidth, int areaHeight);
// The same for a picture no longer needed: one that fits is handed back without a copy.
TSurface32 FitIntoArea(TSurface32&& picture, int areaWidth, int areaHeight);

}  // namespace hue
