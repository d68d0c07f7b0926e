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
// Writes a whole new file that must not exist yet, as WriteFileAtomic (a temporary file first,
// so no reader ever sees it half-written), but the temporary file is linked in under the name
// only when nothing is there: an existing file is never replaced, also when another program
// takes the name at the same moment. Returns false, with nothing changed, when the name is
// taken; throws EHueError naming the file on any other failure.
bool WriteFileExclusive(const std::filesystem::path& path, const void* data, std::size_t size);

// Removes the temporary files that WriteFileAtomic and WriteFileExclusive leave behind when a
// program dies in the middle of a write: files of `folder` named like theirs (".name.tmp" and
// digits) and last changed more than maxAgeSeconds ago. Nothing else is touched; errors are
// ignored. Returns how many were removed.
int RemoveStaleTempFiles(const std::filesystem::path& folder, long maxAgeSeconds);
inline constexpr long kStaleTempSeconds = 24 * 60 * 60;

inline void WriteFileAtomic(const std::filesystem::path& path, const std::vector<std::uint8_t>& b) {
  WriteFileAtomic(path, b.data(), b.size());
}
inline void WriteFileAtomic(const std::filesystem::path& path, const std::string& text) {
  WriteFileAtomic(path, text.data(), text.size());
}

}  // namespace hue
