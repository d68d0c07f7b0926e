// Off-screen raster surfaces: the port's stand-in for device bitmaps.
//
// TSurface32 is full colour, one 32-bit word per pixel holding 0x00RRGGBB, so the bytes in memory
// are blue, green, red, unused: the layout of QImage::Format_RGB32, which lets a widget show the
// pixels without a copy. TSurface1 is packed 1 bit per pixel: a set bit is white (paper), a clear
// bit black (line), as in a monochrome device bitmap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "imaging/Basics.h"

namespace hue {

// Largest picture any reader accepts: a side of at most kMaxPictureSide pixels and an area of at
// most kMaxPictureArea pixels. Checked from headers before any allocation.
inline constexpr std::int64_t kMaxPictureSide = 16384;
inline constexpr std::int64_t kMaxPictureArea = 67108864;
bool PictureSizeAllowed(std::int64_t width, std::int64_t height);

// TColor (red low) <-> surface pixel (red in bits 16..23).
constexpr std::uint32_t ColorToPixel(TColor c) {
  return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr TColor PixelToColor(std::uint32_t p) {
  return ((p & 0xFFu) << 16) | (p & 0xFF00u) | ((p >> 16) & 0xFFu);
}

// Memory for large pixel blocks: at least the bytes asked for, released with FreePixels and the
// same size. Blocks of a photo's size are aligned to the processor's large pages and the kernel
// is asked to back them with such pages, which spares it most of the page faults and page
// clearing of thousands of small pages. Throws std::bad_alloc.
void* AllocatePixels(std::size_t bytes);
void FreePixels(void* block, std::size_t bytes) noexcept;

// The allocator of surfaces' pixels: AllocatePixels, and default construction that leaves plain
// values uninitialised, so a surface a decoder fills at once is not cleared first (clearing a
// photo's 48 MB costs as much as a pass of the conversion that follows).
template <class T>
struct TPixelAllocator {
  using value_type = T;
  TPixelAllocator() = default;
  template <class U>
  TPixelAllocator(const TPixelAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(AllocatePixels(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { FreePixels(p, n * sizeof(T)); }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    if constexpr (sizeof...(Args) == 0)
      ::new (static_cast<void*>(p)) U;
    else
      ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
  friend bool operator==(const TPixelAllocator&, const TPixelAllocator&) { return true; }
};

class TSurface32 {
 public:
  TSurface32() = default;
  // A width x height surface, every pixel black. Sizes must pass PictureSizeAllowed (or be 0).
  TSurface32(int width, int height);
  // A width x height surface whose pixels are not set: for a writer that sets every one of them
  // before anything reads the surface.
  static TSurface32 Uninitialized(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsEmpty() const { return width_ == 0 || height_ == 0; }
  TRect Bounds() const { return {0, 0, width_, height_}; }

  std::uint32_t* Row(int y) { return pixels_.data() + static_cast<size_t>(y) * width_; }
  const std::uint32_t* Row(int y) const { return pixels_.data() + static_cast<size_t>(y) * width_; }
  std::uint32_t* Bits() { return pixels_.data(); }
  const std::uint32_t* Bits() const { return pixels_.data(); }
  int BytesPerLine() const { return width_ * 4; }

  // Pixel access in TColor terms; the point must lie inside.
  TColor Pixel(int x, int y) const { return PixelToColor(Row(y)[x]); }
  void SetPixel(int x, int y, TColor c) { Row(y)[x] = ColorToPixel(c); }

  void Fill(TColor c);
  // Fills the part of r inside the surface.
  void FillRect(const TRect& r, TColor c);
  // Gives the surface another size in the memory it already holds when that is enough; the
  // contents are undefined afterwards.
  void Resize(int width, int height);

  friend bool operator==(const TSurface32&, const TSurface32&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t, TPixelAllocator<std::uint32_t>> pixels_;
};

class TSurface1 {
 public:
  using Word = std::uint64_t;
  static constexpr int kBitsPerWord = 64;

  TSurface1() = default;
  // A width x height surface, every pixel white.
  TSurface1(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool IsEmpty() const { return width_ == 0 || height_ == 0; }
  TRect Bounds() const { return {0, 0, width_, height_}; }

  // Pixel x of a row lives in word x / 64, bit x % 64 (least significant bit first). Bits past
  // the width in the last word of a row are kept set (white).
  int WordsPerRow() const { return words_per_row_; }
  Word* Row(int y) { return words_.data() + static_cast<size_t>(y) * words_per_row_; }
  const Word* Row(int y) const { return words_.data() + static_cast<size_t>(y) * words_per_row_; }

  // true = white (paper), false = black (line).
  bool IsWhite(int x, int y) const { return (Row(y)[x >> 6] >> (x & 63)) & 1u; }
  void SetWhite(int x, int y, bool white) {
    Word& w = Row(y)[x >> 6];
    const Word bit = Word{1} << (x & 63);
    w = white ? (w | bit) : (w & ~bit);
  }

  void Fill(bool white);
  void FillRect(const TRect& r, bool white);
  // Another size in the memory already held when that is enough; contents undefined.
  void Resize(int width, int height);

  friend bool operator==(const TSurface1&, const TSurface1&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  int words_per_row_ = 0;
  std::vector<Word> words_;
};

}  // namespace hue
