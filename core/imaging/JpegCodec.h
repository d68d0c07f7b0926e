// JPEG decoding through libjpeg-turbo.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "imaging/Surface.h"

namespace hue {

// Most scans a JPEG file may have. Real progressive files have about ten; a file with thousands
// of tiny scans makes the decoder redo its work for each one.
inline constexpr int kMaxJpegScans = 100;

// Memory one decode may use: the decoded surface plus the decoder's own working memory
// (coefficient buffers of progressive and multi-scan files). A file that would need more is
// refused instead of exhausting the machine.
inline constexpr std::uint64_t kMaxJpegDecodeBytes = 320ull << 20;

// Decodes a JPEG file held in memory: baseline or progressive, grayscale, colour (YCbCr or RGB)
// or CMYK/YCCK (Adobe's inverted CMYK included), converted to full colour. fileName is used only
// in error texts. Throws EHueError naming the file when the data is not a JPEG picture, is
// damaged or truncated (libjpeg's warnings count as errors), is larger than PictureSizeAllowed,
// has more than kMaxJpegScans scans or needs more than kMaxJpegDecodeBytes of memory.
TSurface32 DecodeJpeg(const std::vector<std::uint8_t>& bytes, const std::string& fileName);

}  // namespace hue
