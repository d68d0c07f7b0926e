/*
 * Checks a wave file's bytes chunk by chunk before a sound player gets them. IsPlayableWave walks
 * the RIFF chunks from offset 12 and takes the frame size from a PCM "fmt " chunk. It accepts at
 * the first "data" chunk that holds a whole number of frames inside the buffer. Every refusal goes
 * through Refuse, which also fills the optional reason. IsPlayableWaveFile reads the file under
 * the size cap and turns a read error into false with its shown text.
 */
#include "pages/WaveCheck.h"

#include <cstring>

#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"

namespace hue {

namespace {

std::uint32_t U16(const std::uint8_t* p) {
  // Both helpers read little-endian values.
  return p[0] | (p[1] << 8);
}
std::uint32_t U32(const std::uint8_t* p) {
  return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24);
}

bool Refuse(std::string* why, const char* reason) {
  if (why) *why = reason;
  return false;
}

}  // namespace

bool IsPlayableWave(const std::uint8_t* data, std::size_t size, std::string* why) {
  if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
    return Refuse(why, "not a RIFF WAVE file");
  // Offsets are 64-bit so that at + 8 + length cannot wrap, even with a length near 4 GiB.
  std::uint64_t at = 12;
  std::uint32_t frame = 0;  // bytes per frame, once the format is known
  while (at + 8 <= size) {
    const std::uint8_t* chunk = data + at;
    const std::uint64_t length = U32(chunk + 4);
    const std::uint64_t body = at + 8;
    if (std::memcmp(chunk, "data", 4) == 0) {
      if (frame == 0) return Refuse(why, "the sound data comes before its format");
      // For 16-bit stereo the frame is 4 bytes: a data length of 10 is refused and 12 is accepted.
      if (length == 0 || length % frame != 0) return Refuse(why, "no whole sound frames");
      if (body + length > size) return Refuse(why, "the sound data is cut short");
      return true;
    }
    // Chunks that are skipped must still lie wholly inside the buffer.
    if (body + length > size) return Refuse(why, "a chunk is cut short");
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (length < 16) return Refuse(why, "the format chunk is too short");
      const std::uint8_t* f = data + body;
      const std::uint32_t tag = U16(f), channels = U16(f + 2), rate = U32(f + 4);
      const std::uint32_t align = U16(f + 12), bits = U16(f + 14);
      if (tag != 1) return Refuse(why, "not uncompressed PCM");
      if (bits != 8 && bits != 16) return Refuse(why, "not 8 or 16 bits a sample");
      if (channels < 1 || channels > 8 || rate < 1 || rate > 384000)
        return Refuse(why, "impossible channel count or sample rate");
      // Stereo 16-bit needs a block size of 2 * 16 / 8 = 4; a later "fmt " chunk replaces the
      // frame size.
      if (align != channels * bits / 8) return Refuse(why, "the block size does not match");
      frame = align;
    }
    // A chunk with length 7 is followed by the next one at body + 8.
    at = body + length + (length & 1);  // chunks are padded to an even length
  }
  return Refuse(why, "no sound data");
}

bool IsPlayableWaveFile(const std::filesystem::path& path, std::string* why) {
  try {
    const auto bytes = ReadFileBytes(path, kMaxWaveFileBytes);
    return IsPlayableWave(bytes.data(), bytes.size(), why);
  } catch (const EHueError& e) {
    if (why) *why = ShownText(e);
    return false;
  }
}

}  // namespace hue
