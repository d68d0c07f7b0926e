// A strict look at a wave file before a sound player is given it.
//
// The platform's sound player loads a wave file on a thread of its own and waits for bytes the
// file promises; a damaged or truncated file can keep that thread waiting for ever, and freeing
// the player then waits with it. Only files that pass this check are handed to a player.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace hue {

// Sound effects are short; larger files are refused unread.
inline constexpr std::uint64_t kMaxWaveFileBytes = 16u << 20;

// True for a complete little-endian RIFF WAVE file holding uncompressed PCM of 8 or 16 bits,
// 1 to 8 channels at 1 to 384000 samples a second: a "fmt " chunk of at least 16 bytes whose
// block size matches, followed (after any other chunks, each wholly inside the file) by a
// "data" chunk of at least one frame, a whole number of frames, wholly inside the file.
// `why` receives the reason when the answer is false.
bool IsPlayableWave(const std::uint8_t* data, std::size_t size, std::string* why = nullptr);
// The same for a file; false when it cannot be read or is larger than kMaxWaveFileBytes.
bool IsPlayableWaveFile(const std::filesystem::path& path, std::string* why = nullptr);

}  // namespace hue
