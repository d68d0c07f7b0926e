// The wave file check in front of the sound player: complete PCM files pass, anything that could
// keep the player waiting for bytes, or that it cannot play, is refused.
#include <gtest/gtest.h>

#include <string>

#include "pages/WaveCheck.h"

namespace hue {
namespace {

// Encodes the low `bytes` bytes of v, least significant first; Le(16, 2) is "\x10\x00".
std::string Le(std::uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i)
    s += static_cast<char>((v >> (8 * i)) & 0xFF);
  return s;
}

// A length that differs from body.size() builds a chunk claiming more bytes than it holds.
std::string Chunk(const std::string& id, const std::string& body, std::uint32_t length) {
  return id + Le(length, 4) + body;
}
std::string Chunk(const std::string& id, const std::string& body) {
  return Chunk(id, body, static_cast<std::uint32_t>(body.size()));
}

struct TFormat {
  // By default: PCM tag 1, mono, 8000 per second, 16 bits, and a block size of 2 bytes.
  std::uint32_t tag = 1, channels = 1, rate = 8000, align = 2, bits = 16;
};

std::string Fmt(const TFormat& f, std::uint32_t length = 16) {
  // The byte rate is derived as rate * align, for example 8000 * 2 = 16000.
  std::string body = Le(f.tag, 2) + Le(f.channels, 2) + Le(f.rate, 4) + Le(f.rate * f.align, 4) +
                     Le(f.align, 2) + Le(f.bits, 2);
  // Padding or cutting the 16-byte body to `length` gives the longer (18) and too short (14)
  // format chunks.
  body.resize(length, '\0');
  return Chunk("fmt ", body);
}

std::string Riff(const std::string& chunks, const char* form = "WAVE") {
  // The RIFF size counts the 4-byte form id plus all chunks.
  return "RIFF" + Le(static_cast<std::uint32_t>(4 + chunks.size()), 4) + form + chunks;
}

// Forty bytes are a whole number of frames for block sizes 2 and 4.
const std::string kSamples(40, '\x10');

struct WaveCase {
  const char* name;
  std::string file;
  bool playable;
};

class WaveCheckTest : public ::testing::TestWithParam<WaveCase> {};

TEST_P(WaveCheckTest, OnlyCompletePcmFilesPass) {
  const WaveCase& c = GetParam();
  std::string why;
  EXPECT_EQ(
      IsPlayableWave(reinterpret_cast<const std::uint8_t*>(c.file.data()), c.file.size(), &why),
      c.playable)
      << why;
  // A reason is given exactly when the file is refused.
  EXPECT_EQ(why.empty(), c.playable);
}

// Worked rows: "abc" is odd, so a pad byte follows before "data". A data chunk claiming 4000 or
// 0xFFFFFFFE bytes with only 40 present is refused. Three bytes are half a frame at block size 2.
// Two 16-bit channels need block size 4, not 2. Float (tag 3) and 24-bit samples are refused.
INSTANTIATE_TEST_SUITE_P(
    Files, WaveCheckTest,
    ::testing::Values(
        WaveCase{"Mono16", Riff(Fmt({}) + Chunk("data", kSamples)), true},
        WaveCase{"Stereo8", Riff(Fmt({1, 2, 22050, 2, 8}) + Chunk("data", kSamples)), true},
        WaveCase{"LongerFormatChunk", Riff(Fmt({}, 18) + Chunk("data", kSamples)), true},
        WaveCase{"OddChunkIsPaddedBeforeTheData",
                 Riff(Fmt({}) + Chunk("LIST", "abc") + '\0' + Chunk("data", kSamples)), true},
        WaveCase{"Empty", "", false},
        WaveCase{"NotRiff", "RIFX" + Riff(Fmt({}) + Chunk("data", kSamples)).substr(4), false},
        WaveCase{"NotWave", Riff(Fmt({}) + Chunk("data", kSamples), "AVI "), false},
        WaveCase{"NoFormat", Riff(Chunk("data", kSamples)), false},
        WaveCase{"DataBeforeFormat", Riff(Chunk("data", kSamples) + Fmt({})), false},
        WaveCase{"DataCutShort", Riff(Fmt({}) + Chunk("data", kSamples, 4000)), false},
        WaveCase{"DataLengthHuge", Riff(Fmt({}) + Chunk("data", kSamples, 0xFFFFFFFE)), false},
        WaveCase{"NoSamples", Riff(Fmt({}) + Chunk("data", "")), false},
        WaveCase{"HalfAFrame", Riff(Fmt({}) + Chunk("data", "abc")), false},
        WaveCase{"FormatTooShort", Riff(Fmt({}, 14) + Chunk("data", kSamples)), false},
        WaveCase{"FloatSamples", Riff(Fmt({3, 1, 8000, 4, 32}) + Chunk("data", kSamples)), false},
        WaveCase{"TwentyFourBits", Riff(Fmt({1, 1, 8000, 3, 24}) + Chunk("data", kSamples)), false},
        WaveCase{"NoChannels", Riff(Fmt({1, 0, 8000, 0, 16}) + Chunk("data", kSamples)), false},
        WaveCase{"NoSampleRate", Riff(Fmt({1, 1, 0, 2, 16}) + Chunk("data", kSamples)), false},
        WaveCase{"BlockSizeWrong", Riff(Fmt({1, 2, 8000, 2, 16}) + Chunk("data", kSamples)), false},
        WaveCase{"OtherChunkCutShort", Riff(Fmt({}) + Chunk("LIST", "ab", 900)), false},
        WaveCase{"NoData", Riff(Fmt({}) + Chunk("LIST", "ab")), false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(WaveCheckFileTest, MissingFileIsNotPlayable) {
  std::string why;
  EXPECT_FALSE(IsPlayableWaveFile("/nonexistent/folder/Splash.wav", &why));
  // The reason names the file that was asked for.
  EXPECT_NE(why.find("Splash.wav"), std::string::npos) << why;
}

}  // namespace
}  // namespace hue
