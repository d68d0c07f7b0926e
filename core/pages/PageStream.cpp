/*
 * Keeps a whole page file in bytes_: Read and the typed readers consume it from pos_, Write and
 * the typed writers append to it, and Commit stores it atomically. With Scrambled set, every byte
 * passes through the autokey cipher. Key advances from the stored byte on both sides, so bytes
 * must be handled in file order.
 */
#include "pages/PageStream.h"

#include <algorithm>
#include <cstring>

#include "imaging/FileIO.h"

namespace hue {

std::string CutUtf8(const std::string& text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text;
  // n starts at the first byte left out, which exists because text is longer. For example "aé" (61
  // C3 A9) with maxBytes 2 lands on A9, steps back to 1 and returns "a".
  std::size_t n = maxBytes;
  // Step back over continuation bytes (10xxxxxx) so the cut falls before a character's lead.
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
    --n;
  return text.substr(0, n);
}

TWBFileStream::TWBFileStream(const std::filesystem::path& fileName, bool scrambled,
                             TWBStreamMode mode)
    : Scrambled(scrambled), file_name_(fileName) {
  // Only read mode loads the file; a stream in create mode starts empty and fills through Write.
  if (mode == TWBStreamMode::smOpenRead) bytes_ = ReadFileBytes(fileName, kMaxPageFileBytes);
}

TWBFileStream::TWBFileStream(std::vector<std::uint8_t> bytes, bool scrambled)
    : Scrambled(scrambled), bytes_(std::move(bytes)) {}

std::size_t TWBFileStream::Read(void* buffer, std::size_t count) {
  const std::size_t n = std::min(count, bytes_.size() - pos_);
  auto* out = static_cast<std::uint8_t*>(buffer);
  if (n == 0) return 0;
  std::memcpy(out, bytes_.data() + pos_, n);
  pos_ += n;
  if (Scrambled) {
    for (std::size_t i = 0; i < n; ++i) {
      // The key comes from the stored byte, taken before out[i] is overwritten. With Key 0x6B and
      // stored 0x2A, the plain byte is 0x41 and the next key is (42 × 109) mod 251 + 4 = 64.
      const std::uint8_t stored = out[i];
      out[i] = stored ^ Key;
      Key = WBNextKey(stored);
    }
  }
  return n;
}

std::size_t TWBFileStream::Write(const void* buffer, std::size_t count) {
  const auto* in = static_cast<const std::uint8_t*>(buffer);
  bytes_.reserve(bytes_.size() + count);
  for (std::size_t i = 0; i < count; ++i) {
    if (!Scrambled) {
      bytes_.push_back(in[i]);
      continue;
    }
    // Write scrambles first and keys from the result, so Read, seeing the same stored bytes,
    // derives the same key sequence.
    const std::uint8_t stored = in[i] ^ Key;
    bytes_.push_back(stored);
    Key = WBNextKey(stored);
  }
  return count;
}

std::uint8_t TWBFileStream::ReadByte() {
  std::uint8_t b = 0;
  Read(&b, 1);
  return b;
}

std::int16_t TWBFileStream::ReadSmallInt() {
  std::uint8_t b[2] = {0, 0};
  Read(b, 2);
  // Bytes 0xFF 0xFF give 0xFFFF, which the cast turns into -1.
  return static_cast<std::int16_t>(b[0] | (b[1] << 8));
}

std::string TWBFileStream::ReadShortStr() {
  // The length byte is itself unscrambled by ReadByte; the string then shrinks to the bytes
  // actually read.
  std::string s(ReadByte(), '\0');
  s.resize(Read(s.data(), s.size()));
  return s;
}

std::string TWBFileStream::ReadWordStr() {
  std::uint8_t b[2] = {0, 0};
  Read(b, 2);
  std::string s(static_cast<std::size_t>(b[0] | (b[1] << 8)), '\0');
  s.resize(Read(s.data(), s.size()));
  return s;
}

std::vector<std::uint8_t> TWBFileStream::ReadRest() {
  std::vector<std::uint8_t> rest(bytes_.size() - pos_);
  Read(rest.data(), rest.size());
  return rest;
}

void TWBFileStream::WriteByte(std::uint8_t value) {
  Write(&value, 1);
}

void TWBFileStream::WriteSmallInt(std::int16_t value) {
  const auto u = static_cast<std::uint16_t>(value);
  const std::uint8_t b[2] = {static_cast<std::uint8_t>(u & 0xFF),
                             static_cast<std::uint8_t>(u >> 8)};
  Write(b, 2);
}

void TWBFileStream::WriteShortStr(const std::string& text) {
  const std::string s = CutUtf8(text, 255);
  WriteByte(static_cast<std::uint8_t>(s.size()));
  Write(s.data(), s.size());
}

void TWBFileStream::WriteWordStr(const std::string& text) {
  const std::string s = CutUtf8(text, 65535);
  const std::uint8_t b[2] = {static_cast<std::uint8_t>(s.size() & 0xFF),
                             static_cast<std::uint8_t>(s.size() >> 8)};
  Write(b, 2);
  Write(s.data(), s.size());
}

void TWBFileStream::Commit() {
  WriteFileAtomic(file_name_, bytes_);
}

}  // namespace hue
