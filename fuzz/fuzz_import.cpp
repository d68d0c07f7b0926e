// libFuzzer target: the import loader on bytes of any kind. The kind is told by the bytes'
// signature; bytes without a known one are read as an icon file (the directory has no
// signature). Any input must be decoded into an opaque picture within the size limit or refused
// with EHueError.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "imaging/ErrorReport.h"
#include "imaging/ImportPicture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::uint8_t> bytes(data, data + size);
  std::string kind = hue::SniffPictureKind(bytes);
  if (kind.empty()) kind = ".ICO";
  try {
    const hue::TSurface32 s = hue::DecodeImportPicture(bytes, kind, "fuzz" + kind);
    if (!hue::PictureSizeAllowed(s.Width(), s.Height())) std::abort();
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x)
        if (s.Row(y)[x] > 0xFFFFFFu) std::abort();  // the unused byte stays 0
  } catch (const hue::EHueError&) {
  }
  return 0;
}
