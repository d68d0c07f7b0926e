// libFuzzer target: the coloring page reader. The input is taken as the plain (unscrambled) page
// bytes and scrambled first, so the fuzzer works on the page structure rather than on the
// scrambler. Any input must load (possibly with the "File is corrupted" warning) or be refused.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "imaging/ErrorReport.h"
#include "pages/PageFile.h"
#include "pages/PageStream.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  hue::TWBFileStream scramble(std::vector<std::uint8_t>{}, true);
  scramble.Write(data, size);
  for (bool headerOnly : {true, false}) {
    hue::TWBFileStream in(scramble.Bytes(), true);
    hue::TWBGraphic page;
    try {
      page.ReadFrom(in, headerOnly);
    } catch (const hue::EHueError&) {
    }
  }
  return 0;
}
