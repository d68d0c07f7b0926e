// Bitmap (.bmp) files: our own reader and writer.
//
// Reads 1, 4, 8, 16, 24 and 32 bits per pixel, bottom-up and top-down rows, RLE8 and RLE4
// compression and bit-field masks, with the Windows 3 (40 bytes and longer) and OS/2 (12 bytes)
// headers. Writes 1, 4 and 8 bits with a palette and 24 or 32 bits in full colour, bottom-up,
// uncompressed. The reader is hardened for files from anywhere: sizes are computed in 64-bit
// arithmetic and checked against PictureSizeAllowed before any allocation, the pixel data and the
// palette must lie inside the file, palettes may not exceed 2^bits entries, masks must be
// contiguous and disjoint, and RLE runs are clipped to the picture. Every failure is an EHueError
// whose text names the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "imaging/GifPicture.h"
#include "imaging/Surface.h"

namespace hue {

// A decoded bitmap: full colour for files of 16 bits and more, palette and indexes for files of
// 1, 4 or 8 bits (so a compressed 8-bit file never costs more than one byte a pixel).
struct TBmpImage {
  int Width = 0;
  int Height = 0;
  int BitsPerPixel = 24;  // as stored in the file: 1, 4, 8, 16, 24 or 32
  TSurface32 Pixels;      // files of 16, 24 or 32 bits; empty otherwise
  // Files of 1, 4 or 8 bits: 2^BitsPerPixel colours (entries the file does not give are black)
  // and one index per pixel, top row first. Empty for the other depths.
  std::vector<TColor> Palette;
  std::vector<std::uint8_t> Indices;

  bool HasPalette() const { return !Palette.empty(); }
};

// Decodes a bitmap file held in memory. `fileName` only names the file in error texts.
TBmpImage DecodeBmp(const std::uint8_t* data, std::size_t size, const std::string& fileName);
inline TBmpImage DecodeBmp(const std::vector<std::uint8_t>& bytes, const std::string& fileName) {
  return DecodeBmp(bytes.data(), bytes.size(), fileName);
}
// The same picture in full colour (BmpToSurface32 of DecodeBmp), a palette picture decoded
// straight into colours: its indexes are never held beside them, so the peak is 4 bytes a pixel.
TSurface32 DecodeBmpToSurface32(const std::vector<std::uint8_t>& bytes,
                                const std::string& fileName);
// Reads and decodes a bitmap file (at most kMaxPictureFileBytes).
TBmpImage ReadBmpFile(const std::filesystem::path& path);

// A full-colour bitmap file of 24 or 32 bits per pixel.
std::vector<std::uint8_t> EncodeBmp(const TSurface32& s, int bitsPerPixel = 24);
// A palette bitmap file of 1, 4 or 8 bits per pixel; `indices` hold width x height entries, top
// row first, each below palette.size(), which is at most 2^bitsPerPixel.
std::vector<std::uint8_t> EncodeBmpIndexed(int width, int height,
                                           const std::vector<std::uint8_t>& indices,
                                           const std::vector<TColor>& palette, int bitsPerPixel);
// A 1-bit bitmap file: palette entry 0 black, 1 white, a set surface bit is white.
std::vector<std::uint8_t> EncodeBmp1(const TSurface1& s);

// The picture in full colour (moved out of `b` for full-colour files).
TSurface32 BmpToSurface32(TBmpImage b);
// The picture as a 1-bit surface: white where a pixel's brightness (the mean of its channels) is
// at least 128, black elsewhere.
TSurface1 BmpToSurface1(const TBmpImage& b);
// The picture as an indexed GIF picture: files of 1, 4 or 8 bits keep their palette, the others
// are reduced by `mode`.
TGifPicture BmpToGifPicture(const TBmpImage& b,
                            TGifColorReduction mode = TGifColorReduction::gcrWebPalette);

}  // namespace hue
