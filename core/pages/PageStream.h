// The byte stream of coloring page files, with the page format's autokey scrambler.
//
// Every byte of a page file passes through the scrambler. A one-byte running key starts at
// kWBKeySeed for each stream; a plain byte p is stored as c = p XOR key, and after every byte
// the next key is computed from the stored byte c:
//
//     key = ((c x kWBKeyM) mod kWBKeyP) + kWBKeyA
//
// which lies in kWBKeyA .. kWBKeyP - 1 + kWBKeyA (4 to 254 with the values below), so it always
// fits one byte. Because each key depends on every byte before it, a stream is read and written
// strictly in order from its first byte. These four values are format constants: every program
// that reads or writes page files uses them, and changing one makes every existing page
// unreadable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace hue {

inline constexpr std::uint8_t kWBKeySeed = 0x6B;  // the key of the first byte
inline constexpr unsigned kWBKeyM = 109;          // multiplier
inline constexpr unsigned kWBKeyP = 251;          // modulus (a prime, below 256)
inline constexpr unsigned kWBKeyA = 4;            // addend: keys run from 4 to 254

constexpr std::uint8_t WBNextKey(std::uint8_t stored) {
  return static_cast<std::uint8_t>((stored * kWBKeyM) % kWBKeyP + kWBKeyA);
}
static_assert(kWBKeyP - 1 + kWBKeyA < 256, "the key must fit one byte");

// The longest prefix of `text` of at most maxBytes bytes that does not end inside a UTF-8
// character.
std::string CutUtf8(const std::string& text, std::size_t maxBytes);

enum class TWBStreamMode {
  smOpenRead,  // open an existing file for reading
  smCreate,    // create the file anew (replacing an existing one) for writing
};

// A page file stream. Reading loads the whole file at once (at most kMaxPageFileBytes); writing
// collects the bytes in memory and Commit writes them with WriteFileAtomic, so a failed save
// never leaves a half-written page in place of the previous one. The bytes on disk are the same
// as with byte-by-byte processing.
class TWBFileStream {
 public:
  // Opens a file. Throws EHueError naming the file when it cannot be read or is too large.
  TWBFileStream(const std::filesystem::path& fileName, bool scrambled, TWBStreamMode mode);
  // A stream reading bytes held in memory (tests and fuzzing).
  TWBFileStream(std::vector<std::uint8_t> bytes, bool scrambled);

  bool Scrambled = false;
  std::uint8_t Key = kWBKeySeed;

  // Reads up to count bytes into buffer and returns how many there were; when Scrambled they are
  // unscrambled in place, first to last. Bytes past the end of the file are not touched.
  std::size_t Read(void* buffer, std::size_t count);
  // Writes count bytes, scrambled one at a time when Scrambled; returns count.
  std::size_t Write(const void* buffer, std::size_t count);

  // Typed reads; a field the file ends inside reads its missing bytes as 0, and a string whose
  // bytes run past the end holds only the bytes there are.
  std::uint8_t ReadByte();
  std::int16_t ReadSmallInt();           // 2 bytes, little-endian, signed
  std::string ReadShortStr();            // 1-byte length, then the bytes
  std::string ReadWordStr();             // 2-byte length, then the bytes
  std::vector<std::uint8_t> ReadRest();  // everything left

  void WriteByte(std::uint8_t value);
  void WriteSmallInt(std::int16_t value);
  // Strings longer than their length field allows (255 and 65,535 bytes) are cut at a UTF-8
  // character boundary; the stored length always equals the bytes that follow.
  void WriteShortStr(const std::string& text);
  void WriteWordStr(const std::string& text);

  // Write mode: writes the collected bytes to the file atomically. Throws EHueError on failure.
  void Commit();
  // The bytes written so far, as stored on disk.
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  // The file's name as opened; "page" for a stream over memory.
  std::string FileName() const { return file_name_.empty() ? "page" : file_name_.string(); }

 private:
  std::filesystem::path file_name_;
  std::vector<std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

}  // namespace hue
