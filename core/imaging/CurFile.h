// Pointer files (".cur"): our own reader.
//
// A pointer file is an icon directory of type 2 whose entries carry the hot spot in place of the
// icon's planes and bit count. Each entry's image is either a PNG file or a device-independent
// bitmap without file header whose height counts two pictures: the colour (XOR) picture of 1, 4,
// 8, 16, 24 or 32 bits per pixel, then the 1-bit AND mask. The reader takes the first 32 x 32
// entry, else the first entry, and turns it into one ARGB picture:
//   AND 0             -> the XOR colour, opaque
//   AND 1, XOR black  -> transparent
//   AND 1, XOR other  -> an inverted-screen pixel; drawn opaque in its XOR colour, since a
//                        picture pointer cannot invert what lies beneath it
// A 32-bit picture whose alpha bytes are not all zero uses its alpha channel instead of the mask.
//
// The reader is hardened for files from anywhere: every offset and size is checked against the
// file before use, pictures larger than kMaxCurSide on a side are refused, and the bitmap part
// goes through the BMP reader. Every failure is an EHueError whose text names the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "imaging/Basics.h"

namespace hue {

// The largest pointer side the reader accepts (the directory's size bytes cannot say more).
inline constexpr int kMaxCurSide = 256;
// Pointer files are small; anything larger is refused before it is read.
inline constexpr std::uint64_t kMaxCurFileBytes = 1u << 20;

struct TCurPicture {
  int Width = 0;
  int Height = 0;
  TPoint HotSpot;  // inside the picture (a hot spot outside is moved to the nearest edge pixel)
  // 0xAARRGGBB, not premultiplied, top row first: the layout of QImage::Format_ARGB32.
  std::vector<std::uint32_t> Argb;
};

// Decodes a pointer file held in memory. `fileName` only names the file in error texts.
TCurPicture DecodeCur(const std::uint8_t* data, std::size_t size, const std::string& fileName);
inline TCurPicture DecodeCur(const std::vector<std::uint8_t>& bytes, const std::string& fileName) {
  return DecodeCur(bytes.data(), bytes.size(), fileName);
}
// Reads and decodes a pointer file (at most kMaxCurFileBytes).
TCurPicture ReadCurFile(const std::filesystem::path& path);

// Icon files (".ico") share the pointer files' directory and pictures (type 1, planes and bit
// count in place of the hot spot). The reader takes the largest entry and, of equal sizes, the
// deepest; the hot spot is (0, 0). The same checks apply, every failure naming the icon file.
inline constexpr std::uint64_t kMaxIconFileBytes = 16u << 20;
TCurPicture DecodeIcon(const std::uint8_t* data, std::size_t size, const std::string& fileName);
inline TCurPicture DecodeIcon(const std::vector<std::uint8_t>& bytes, const std::string& fileName) {
  return DecodeIcon(bytes.data(), bytes.size(), fileName);
}
TCurPicture ReadIconFile(const std::filesystem::path& path);

}  // namespace hue
