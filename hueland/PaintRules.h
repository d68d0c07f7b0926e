// The small fixed rules of the coloring window: wrapping a position, the brush sizes of the size
// hot spots and the colour cursor of each tool.
#pragma once

#include <array>

#include "imaging/PaintModes.h"

namespace hue {

// A position wrapped over count places: below 0 gives the last, at or past the count the first.
// (Not a modulo: two steps past the end still give the first.)
constexpr int WrapIndex(int index, int count) {
  if (index < 0) return count - 1;
  if (index >= count) return 0;
  return index;
}

// Brush sizes in pixels of the hot spots "Size0" to "Size6".
inline constexpr std::array<int, 7> kSizeSpotPixels = {2, 4, 6, 8, 12, 20, 30};

// The colour cursor index (0 to 11) that shows a tool; the dropper's depends on its drops.
constexpr int ToolCursorIndex(TPaintMode mode, int dropperCursor) {
  switch (mode) {
    case pmFill:
      return 0;
    case pmBrush:
      return 1;
    case pmMBrush:
      return 2;
    case pmDropper:
      return dropperCursor;
    case pmMarker:
      return 9;
    case pmEraser:
      return 10;
    case pmTap:
      return 11;
  }
  return 0;
}

// The tool after this one: fill, brush, masked brush, dropper, marker, eraser, tap, fill.
constexpr TPaintMode NextTool(TPaintMode mode) {
  return static_cast<TPaintMode>((static_cast<int>(mode) + 1) % (pmTap + 1));
}

}  // namespace hue
