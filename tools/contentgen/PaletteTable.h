// The shipped palettes: six rows of 20 colours, shown as two rows of ten blobs. Colours are
// ordered so that every blob differs clearly from its neighbours left, right, above and below.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hue::content {

struct TPaletteDef {
  std::string name;
  std::array<std::uint32_t, 20> rgb;  // 0xRRGGBB, blobs 0-9 the upper row, 10-19 the lower
};

const std::vector<TPaletteDef>& ShippedPalettes();

}  // namespace hue::content
