// The rules of the picture size dialog, free of any window: the side derived from the other one
// while the proportions are locked, and the sizes the imaging core can hold.
#pragma once

namespace hue {

inline constexpr int kMinPictureSide = 1;
inline constexpr int kMaxSizeDialogSide = 16384;

// Each side 1..16384 and the area within the imaging core's picture limit.
bool PictureSizePossible(long long width, long long height);

// The proportions offered when the dialog opened (width / height), fixed from then on.
class TAspectLock {
 public:
  TAspectLock(int width, int height);
  double Ratio() const { return static_cast<double>(width_) / height_; }
  // The nearest integer to width / ratio (halves to the even neighbour), kept within the sides'
  // range.
  int HeightForWidth(int width) const;
  // The nearest integer to height * ratio, the same way.
  int WidthForHeight(int height) const;

 private:
  long long width_, height_;  // the size offered, at least 1 by 1
};

}  // namespace hue
