// The indexed picture held by a GIF image, and its conversions to and from raster surfaces.
//
// A TGifPicture is the logical screen of a GIF file with its first frame drawn in: one palette
// index per pixel, the palette itself and the transparent index. Pictures of 1, 4 or 8 bits per
// pixel keep their palette through a save; full-colour pictures become indexed by the web palette
// rule below (or by their exact colours when asked and when there are at most 256 of them).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "imaging/Basics.h"
#include "imaging/Surface.h"

namespace hue {

struct TGifPicture {
  int Width = 0;   // logical screen width in pixels
  int Height = 0;  // logical screen height in pixels
  // Width x Height palette indexes, top row first, no padding. Every index is below
  // Palette.size().
  std::vector<std::uint8_t> Indices;
  // The colours, 2^BitsPerPixel of them (unused entries are black).
  std::vector<TColor> Palette;
  // The index that marks transparent pixels, or -1 when the picture has none.
  int TransparentIndex = -1;
  // 1 to 8.
  int BitsPerPixel = 1;

  bool IsEmpty() const { return Width <= 0 || Height <= 0; }
  std::uint8_t Index(int x, int y) const { return Indices[static_cast<size_t>(y) * Width + x]; }

  // Changes the logical screen size, keeping the pixels of the overlapping part; new pixels get
  // the index of white (0 when the palette has no white; an empty palette becomes black, white). A
  // negative size counts as 0. Throws EHueError for a size over the picture limit.
  void Resize(int width, int height);

  friend bool operator==(const TGifPicture&, const TGifPicture&) = default;
};

// How a full-colour picture becomes an indexed one.
enum class TGifColorReduction {
  gcrWebPalette,  // the 216-colour web palette, nearest level, no dithering
  gcrExact,       // the exact colours when there are at most 256, else the web palette
  gcrQuantize,    // the exact colours when there are at most 256, else a median-cut palette
};

// The web palette rule: each channel v takes level (v + 3) div 51 (0 to 5); the palette index is
// 36 x red level + 6 x green level + blue level, and its colour has the channels level x 51.
constexpr int WebLevel(int v) {
  return (v + 3) / 51;
}
constexpr int WebPaletteIndex(TColor c) {
  return 36 * WebLevel(c & 0xFF) + 6 * WebLevel((c >> 8) & 0xFF) + WebLevel((c >> 16) & 0xFF);
}
// The 216 colours of the web palette padded with black to 256 entries.
const std::vector<TColor>& WebPalette();

// The smallest bits per pixel (1 to 8) whose palette holds `count` colours.
int GifBitsForColors(int count);

// A full-colour picture as an indexed one (no transparency).
TGifPicture GifFromSurface32(const TSurface32& s,
                             TGifColorReduction mode = TGifColorReduction::gcrWebPalette);
// A 1-bit picture as a 2-colour one: index 0 black, index 1 white.
TGifPicture GifFromSurface1(const TSurface1& s);

// The picture in full colour. Transparent pixels take `transparentAs` when given, else the colour
// their index has in the palette.
TSurface32 GifToSurface32(const TGifPicture& g, std::optional<TColor> transparentAs = std::nullopt);
// The transparency mask: a set bit (white) where the pixel is transparent, a clear bit (black)
// where it is opaque. All black when the picture has no transparent index.
TSurface1 GifTransparencyMask(const TGifPicture& g);

}  // namespace hue
