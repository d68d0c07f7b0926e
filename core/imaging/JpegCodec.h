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

// The same for a picture about to be fitted into areaWidth x areaHeight (FittedSize): decoded at
// the smallest of libjpeg's reduced scales (n/8 of its size, n = 1 .. 8) at which it still covers
// its fitted size, so a large photo costs a fraction of the work (a quarter of the size is about
// a sixteenth of the pixels) and the reduction that follows reads as much less. fullWidth and
// fullHeight receive the picture's own size. A picture that fits the area, or an empty area,
// gives the full size. The same checks and limits apply, to the picture's own size.
TSurface32 DecodeJpegForArea(const std::vector<std::uint8_t>& bytes, const std::string& fileName,
                             int areaWidth, int areaHeight, int& fullWidth, int& fullHeight);

}  // namespace hue
