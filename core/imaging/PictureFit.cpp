/*
 * Scales an imported picture down to the largest size with the same proportions that fits the page
 * area. FittedSize computes that size, and FitIntoArea box-reduces the picture to it. A picture
 * that already fits passes through unchanged, and the rvalue overload moves it instead of copying.
 */
#include "imaging/PictureFit.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "imaging/BoxReduce.h"

namespace hue {

bool ExceedsArea(int width, int height, int areaWidth, int areaHeight) {
  return width > areaWidth || height > areaHeight;
}

void FittedSize(int width, int height, int areaWidth, int areaHeight, int& fitWidth,
                int& fitHeight) {
  fitWidth = width;
  fitHeight = height;
  // Without a positive picture and a positive area, the size is left as it came in.
  if (width <= 0 || height <= 0 || areaWidth <= 0 || areaHeight <= 0) return;
  if (!ExceedsArea(width, height, areaWidth, areaHeight)) return;
  const std::int64_t w = width, h = height;
  // The 64-bit cross products compare the aspect ratios without division or int overflow.
  if (w * areaHeight <= h * areaWidth) {  // the height limits
    fitHeight = areaHeight;
    // Adding h / 2 rounds to the nearest pixel. For 400 x 300 into 200 x 200, the width limits,
    // giving 200 x (60000 + 200) / 400 = 150.
    fitWidth = static_cast<int>((w * areaHeight + h / 2) / h);
  } else {
    fitWidth = areaWidth;
    fitHeight = static_cast<int>((h * areaWidth + w / 2) / w);
  }
  // Clamping keeps a thin side from rounding to 0. A 1000 x 1 picture into 10 x 10 computes a
  // height of 0, which becomes 1.
  fitWidth = std::clamp(fitWidth, 1, areaWidth);
  fitHeight = std::clamp(fitHeight, 1, areaHeight);
}

TSurface32 FitIntoArea(const TSurface32& picture, int areaWidth, int areaHeight) {
  int w = 0, h = 0;
  FittedSize(picture.Width(), picture.Height(), areaWidth, areaHeight, w, h);
  if (w == picture.Width() && h == picture.Height()) return picture;
  TSurface32 fitted(w, h);
  BoxReduce(picture, fitted);
  return fitted;
}

TSurface32 FitIntoArea(TSurface32&& picture, int areaWidth, int areaHeight) {
  int w = 0, h = 0;
  FittedSize(picture.Width(), picture.Height(), areaWidth, areaHeight, w, h);
  if (w == picture.Width() && h == picture.Height()) return std::move(picture);
  // A picture that does not fit is reduced by the copying overload, which computes the fitted size
  // a second time.
  return FitIntoArea(static_cast<const TSurface32&>(picture), areaWidth, areaHeight);
}

}  // namespace hue
