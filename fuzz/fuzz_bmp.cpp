// libFuzzer target: the BMP reader. Any input must be decoded or refused with EHueError; a
// decoded picture must convert to full colour, to 1 bit and to a GIF picture.
#include <cstddef>
#include <cstdint>

#include "imaging/BmpCodec.h"
#include "imaging/ErrorReport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    hue::TBmpImage b = hue::DecodeBmp(data, size, "fuzz.bmp");
    // The conversions are plain loops over the pixels; running them on the largest pictures only
    // spends the fuzzer's time (an RLE file of a few bytes may describe 64 megapixels).
    if (static_cast<std::int64_t>(b.Width) * b.Height <= (1 << 16)) {
      hue::BmpToSurface1(b);
      hue::BmpToGifPicture(b);
      hue::BmpToSurface32(std::move(b));
    }
  } catch (const hue::EHueError&) {
  }
  return 0;
}
