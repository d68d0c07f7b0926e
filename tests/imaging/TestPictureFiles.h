// Makes picture files in memory for the codec tests, with the encoders of libjpeg and libpng.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "imaging/Surface.h"

namespace hue::testfiles {

using TBytes = std::vector<std::uint8_t>;

// A surface from a grid of characters, one string a row; each character is looked up in keys
// ("#." with colors {0x000000, 0xFFFFFF} makes black-and-white art).
TSurface32 GridSurface(const std::vector<std::string>& rows, const std::string& keys,
                       const std::vector<TColor>& colors);

// A width x height surface with a smooth colour gradient (good for JPEG: no ringing).
TSurface32 GradientSurface(int width, int height);

enum class TJpegKind { kColor, kGray, kCmykAdobe, kCmykPlain, kYcckAdobe };

struct TJpegOptions {
  TJpegKind kind = TJpegKind::kColor;
  int quality = 95;
  bool progressive = false;
  // Progressive with one scan per coefficient: 1 + 63 scans for gray, 1 + 3 x 63 for colour.
  bool oneScanPerCoefficient = false;
};

// Encodes pixels as JPEG. CMYK kinds store the ink of each channel as libjpeg's CMYK input
// (inverted for the Adobe kinds, as Adobe's programs write it).
TBytes EncodeJpeg(const TSurface32& pixels, const TJpegOptions& options = {});

inline constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

// Offset of the first byte of the SOFn marker segment's height field (then width), or kNotFound.
std::size_t JpegSizeOffset(const TBytes& jpeg);
// Rewrites the size stored in a JPEG's frame header.
void PatchJpegSize(TBytes& jpeg, int width, int height);

}  // namespace hue::testfiles

namespace hue::testfiles {

struct TPngOptions {
  int colorType = 2;  // PNG_COLOR_TYPE_RGB
  int bitDepth = 8;
  bool interlaced = false;
  std::vector<std::uint32_t> palette = {};      // 0x00RRGGBB entries for palette pictures
  std::vector<std::uint8_t> paletteAlpha = {};  // tRNS of a palette picture
  std::vector<std::uint16_t> transparent = {};  // tRNS colour of a gray (1) or colour (3) picture
  int compression = 6;
};

// Encodes samples as PNG: rows of channel values, channels interleaved (gray; gray, alpha;
// red, green, blue; ... as the colour type has them), each value within the bit depth.
TBytes EncodePng(int width, int height, const std::vector<std::uint16_t>& samples,
                 const TPngOptions& options);

// The PNG chunk layout: length, type, data, CRC. Adds one chunk to a file under construction.
void AppendPngChunk(TBytes& png, const char* type, const TBytes& data);
// Offset of the first chunk of that type (its length field), or kNotFound.
std::size_t FindPngChunk(const TBytes& png, const char* type);
// Recomputes the CRC of the chunk starting at offset (after its data was patched).
void FixPngChunkCrc(TBytes& png, std::size_t offset);

}  // namespace hue::testfiles
