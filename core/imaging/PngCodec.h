// PNG decoding through libpng.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "imaging/Surface.h"

namespace hue {

// Largest size libpng may allocate for one chunk, and the most ancillary chunks it may keep.
// Every ancillary chunk but tRNS is skipped unread anyway; these bound what remains.
inline constexpr std::size_t kMaxPngChunkBytes = 8u << 20;
inline constexpr std::uint32_t kMaxPngCachedChunks = 128;

// A decoded PNG picture. Pixels hold the colours as stored (not premultiplied); Alpha holds one
// opacity byte a pixel (0 transparent, 255 opaque) in the same order, or nothing when the
// picture has no alpha channel and no transparent colour, or is opaque everywhere.
struct TPngPicture {
  TSurface32 Pixels;
  std::vector<std::uint8_t> Alpha;
};

// Decodes a PNG file held in memory: every colour type (palette, gray, colour, with or without
// alpha), every bit depth (16-bit channels are scaled to 8), interlaced or not, a tRNS
// transparency turned into alpha. fileName is used only in error texts. Throws EHueError naming
// the file when the data is not a PNG picture, is damaged or truncated, or is larger than
// PictureSizeAllowed.
TPngPicture DecodePng(const std::vector<std::uint8_t>& bytes, const std::string& fileName);

// Decodes a PNG that stores a 1-bit gray picture without transparency, not interlaced (as
// EncodePng writes an outline), straight into a 1-bit surface: white where the file has 1.
// Nothing for a PNG of any other kind, which DecodePng reads. Throws like DecodePng when the data
// is not a PNG picture, is damaged or truncated, or is too large.
std::optional<TSurface1> DecodePngMono(const std::vector<std::uint8_t>& bytes,
                                       const std::string& fileName);

}  // namespace hue
