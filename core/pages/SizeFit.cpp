// Size calculations of the shared utilities.
#include <algorithm>

#include "pages/Folders.h"

namespace hue {

// Taking the smaller ratio keeps the aspect: a 200x100 source in a 50x50 box gives scale 0.25 and
// a 50x25 box; a non-positive source leaves the box unchanged.
void FitSize(int srcWidth, int srcHeight, int& boxWidth, int& boxHeight) {
  if (srcWidth <= 0 || srcHeight <= 0) return;
  const double scale = std::min(static_cast<double>(boxWidth) / srcWidth,
                                static_cast<double>(boxHeight) / srcHeight);
  boxWidth = RoundHalfEven(srcWidth * scale);
  boxHeight = RoundHalfEven(srcHeight * scale);
}

void FitScrollBox(int& width, int& height, int availWidth, int availHeight) {
  FitScrollBox(width, height, availWidth, availHeight, GetScrollBarSizes());
}

// Width is fitted first because its horizontal bar adds height that may then overflow; the
// vertical bar's width is capped at availWidth.
void FitScrollBox(int& width, int& height, int availWidth, int availHeight, TScrollBarSizes bars) {
  if (availWidth < width) {
    width = availWidth;
    height += bars.HorzHeight;
  }
  if (availHeight < height) {
    height = availHeight;
    width += bars.VertWidth;
    width = std::min(width, availWidth);
  }
}

}  // namespace hue
