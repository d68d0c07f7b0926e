// libFuzzer target: the GIF reader. Any input must be decoded or refused with EHueError; a
// decoded picture must encode and decode back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "imaging/ErrorReport.h"
#include "imaging/GifCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  hue::TGifPicture g;
  try {
    g = hue::DecodeGif(data, size, "fuzz.gif");
  } catch (const hue::EHueError&) {
    return 0;
  }
  if (static_cast<std::int64_t>(g.Width) * g.Height <= (1 << 16)) {
    const hue::TGifPicture back = hue::DecodeGif(hue::EncodeGif(g), "again.gif");
    if (!(back.Indices == g.Indices) || !(back.Palette == g.Palette)) std::abort();
  }
  return 0;
}
