/*
 * Takes a hot key from the first UTF-8 code point of a theme value and compares typed characters
 * against it, ignoring case for ASCII letters only.
 */
#include "HotKey.h"

namespace hue {
namespace {

char32_t UpperAscii(char32_t c) {
  return (c >= U'a' && c <= U'z') ? c - (U'a' - U'A') : c;
}

}  // namespace

char32_t FirstCharOf(const std::string& utf8) {
  if (utf8.empty()) return kNoHotKey;
  const auto b0 = static_cast<unsigned char>(utf8[0]);
  if (b0 < 0x80) return b0;
  int extra = 0;
  char32_t c = 0;
  if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    c = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    c = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    c = b0 & 0x07;
  } else {
    return kNoHotKey;
  }
  // A lead byte announcing more continuation bytes than the text holds, or a byte lacking the
  // 10xxxxxx pattern, yields no hot key.
  if (utf8.size() < static_cast<size_t>(extra) + 1) return kNoHotKey;
  for (int i = 1; i <= extra; ++i) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if ((b & 0xC0) != 0x80) return kNoHotKey;
    c = (c << 6) | (b & 0x3F);
  }
  return c;
}

bool HotKeyMatches(char32_t hotKey, char32_t typed) {
  return hotKey != kNoHotKey && UpperAscii(hotKey) == UpperAscii(typed);
}

}  // namespace hue
