// libFuzzer target: the JPEG decoder must refuse or decode any input, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/ErrorReport.h"
#include "imaging/JpegCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  try {
    const hue::TSurface32 s = hue::DecodeJpeg(bytes, "fuzz.jpg");
    // Touch the corners so a wrong size would show up as an out-of-bounds read.
    if (!s.IsEmpty() && (s.Row(0)[0] | s.Row(s.Height() - 1)[s.Width() - 1]) >> 24)
      __builtin_trap();
  } catch (const hue::EHueError&) {
  }
  return 0;
}
