// Reading and writing whole files safely.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace hue {

// Size limits for files read whole into memory.
inline constexpr std::uint64_t kMaxPictureFileBytes = 256ull << 20;  // picture files
inline constexpr std::uint64_t kMaxPageFileBytes = 64ull << 20;      // coloring page files
inline constexpr std::uint64_t kMaxSettingsFileBytes = 4ull << 20;   // ini files

// Reads a whole file. Throws EHueError naming the file when it cannot be opened or read, or when
// it is larger than maxBytes (checked before anything is allocated).
std::vector<std::uint8_t> ReadFileBytes(const std::filesystem::path& path, std::uint64_t maxBytes);

// Writes a whole file so that a crash or a full disk never leaves a half-written file in place of
// a good one: the bytes go to a temporary file in the same folder, which is flushed and then
// renamed over the target. Creates missing folders. Throws EHueError naming the file on failure;
// the previous file, if any, is then untouched.
void WriteFileAtomic(const std::filesystem::path& path, const void* data, std::size_t size);
inline void WriteFileAtomic(const std::filesystem::path& path, const std::vector<std::uint8_t>& b) {
  WriteFileAtomic(path, b.data(), b.size());
}
inline void WriteFileAtomic(const std::filesystem::path& path, const std::string& text) {
  WriteFileAtomic(path, text.data(), text.size());
}

}  // namespace hue
