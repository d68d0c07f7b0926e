// The page area of the current theme: the part of the coloring window that shows a page
// without scrolling, measured the way the coloring window measures it.
#pragma once

#include <cstdint>
#include <vector>

#include "pages/ThemeConfig.h"

namespace hue {

struct TPageArea {
  int Width = 0;
  int Height = 0;
  // Whether a page of w x h needs scrolling in this area (never when the area is unknown).
  bool Exceeded(int w, int h) const { return Width > 0 && Height > 0 && (w > Width || h > Height); }
};

// Width and height stored in a JPEG's frame header, read without decoding the picture; {0, 0}
// when the bytes hold none.
TClientSize JpegFrameSize(const std::vector<std::uint8_t>& bytes);

// Element "frmPaintPage" of the configuration's theme, its negative positions counted from the
// coloring window's client size: the size of the window's background picture "frmPaintBg.jpg"
// (as the window sizes itself), else the theme's screen size.
TPageArea CurrentPageArea(const TIniSet& config);

}  // namespace hue
