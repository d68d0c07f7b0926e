// Pixel rows in memory: row sizes, row buffers, and 24-bit rows read from or written to a
// surface.
//
// 24-bit rows are top row first, three bytes a pixel in the order blue, green, red, each row
// padded at its end to a multiple of 4 bytes. 1-bit rows are (width + 7) div 8 bytes, leftmost
// pixel in the high bit, a set bit white.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "imaging/Surface.h"

namespace hue {

// Pixel formats by the platform's numbering, each with its bits per pixel: device-dependent 0,
// 1-bit 1, 4-bit 4, 8-bit 8, 15-bit 16, 16-bit 16, 24-bit 24, 32-bit 32.
enum class TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit };
int BitsOfFormat(TPixelFormat format);

// 1-bit: (width + 7) div 8; 24-bit: (width x 3 + 3) div 4 x 4. Any other format throws
// EHueError "Unsupported pixel format in BytesPerRow".
int BytesPerRow(int width, TPixelFormat format);

// A block of pixel rows, owned: freed when it goes out of scope or by FreePixels.
struct TPixelRows {
  int RowSize = 0;
  std::size_t TotalSize = 0;
  std::unique_ptr<std::uint8_t[]> Buffer;

  std::uint8_t* Row(int y) { return Buffer.get() + static_cast<std::size_t>(y) * RowSize; }
  const std::uint8_t* Row(int y) const {
    return Buffer.get() + static_cast<std::size_t>(y) * RowSize;
  }
};

// RowSize := BytesPerRow(width, format); TotalSize := height x RowSize; Buffer := that many
// bytes, not initialised. Throws EHueError for a format without row size or a size over the
// picture limit.
TPixelRows AllocPixels(int width, int height, TPixelFormat format);
// Frees the block and empties the record (RowSize and TotalSize 0); an empty record is left alone.
void FreePixels(TPixelRows& rows);

// Reads a whole surface into newly allocated top-down rows: full-colour surfaces as 24-bit rows,
// 1-bit surfaces as 1-bit rows. Another format throws EHueError (the programs always ask for
// 24-bit rows of full-colour surfaces).
TPixelRows GetPixels(const TSurface32& surface, TPixelFormat format = TPixelFormat::pf24bit);
TPixelRows GetPixels(const TSurface1& surface, TPixelFormat format = TPixelFormat::pf1bit);

// One 1-bit row of the surface as (width + 7) div 8 bytes, leftmost pixel in the high bit; the
// bits past the width are 0.
void PackMonoRow(const TSurface1& surface, int y, std::uint8_t* out);
// The reverse: (width + 7) div 8 bytes into row y of the surface; the bits past the width stay
// white, as the surface keeps them.
void UnpackMonoRow(const std::uint8_t* in, TSurface1& surface, int y);

// Writes top-down 24-bit rows into a full-colour surface of width x height pixels. Throws
// EHueError when the size differs from the surface's or totalSize is smaller than the rows need
// (the write is refused, the surface unchanged).
void SetPixels(TSurface32& surface, int width, int height, std::size_t totalSize,
               const std::uint8_t* buffer);

}  // namespace hue
