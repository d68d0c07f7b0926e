// libFuzzer target: the wave file check in front of the sound players. Any input gets an answer
// without reading outside it; an accepted file starts with the RIFF WAVE header.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "pages/WaveCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (hue::IsPlayableWave(data, size) &&
      (size < 44 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0))
    std::abort();
  return 0;
}
