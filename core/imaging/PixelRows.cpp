/*
 * Converts between surfaces and raw pixel rows: 24-bit blue-green-red rows for full-colour
 * surfaces and packed 1-bit rows for 1-bit surfaces. BytesPerRow sets the row stride, and
 * AllocPixels allocates height rows of that stride for GetPixels to fill. PackMonoRow and
 * UnpackMonoRow translate between the surface's word layout and the high-bit-first byte layout
 * through a bit-reversal table. SetPixels writes 24-bit rows back after checking the size.
 */
#include "imaging/PixelRows.h"

#include <array>

#include "imaging/ErrorReport.h"

namespace hue {

int BitsOfFormat(TPixelFormat format) {
  switch (format) {
    case TPixelFormat::pfDevice:
      return 0;
    case TPixelFormat::pf1bit:
      return 1;
    case TPixelFormat::pf4bit:
      return 4;
    case TPixelFormat::pf8bit:
      return 8;
    case TPixelFormat::pf15bit:
    case TPixelFormat::pf16bit:
      // The 15-bit and 16-bit formats both take 16 bits per pixel.
      return 16;
    case TPixelFormat::pf24bit:
      return 24;
    case TPixelFormat::pf32bit:
      return 32;
  }
  // Reached only for a value outside the listed enumerators.
  return 0;
}

int BytesPerRow(int width, TPixelFormat format) {
  if (format == TPixelFormat::pf1bit) return (width + 7) / 8;
  // The row is rounded up to 4 bytes. Width 5 needs 15 bytes and gets 16; width 10 in 1-bit gets
  // 2.
  if (format == TPixelFormat::pf24bit) return (width * 3 + 3) / 4 * 4;
  throw EHueError("Unsupported pixel format in BytesPerRow");
}

TPixelRows AllocPixels(int width, int height, TPixelFormat format) {
  // The size limit is checked before BytesPerRow, so an oversized picture reports the size error
  // even for an unsupported format.
  if (!PictureSizeAllowed(width, height)) throw EHueError(UserText("The picture is too large"));
  TPixelRows rows;
  rows.RowSize = BytesPerRow(width, format);
  rows.TotalSize = static_cast<std::size_t>(height) * rows.RowSize;
  // The buffer is left uninitialised, so every user must write each byte it reads, padding
  // included.
  rows.Buffer.reset(new std::uint8_t[rows.TotalSize]);
  return rows;
}

void FreePixels(TPixelRows& rows) {
  rows.Buffer.reset();
  rows.RowSize = 0;
  rows.TotalSize = 0;
}

TPixelRows GetPixels(const TSurface32& surface, TPixelFormat format) {
  if (format != TPixelFormat::pf24bit)
    throw EHueError("Unsupported pixel format in GetPixels of a full-colour surface");
  TPixelRows rows = AllocPixels(surface.Width(), surface.Height(), format);
  for (int y = 0; y < surface.Height(); ++y) {
    const std::uint32_t* in = surface.Row(y);
    std::uint8_t* out = rows.Row(y);
    for (int x = 0; x < surface.Width(); ++x) {
      *out++ = static_cast<std::uint8_t>(in[x]);        // blue
      *out++ = static_cast<std::uint8_t>(in[x] >> 8);   // green
      *out++ = static_cast<std::uint8_t>(in[x] >> 16);  // red
    }
    // The padding is zeroed, so a 5-pixel row ends with one 0 byte after its 15 pixel bytes.
    for (int pad = surface.Width() * 3; pad < rows.RowSize; ++pad)
      *out++ = 0;
  }
  return rows;
}

TPixelRows GetPixels(const TSurface1& surface, TPixelFormat format) {
  if (format != TPixelFormat::pf1bit)
    throw EHueError("Unsupported pixel format in GetPixels of a 1-bit surface");
  TPixelRows rows = AllocPixels(surface.Width(), surface.Height(), format);
  for (int y = 0; y < surface.Height(); ++y)
    PackMonoRow(surface, y, rows.Row(y));
  return rows;
}

namespace {

// A 1-bit row byte holds its first pixel in the highest bit; a surface word in its lowest.
constexpr std::array<std::uint8_t, 256> kReversedBits = [] {
  std::array<std::uint8_t, 256> table{};
  for (int b = 0; b < 256; ++b)
    for (int i = 0; i < 8; ++i)
      if (b & (1 << i)) table[b] |= static_cast<std::uint8_t>(0x80 >> i);
  return table;
}();

constexpr int kBytesPerWord = TSurface1::kBitsPerWord / 8;

}  // namespace

void PackMonoRow(const TSurface1& surface, int y, std::uint8_t* out) {
  const TSurface1::Word* words = surface.Row(y);
  const int bytes = (surface.Width() + 7) / 8;
  // Byte i holds pixels 8i..8i+7: bits 8(i mod 8).. of word i div 8.
  for (int i = 0; i < bytes; ++i)
    out[i] = kReversedBits[static_cast<std::uint8_t>(words[i / kBytesPerWord] >>
                                                     (8 * (i % kBytesPerWord)))];
  if (const int spare = surface.Width() % 8; spare != 0)
    out[bytes - 1] &= static_cast<std::uint8_t>(0xFF00 >> spare);
}

void UnpackMonoRow(const std::uint8_t* in, TSurface1& surface, int y) {
  TSurface1::Word* words = surface.Row(y);
  const int width = surface.Width();
  const int bytes = (width + 7) / 8;
  for (int w = 0; w < surface.WordsPerRow(); ++w) {
    // Each word starts all white, so byte lanes past the input stay white.
    TSurface1::Word word = ~TSurface1::Word{0};
    for (int i = 0; i < kBytesPerWord && w * kBytesPerWord + i < bytes; ++i) {
      // The lane is cleared before its reversed byte is ORed in, replacing the white that was
      // there.
      word &= ~(TSurface1::Word{0xFF} << (8 * i));
      word |= TSurface1::Word{kReversedBits[in[w * kBytesPerWord + i]]} << (8 * i);
    }
    words[w] = word;
  }
  if (const int spare = width % TSurface1::kBitsPerWord; spare != 0)
    words[(width - 1) / TSurface1::kBitsPerWord] |= ~TSurface1::Word{0} << spare;
}

void SetPixels(TSurface32& surface, int width, int height, std::size_t totalSize,
               const std::uint8_t* buffer) {
  // Every check runs before any row is written, so a refused call leaves the surface unchanged.
  if (width != surface.Width() || height != surface.Height() || buffer == nullptr)
    throw EHueError("SetPixels: the rows do not match the surface");
  const int row_size = BytesPerRow(width, TPixelFormat::pf24bit);
  // The stride comes from the width, so a 5-pixel-wide, 2-row image needs at least 32 bytes.
  if (totalSize < static_cast<std::size_t>(height) * row_size)
    throw EHueError("SetPixels: the row buffer is too small");
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* in = buffer + static_cast<std::size_t>(y) * row_size;
    std::uint32_t* out = surface.Row(y);
    for (int x = 0; x < width; ++x, in += 3)
      out[x] = in[0] | (in[1] << 8) | (std::uint32_t{in[2]} << 16);
  }
}

}  // namespace hue
