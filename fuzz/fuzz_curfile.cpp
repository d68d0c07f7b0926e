// libFuzzer target: the pointer file reader. Any input must be decoded or refused with EHueError;
// a decoded picture must be inside the size limit, hold one pixel per position and keep its hot
// spot inside.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "imaging/CurFile.h"
#include "imaging/ErrorReport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const hue::TCurPicture pic = hue::DecodeCur(data, size, "fuzz.cur");
    const bool ok = pic.Width > 0 && pic.Height > 0 && pic.Width <= hue::kMaxCurSide &&
                    pic.Height <= hue::kMaxCurSide &&
                    pic.Argb.size() == static_cast<std::size_t>(pic.Width) * pic.Height &&
                    pic.HotSpot.X >= 0 && pic.HotSpot.X < pic.Width && pic.HotSpot.Y >= 0 &&
                    pic.HotSpot.Y < pic.Height;
    if (!ok) std::abort();
  } catch (const hue::EHueError&) {
  }
  return 0;
}
