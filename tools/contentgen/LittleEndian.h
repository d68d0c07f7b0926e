// Little-endian integers appended to a byte string: the layout of the RIFF wave and the ".cur"
// pointer files the generator writes.
#pragma once

#include <cstdint>
#include <string>

namespace hue::content {

inline void Put16(std::string& s, unsigned v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}

inline void Put32(std::string& s, std::uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

}  // namespace hue::content
