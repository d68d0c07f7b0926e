/*
 * Implements the size limit, the pixel memory and the fills of both surface kinds. Large pixel
 * blocks come from an aligned allocation with a large-page hint. FreePixels must receive the same
 * byte count as the allocation so that it picks the matching delete. Both surface kinds turn a
 * zero width or height into an empty 0 x 0 surface, and the 1-bit kind keeps its padding bits past
 * the width set.
 */
#include "imaging/Surface.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>

namespace hue {

bool PictureSizeAllowed(std::int64_t width, std::int64_t height) {
  // Each side is checked to be at most 16384 before the product is taken in 64 bits, so the
  // product cannot overflow.
  return width >= 0 && height >= 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPictureArea;
}

namespace {

// 2 MiB, which makes kLargeBlock 8 MiB.
constexpr std::size_t kLargePage = std::size_t{2} << 20;
// Smaller blocks come from the ordinary heap: rounding them up to large pages would waste more.
constexpr std::size_t kLargeBlock = 4 * kLargePage;

}  // namespace

void* AllocatePixels(std::size_t bytes) {
  if (bytes < kLargeBlock) return ::operator new(bytes);
  // Rounds up to whole large pages; for example, a request of 9 MiB gives 10 MiB.
  const std::size_t rounded = (bytes + kLargePage - 1) / kLargePage * kLargePage;
  void* block = ::operator new (rounded, std::align_val_t{kLargePage});
  // Advice only: where large pages are off or scarce the block works as it is.
  ::madvise(block, rounded, MADV_HUGEPAGE);
  return block;
}

// The byte count chooses the path, so it must equal the allocated size. A different size on the
// other side of the 8 MiB line would pair a plain new with an aligned delete, or the reverse.
void FreePixels(void* block, std::size_t bytes) noexcept {
  if (bytes < kLargeBlock)
    ::operator delete(block);
  else
    ::operator delete (block, std::align_val_t{kLargePage});
}

TSurface32::TSurface32(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_, 0u) {
  // One zero side makes both sides zero, so IsEmpty and Bounds agree.
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
}

TSurface32 TSurface32::Uninitialized(int width, int height) {
  TSurface32 s;
  s.width_ = std::max(width, 0);
  s.height_ = std::max(height, 0);
  if (s.width_ == 0 || s.height_ == 0) s.width_ = s.height_ = 0;
  // The allocator's argument-less construct default-initialises the words, so they are left unset.
  s.pixels_.resize(static_cast<size_t>(s.width_) * s.height_);
  return s;
}

void TSurface32::Fill(TColor c) {
  std::fill(pixels_.begin(), pixels_.end(), ColorToPixel(c));
}

void TSurface32::FillRect(const TRect& r, TColor c) {
  const TRect clip = IntersectRect(r, Bounds());
  const std::uint32_t p = ColorToPixel(c);
  for (int y = clip.Top; y < clip.Bottom; ++y)
    std::fill(Row(y) + clip.Left, Row(y) + clip.Right, p);
}

void TSurface32::Resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
  // Only words added beyond the old size get 0; the existing ones keep their old values.
  pixels_.resize(static_cast<size_t>(width_) * height_, 0u);
}

void TSurface1::Resize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
  words_per_row_ = (width_ + kBitsPerWord - 1) / kBitsPerWord;
  // Every word is set, padding bits included, so a resized 1-bit surface is all white.
  words_.assign(static_cast<size_t>(words_per_row_) * height_, ~Word{0});
}

TSurface1::TSurface1(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  if (width_ == 0 || height_ == 0) width_ = height_ = 0;
  words_per_row_ = (width_ + kBitsPerWord - 1) / kBitsPerWord;
  words_.assign(static_cast<size_t>(words_per_row_) * height_, ~Word{0});
}

void TSurface1::Fill(bool white) {
  std::fill(words_.begin(), words_.end(), ~Word{0});
  // Clearing through FillRect reaches only pixels inside the width, so the padding bits stay set.
  if (!white) FillRect(Bounds(), false);
}

void TSurface1::FillRect(const TRect& r, bool white) {
  const TRect clip = IntersectRect(r, Bounds());
  if (clip.IsEmpty()) return;
  for (int y = clip.Top; y < clip.Bottom; ++y) {
    Word* row = Row(y);
    int x = clip.Left;
    while (x < clip.Right) {
      const int bit = x & 63;
      const int n = std::min(clip.Right - x, kBitsPerWord - bit);
      // n == 64 needs its own mask because shifting a 64-bit word by 64 is undefined. For example,
      // Left 60 and Right 130 touch bits 60..63 of word 0, all of word 1, and bits 0..1 of word 2.
      const Word mask = (n == 64 ? ~Word{0} : ((Word{1} << n) - 1)) << bit;
      row[x >> 6] = white ? (row[x >> 6] | mask) : (row[x >> 6] & ~mask);
      x += n;
    }
  }
}

}  // namespace hue
