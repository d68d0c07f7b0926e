/*
 * Finds the current theme's page area. The client size comes from the frame header of the theme's
 * background JPEG, or else from the screen mode, and the theme's "frmPaintPage" rectangle is
 * measured against it.
 */
#include "pages/PageArea.h"

#include <algorithm>
#include <filesystem>

#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"

namespace hue {

TClientSize JpegFrameSize(const std::vector<std::uint8_t>& b) {
  std::size_t at = 2;
  if (b.size() < 4 || b[0] != 0xFF || b[1] != 0xD8) return {};
  // Walks the segments after the start marker. Each begins with 0xFF, a marker byte and a
  // big-endian length that counts its own two bytes, so the next segment starts at at + 2 +
  // length.
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) return {};
    const std::uint8_t marker = b[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    const std::size_t length = (std::size_t{b[at + 2]} << 8) | b[at + 3];
    // Frame headers use markers C0 to CF; C4, C8 and CC are excluded because the JPEG standard
    // uses them for other segments.
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame) {
      if (at + 9 > b.size()) return {};
      // After the marker and length come a precision byte, then the height at at+5 and the width
      // at at+7, both big-endian; the result is returned as width first.
      return {(b[at + 7] << 8) | b[at + 8], (b[at + 5] << 8) | b[at + 6]};
    }
    // A length below 2 cannot cover its own bytes, so the data is taken to hold no frame size.
    if (length < 2) return {};
    at += 2 + length;
  }
  return {};
}

TPageArea CurrentPageArea(const TIniSet& config) {
  TClientSize client{};
  try {
    const std::filesystem::path bg = config.ThemeFile("frmPaint", "frmPaintBg.jpg");
    client = JpegFrameSize(ReadFileBytes(bg, kMaxPictureFileBytes));
  } catch (const EHueError&) {
  }
  if (client.Width <= 0 || client.Height <= 0) {
    const TScreenMode screen = config.ReadScreenMode();
    client = {screen.Width, screen.Height};
  }
  const TRect r = ReadThemeRect(config.ThemeIni, client, "frmPaintPage");
  // A negative width or height from the theme becomes 0, which Exceeded treats as unknown.
  return {std::max(0, r.Width()), std::max(0, r.Height())};
}

}  // namespace hue
