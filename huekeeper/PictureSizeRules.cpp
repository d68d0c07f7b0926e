/*
 * Holds the size rules without any widget. PictureSizePossible checks a pair of sides, and
 * TAspectLock derives one side from the other by exact integer rounding.
 */
#include "huekeeper/PictureSizeRules.h"

#include <algorithm>

#include "imaging/Surface.h"

namespace hue {
namespace {

// The nearest integer to num / den (den > 0, num >= 0), halves to the even neighbour, within the
// sides' range.
int RoundSide(long long num, long long den) {
  long long q = num / den;
  const long long twice = 2 * (num % den);
  // Halves go to the even quotient: 15/2 gives 8, while 5/2 gives 2.
  if (twice > den || (twice == den && q % 2 == 1)) ++q;
  return static_cast<int>(std::clamp<long long>(q, kMinPictureSide, kMaxSizeDialogSide));
}

}  // namespace

bool PictureSizePossible(long long width, long long height) {
  // The sides are checked first, so the product is only formed for sides of at most 16384.
  return width >= kMinPictureSide && height >= kMinPictureSide && width <= kMaxSizeDialogSide &&
         height <= kMaxSizeDialogSide && width * height <= kMaxPictureArea;
}

TAspectLock::TAspectLock(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {}

int TAspectLock::HeightForWidth(int width) const {
  return RoundSide(static_cast<long long>(std::max(width, 0)) * height_, width_);
}

int TAspectLock::WidthForHeight(int height) const {
  return RoundSide(static_cast<long long>(std::max(height, 0)) * width_, height_);
}

}  // namespace hue
