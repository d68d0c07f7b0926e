// The bitmap file writer and the conversions of decoded bitmaps.
#include <algorithm>
#include <array>

#include "imaging/BmpCodec.h"
#include "imaging/ErrorReport.h"

namespace hue {
namespace {

// Fields are written little-endian, low byte first, as the reader's U16 and U32 expect.
void Put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// File header, 40-byte info header and palette of an uncompressed bottom-up bitmap; the rows
// follow, each padded to 4 bytes.
std::vector<std::uint8_t> Headers(int width, int height, int bpp,
                                  const std::vector<TColor>& palette) {
  // The size is checked first, so the 64-bit totals below are only computed for allowed sizes.
  if (width <= 0 || height <= 0 || !PictureSizeAllowed(width, height))
    throw EHueError("Cannot write the bitmap: impossible picture size");
  // Each row is padded to 4 bytes: 10 pixels at 1 bit give (10 + 31) / 32 * 4 = 4 bytes.
  const std::uint64_t row = (std::uint64_t(width) * bpp + 31) / 32 * 4;
  // 54 bytes of headers, then 4 bytes for each palette colour; full colour has none, giving 54.
  const std::uint64_t offset = 14 + 40 + 4 * palette.size();
  const std::uint64_t total = offset + row * height;
  std::vector<std::uint8_t> b;
  b.reserve(total);
  b.push_back('B');
  b.push_back('M');
  Put32(b, static_cast<std::uint32_t>(total));
  Put32(b, 0);
  Put32(b, static_cast<std::uint32_t>(offset));
  Put32(b, 40);
  Put32(b, static_cast<std::uint32_t>(width));
  // A positive height marks bottom-up rows, which every encoder here writes.
  Put32(b, static_cast<std::uint32_t>(height));
  Put16(b, 1);
  Put16(b, static_cast<std::uint32_t>(bpp));
  Put32(b, 0);  // no compression
  Put32(b, static_cast<std::uint32_t>(row * height));
  Put32(b, 2835);  // 72 dots per inch
  Put32(b, 2835);
  // Colours used: 0 for full colour, otherwise the exact palette size, which the reader takes as
  // its palette count.
  Put32(b, static_cast<std::uint32_t>(palette.size()));
  Put32(b, 0);
  for (TColor c : palette) {
    // TColor keeps red in the low byte, and the file wants blue, green, red, then a zero byte, the
    // order ReadPalette reads.
    b.push_back(static_cast<std::uint8_t>(c >> 16));  // blue, green, red, 0
    b.push_back(static_cast<std::uint8_t>(c >> 8));
    b.push_back(static_cast<std::uint8_t>(c));
    b.push_back(0);
  }
  return b;
}

// Padding is counted from the row's own start, so the header length does not affect it: a 9-byte
// row gets 3 zero bytes.
void PadRow(std::vector<std::uint8_t>& b, std::size_t rowStart) {
  while ((b.size() - rowStart) % 4 != 0)
    b.push_back(0);
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const TSurface32& s, int bitsPerPixel) {
  if (bitsPerPixel != 24 && bitsPerPixel != 32)
    throw EHueError("Cannot write the bitmap: full colour needs 24 or 32 bits per pixel");
  std::vector<std::uint8_t> b = Headers(s.Width(), s.Height(), bitsPerPixel, {});
  // The last surface row is written first to match the bottom-up header.
  for (int y = s.Height() - 1; y >= 0; --y) {
    const std::size_t start = b.size();
    const std::uint32_t* row = s.Row(y);
    for (int x = 0; x < s.Width(); ++x) {
      // The surface pixel's low byte is written first, giving blue, green, red; 32 bits adds a
      // zero byte and stores no alpha.
      b.push_back(static_cast<std::uint8_t>(row[x]));
      b.push_back(static_cast<std::uint8_t>(row[x] >> 8));
      b.push_back(static_cast<std::uint8_t>(row[x] >> 16));
      if (bitsPerPixel == 32) b.push_back(0);
    }
    PadRow(b, start);
  }
  return b;
}

std::vector<std::uint8_t> EncodeBmpIndexed(int width, int height,
                                           const std::vector<std::uint8_t>& indices,
                                           const std::vector<TColor>& palette, int bitsPerPixel) {
  const int bpp = bitsPerPixel;
  // The checks are a depth of 1, 4 or 8, a palette of 1 to 2^bits colours, and exactly width x
  // height indexes. Negative sizes count as 0 here, and Headers then refuses them.
  if ((bpp != 1 && bpp != 4 && bpp != 8) || palette.empty() || palette.size() > (1u << bpp) ||
      indices.size() != static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0))
    throw EHueError("Cannot write the bitmap: bad palette picture");
  std::vector<std::uint8_t> b = Headers(width, height, bpp, palette);
  const int per_byte = 8 / bpp;
  for (int y = height - 1; y >= 0; --y) {
    const std::size_t start = b.size();
    const std::uint8_t* in = indices.data() + static_cast<std::size_t>(y) * width;
    // per_byte pixels are packed into each byte with the leftmost in the high bits. A short last
    // byte keeps zero low bits: 10 pixels at 1 bit put 2 pixels in bits 7 and 6 of the second
    // byte.
    for (int x = 0; x < width; x += per_byte) {
      std::uint8_t byte = 0;
      for (int k = 0; k < per_byte && x + k < width; ++k) {
        const std::uint8_t v = in[x + k];
        // The index check happens while writing, so a bad index throws partway and the partial
        // buffer is thrown away with it.
        if (v >= palette.size()) throw EHueError("Cannot write the bitmap: index past the palette");
        byte |= static_cast<std::uint8_t>(v << (8 - bpp * (k + 1)));
      }
      b.push_back(byte);
    }
    PadRow(b, start);
  }
  return b;
}

std::vector<std::uint8_t> EncodeBmp1(const TSurface1& s) {
  std::vector<std::uint8_t> indices(static_cast<std::size_t>(s.Width()) * s.Height());
  std::uint8_t* out = indices.data();
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      *out++ = s.IsWhite(x, y) ? 1 : 0;
  // A white surface bit becomes index 1, which is white in this two-colour palette.
  return EncodeBmpIndexed(s.Width(), s.Height(), indices, {0x000000, 0xFFFFFF}, 1);
}

TSurface32 BmpToSurface32(TBmpImage b) {
  if (!b.HasPalette()) return std::move(b.Pixels);
  TSurface32 s(b.Width, b.Height);
  std::array<std::uint32_t, 256> lut{};
  // Any index past the palette maps to a zero pixel. Decoded bitmaps always carry 2^bits entries,
  // so none of their indexes does.
  for (std::size_t i = 0; i < b.Palette.size() && i < lut.size(); ++i)
    lut[i] = ColorToPixel(b.Palette[i]);
  const std::uint8_t* in = b.Indices.data();
  for (int y = 0; y < s.Height(); ++y) {
    std::uint32_t* row = s.Row(y);
    for (int x = 0; x < s.Width(); ++x)
      row[x] = lut[*in++];
  }
  return s;
}

TSurface1 BmpToSurface1(const TBmpImage& b) {
  TSurface1 m(b.Width, b.Height);
  auto white = [](std::uint32_t p) {
    // Comparing the channel sum with 384 tests a mean of at least 128 without dividing: (128, 128,
    // 127) sums to 383 and is black.
    return int(p & 0xFF) + int((p >> 8) & 0xFF) + int((p >> 16) & 0xFF) >= 3 * 128;
  };
  std::array<bool, 256> lut{};
  for (std::size_t i = 0; i < b.Palette.size() && i < lut.size(); ++i)
    lut[i] = white(ColorToPixel(b.Palette[i]));
  // Only dark pixels are written, so every other pixel keeps the value a new TSurface1 starts
  // with.
  for (int y = 0; y < m.Height(); ++y)
    for (int x = 0; x < m.Width(); ++x)
      if (b.HasPalette() ? !lut[b.Indices[static_cast<std::size_t>(y) * b.Width + x]]
                         : !white(b.Pixels.Row(y)[x]))
        m.SetWhite(x, y, false);
  return m;
}

TGifPicture BmpToGifPicture(const TBmpImage& b, TGifColorReduction mode) {
  // Full-colour files have no palette to keep, so GifFromSurface32 reduces their colours by mode.
  if (!b.HasPalette()) return GifFromSurface32(b.Pixels, mode);
  TGifPicture g;
  g.Width = b.Width;
  g.Height = b.Height;
  g.Indices = b.Indices;
  g.Palette = b.Palette;
  g.BitsPerPixel = GifBitsForColors(static_cast<int>(g.Palette.size()));
  // The kept palette is padded with black up to 2^BitsPerPixel entries, and the indexes are copied
  // unchanged.
  g.Palette.resize(std::size_t{1} << g.BitsPerPixel, 0);
  return g;
}

}  // namespace hue
