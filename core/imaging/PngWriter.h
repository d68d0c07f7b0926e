// PNG encoding through libpng: lossless files of the coloring program's own working state,
// compressed for speed rather than size.
#pragma once

#include <cstdint>
#include <vector>

#include "imaging/Surface.h"

namespace hue {

// Encodes a full-colour picture as an 8-bit RGB PNG (the surface's unused byte is dropped), or
// as an 8-bit palette PNG when it has at most 256 colours. Every colour comes back exactly.
// Throws EHueError for an empty picture.
std::vector<std::uint8_t> EncodePng(const TSurface32& s);
// Encodes a 1-bit picture as a 1-bit grey PNG (white paper 1, black line 0).
std::vector<std::uint8_t> EncodePng(const TSurface1& s);

}  // namespace hue
