#include <algorithm>

#include "imaging/Basics.h"
#include "pages/GalleryJob.h"

namespace hue {

TThumbSize ThumbnailSize(int sw, int sh, int boxW, int boxH) {
  const double scale = std::min(static_cast<double>(boxW) / sw, static_cast<double>(boxH) / sh);
  // The limiting side comes out as the box side up to rounding noise far below one half.
  return {std::max(1, RoundHalfEven(sw * scale)), std::max(1, RoundHalfEven(sh * scale))};
}

}  // namespace hue
