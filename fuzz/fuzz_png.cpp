// libFuzzer target: the PNG decoder must refuse or decode any input, never crash or hang.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/ErrorReport.h"
#include "imaging/PngCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  try {
    const hue::TPngPicture p = hue::DecodePng(bytes, "fuzz.png");
    const hue::TSurface32& s = p.Pixels;
    if (!p.Alpha.empty() && p.Alpha.size() != static_cast<std::size_t>(s.Width()) * s.Height())
      __builtin_trap();
    if (!s.IsEmpty() && (s.Row(0)[0] | s.Row(s.Height() - 1)[s.Width() - 1]) >> 24)
      __builtin_trap();
  } catch (const hue::EHueError&) {
  }
  return 0;
}
