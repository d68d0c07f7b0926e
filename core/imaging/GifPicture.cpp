/*
 * Converts between indexed GIF pictures and full-colour or one-bit surfaces. A full-colour surface
 * becomes indexes in one of three ways: median-cut quantizing, an exact palette when it has at
 * most 256 colours, or else the 216-colour web cube. One-bit surfaces spread eight pixels at a
 * time through a table. Indexes go back to colours through a 256-entry lookup in which the
 * transparent index can be redrawn. Resize keeps the top-left overlap and pads with the palette's
 * white when it has one.
 */
#include "imaging/GifPicture.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "imaging/ColorQuantizer.h"
#include "imaging/ErrorReport.h"

namespace hue {
namespace {

// Level -> index contribution for one channel of a surface pixel, per byte value.
struct TWebTables {
  // The three shares add up to the web index 36 × red level + 6 × green level + blue level,
  // matching WebPalette's layout.
  std::array<std::uint8_t, 256> r{}, g{}, b{};
  TWebTables() {
    for (int v = 0; v < 256; ++v) {
      r[v] = static_cast<std::uint8_t>(36 * WebLevel(v));
      g[v] = static_cast<std::uint8_t>(6 * WebLevel(v));
      b[v] = static_cast<std::uint8_t>(WebLevel(v));
    }
  }
};

TGifPicture WebReduce(const TSurface32& s) {
  // Built once, on the first call.
  static const TWebTables t;
  TGifPicture g;
  g.Width = s.Width();
  g.Height = s.Height();
  g.BitsPerPixel = 8;
  g.Palette = WebPalette();
  g.Indices.resize(static_cast<size_t>(g.Width) * g.Height);
  std::uint8_t* out = g.Indices.data();
  for (int y = 0; y < g.Height; ++y) {
    const std::uint32_t* row = s.Row(y);
    for (int x = 0; x < g.Width; ++x) {
      const std::uint32_t p = row[x];  // 0x00RRGGBB
      *out++ = t.r[(p >> 16) & 0xFF] + t.g[(p >> 8) & 0xFF] + t.b[p & 0xFF];
    }
  }
  return g;
}

// The picture by its own colours, or nullopt when it has more than 256 of them. An open
// addressing table of 512 slots keyed by pixel value; the last pixel is cached because pictures
// come in runs of one colour.
std::optional<TGifPicture> ExactColors(const TSurface32& s) {
  constexpr std::uint32_t kEmpty = 0xFFFFFFFFu;  // no surface pixel has the top byte set
  std::array<std::uint32_t, 512> keys;
  std::array<std::uint8_t, 512> slot_index{};
  keys.fill(kEmpty);
  TGifPicture g;
  g.Width = s.Width();
  g.Height = s.Height();
  g.Indices.resize(static_cast<size_t>(g.Width) * g.Height);
  std::uint8_t* out = g.Indices.data();
  std::uint32_t last = kEmpty;
  std::uint8_t last_index = 0;
  for (int y = 0; y < g.Height; ++y) {
    const std::uint32_t* row = s.Row(y);
    for (int x = 0; x < g.Width; ++x) {
      const std::uint32_t p = row[x] & 0xFFFFFFu;
      if (p != last) {
        // Multiplies by a fixed odd constant and keeps the top 9 bits as the slot. At most 256
        // keys ever go into 512 slots, so probing always reaches the pixel's key or an empty slot.
        std::uint32_t h = (p * 2654435761u) >> 23;  // 9 bits
        while (keys[h] != kEmpty && keys[h] != p)
          h = (h + 1) & 511;
        if (keys[h] == kEmpty) {
          // A 257th distinct colour gives up, and the caller falls back to the web cube.
          if (g.Palette.size() == 256) return std::nullopt;
          keys[h] = p;
          slot_index[h] = static_cast<std::uint8_t>(g.Palette.size());
          g.Palette.push_back(PixelToColor(p));
        }
        last = p;
        last_index = slot_index[h];
      }
      *out++ = last_index;
    }
  }
  // The palette is padded with black up to a power of two. For example, 5 colours give 3 bits and
  // 8 entries.
  g.BitsPerPixel = GifBitsForColors(static_cast<int>(g.Palette.size()));
  g.Palette.resize(size_t{1} << g.BitsPerPixel, 0);
  return g;
}

}  // namespace

void TGifPicture::Resize(int width, int height) {
  // Negative sizes count as zero. The size check throws before any member changes.
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (!PictureSizeAllowed(width, height)) throw EHueError(UserText("The picture is too large"));
  if (Palette.empty()) {
    BitsPerPixel = 1;
    Palette = {0x000000, 0xFFFFFF};
  }
  // New pixels are paper: white when the palette has it.
  const auto white = std::find(Palette.begin(), Palette.end(), TColor{0xFFFFFF});
  // Index 0 when the palette lacks pure white.
  const auto paper =
      static_cast<std::uint8_t>(white == Palette.end() ? 0 : white - Palette.begin());
  std::vector<std::uint8_t> next(static_cast<size_t>(width) * height, paper);
  // Only the overlap of old and new rows is copied, so shrinking crops the right and bottom edges.
  const int w = std::min(width, Width), h = std::min(height, Height);
  for (int y = 0; y < h; ++y)
    std::copy_n(Indices.data() + static_cast<size_t>(y) * Width, w,
                next.data() + static_cast<size_t>(y) * width);
  Indices = std::move(next);
  Width = width;
  Height = height;
}

const std::vector<TColor>& WebPalette() {
  static const std::vector<TColor> palette = [] {
    std::vector<TColor> p(256, 0);
    for (int i = 0; i < 216; ++i) {
      // Red sits in the low byte. Entries 216 to 255 stay black.
      const TColor r = (i / 36) * 51, g = (i / 6 % 6) * 51, b = (i % 6) * 51;
      p[i] = r | (g << 8) | (b << 16);
    }
    return p;
  }();
  return palette;
}

int GifBitsForColors(int count) {
  int bits = 1;
  // Gives the smallest bit count whose power of two holds count, kept within 1 to 8. For example,
  // 3 gives 2, 1 gives 1 and 300 gives 8.
  while (bits < 8 && (1 << bits) < count)
    ++bits;
  return bits;
}

TGifPicture GifFromSurface32(const TSurface32& s, TGifColorReduction mode) {
  if (mode == TGifColorReduction::gcrQuantize) return QuantizeMedianCut(s);
  if (mode == TGifColorReduction::gcrExact) {
    if (auto exact = ExactColors(s)) return std::move(*exact);
  }
  return WebReduce(s);
}

TGifPicture GifFromSurface1(const TSurface1& s) {
  TGifPicture g;
  g.Width = s.Width();
  g.Height = s.Height();
  g.BitsPerPixel = 1;
  g.Palette = {0x000000, 0xFFFFFF};
  g.Indices.resize(static_cast<size_t>(g.Width) * g.Height);
  // Eight pixels at a time: byte k of a row's (little-endian) words holds pixels 8k to 8k + 7,
  // lowest bit first, and the table spreads it into their eight indices.
  static_assert(std::endian::native == std::endian::little);
  // Byte i of spread[b] is 1 exactly when bit i of b is set, so one copy of 8 bytes writes eight
  // indexes.
  static const std::array<std::uint64_t, 256> spread = [] {
    std::array<std::uint64_t, 256> t{};
    for (unsigned b = 0; b < 256; ++b)
      for (unsigned i = 0; i < 8; ++i)
        if ((b >> i) & 1u) t[b] |= std::uint64_t{1} << (8 * i);
    return t;
  }();
  std::uint8_t* out = g.Indices.data();
  for (int y = 0; y < g.Height; ++y, out += g.Width) {
    const TSurface1::Word* row = s.Row(y);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(row);
    int x = 0;
    for (; x + 8 <= g.Width; x += 8)
      std::memcpy(out + x, &spread[bytes[x >> 3]], 8);
    // The last width % 8 pixels are read bit by bit from their 64-bit word.
    for (; x < g.Width; ++x)
      out[x] = (row[x >> 6] >> (x & 63)) & 1u;
  }
  return g;
}

TSurface32 GifToSurface32(const TGifPicture& g, std::optional<TColor> transparentAs) {
  TSurface32 s(g.Width, g.Height);
  if (s.IsEmpty()) return s;
  std::array<std::uint32_t, 256> lut{};
  // Lookup entries past the palette stay 0, so such indexes become pixel 0.
  for (size_t i = 0; i < g.Palette.size() && i < lut.size(); ++i)
    lut[i] = ColorToPixel(g.Palette[i]);
  // A transparent index outside the palette still gets transparentAs.
  if (transparentAs && g.TransparentIndex >= 0 && g.TransparentIndex < 256)
    lut[g.TransparentIndex] = ColorToPixel(*transparentAs);
  const std::uint8_t* in = g.Indices.data();
  for (int y = 0; y < g.Height; ++y) {
    std::uint32_t* row = s.Row(y);
    for (int x = 0; x < g.Width; ++x)
      row[x] = lut[*in++];
  }
  return s;
}

TSurface1 GifTransparencyMask(const TGifPicture& g) {
  TSurface1 m(g.Width, g.Height);
  if (m.IsEmpty()) return m;
  // Starts with every pixel opaque. Set bits then mark the pixels holding the transparent index.
  m.Fill(false);
  if (g.TransparentIndex < 0) return m;
  const std::uint8_t* in = g.Indices.data();
  for (int y = 0; y < g.Height; ++y)
    for (int x = 0; x < g.Width; ++x)
      if (*in++ == g.TransparentIndex) m.SetWhite(x, y, true);
  return m;
}

}  // namespace hue
