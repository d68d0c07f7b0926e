// The bitmap file reader (see BmpCodec.h for the rules it enforces).
#include <algorithm>
#include <array>
#include <bit>
#include <new>

#include "imaging/BmpCodec.h"
#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"

namespace hue {
namespace {

// Compression codes as the info header stores them; ReadHeader rejects any other code.
enum : std::uint32_t {
  kBiRgb = 0,
  kBiRle8 = 1,
  kBiRle4 = 2,
  kBiBitfields = 3,
  kBiAlphaBitfields = 6
};

struct TBmpHeader {
  // width and height are held in 64 bits so that products and negations cannot overflow.
  std::int64_t width = 0, height = 0;  // height is positive here; topDown tells the order
  bool topDown = false;
  int bpp = 0;
  std::uint32_t compression = kBiRgb;
  std::array<std::uint32_t, 3> masks{};  // red, green, blue for 16 and 32 bits
  // paletteEntry is 4 bytes (blue, green, red, unused) for Windows headers and 3 for OS/2 headers.
  std::uint64_t paletteOffset = 0, paletteCount = 0, paletteEntry = 4;
  std::uint64_t pixelOffset = 0;
};

// One colour channel of a bit-field pixel, scaled to 0..255.
struct TChannel {
  int shift = 0;
  // max is the field's largest value once shifted down to bit 0. The default of 1 is only kept for
  // 24-bit pictures, which never call Get.
  std::uint32_t max = 1;
  std::uint8_t Get(std::uint32_t px, std::uint32_t mask) const {
    const std::uint32_t v = (px & mask) >> shift;
    // Rounds v * 255 / max to the nearest value. For a 5-bit field, max is 31: v 31 gives (7905 +
    // 15) / 31 = 255, and v 16 gives 4095 / 31 = 132.
    return static_cast<std::uint8_t>((std::uint64_t{v} * 255 + max / 2) / max);
  }
};

class TBmpReader {
 public:
  // With `colours`, palette pictures are decoded straight into Pixels (no indexes are kept).
  TBmpReader(const std::uint8_t* data, std::size_t size, const std::string& fileName,
             bool colours = false)
      : d_(data), n_(size), file_name_(fileName), colours_(colours) {}
  TBmpImage Run();

 private:
  // Being noreturn lets callers use Fail as a guard clause without a return after it.
  [[noreturn]] void Fail(const std::string& why) const {
    throw EHueError::Fmt(UserText("Cannot read the bitmap \"%1\": %2"), {file_name_, why});
  }
  // Little-endian reads with no bounds check of their own: Need or the header checks must first
  // prove that the bytes exist.
  std::uint32_t U16(std::uint64_t at) const { return d_[at] | (d_[at + 1] << 8); }
  std::uint32_t U32(std::uint64_t at) const {
    // The top byte is widened to 32 bits before the shift, because a promoted int shifted left by
    // 24 overflows for bytes of 128 or more.
    return d_[at] | (d_[at + 1] << 8) | (d_[at + 2] << 16) | (std::uint32_t{d_[at + 3]} << 24);
  }
  // end is one past the last byte the caller is about to read.
  void Need(std::uint64_t end, const char* what) const {
    if (end > n_) Fail(std::string("the file ends inside the ") + what);
  }
  TBmpHeader ReadHeader() const;
  void ReadMasks(TBmpHeader& h, std::uint64_t at) const;
  void ReadPalette(const TBmpHeader& h, TBmpImage& img) const;
  void ReadIndexedRows(const TBmpHeader& h, TBmpImage& img) const;
  void ReadRle(const TBmpHeader& h, TBmpImage& img) const;
  void ReadColorRows(const TBmpHeader& h, TBmpImage& img) const;
  // Rows are padded to a multiple of 4 bytes: 3 pixels at 24 bits are 72 bits, and (72 + 31) / 32
  // * 4 = 12 bytes.
  std::uint64_t RowBytes(const TBmpHeader& h) const { return (h.width * h.bpp + 31) / 32 * 4; }
  // The file row holding picture row y (top row 0).
  std::uint64_t RowAt(const TBmpHeader& h, std::int64_t y) const {
    // Bottom-up files store the bottom row first: with height 100, picture row 0 is stored row 99.
    const std::int64_t stored = h.topDown ? y : h.height - 1 - y;
    return h.pixelOffset + static_cast<std::uint64_t>(stored) * RowBytes(h);
  }

  const std::uint8_t* d_;
  std::uint64_t n_;
  std::string file_name_;
  bool colours_ = false;
  // 256 entries cover any 8-bit index; Run fills it from the palette before any rows are read.
  std::array<std::uint32_t, 256> lut_{};  // palette as surface pixels, when colours_
};

TBmpHeader TBmpReader::ReadHeader() const {
  // 18 bytes are the 14-byte file header plus the 4-byte size field of the info header.
  Need(18, "file header");
  if (d_[0] != 'B' || d_[1] != 'M') Fail("not a bitmap file");
  TBmpHeader h;
  h.pixelOffset = U32(10);
  const std::uint64_t info = U32(14);
  // 12 is the OS/2 header. Windows headers are 40 bytes or longer, capped at 1024 so that Need
  // bounds the read.
  if (info != 12 && (info < 40 || info > 1024)) Fail("unknown header size " + std::to_string(info));
  Need(14 + info, "bitmap header");
  std::uint32_t planes = 0;
  if (info == 12) {  // OS/2 header: 16-bit sizes, 3-byte palette entries
    h.width = U16(18);
    h.height = U16(20);
    planes = U16(22);
    h.bpp = static_cast<int>(U16(24));
    h.paletteEntry = 3;
  } else {
    // Windows headers store signed 32-bit sizes, and a negative height marks top-down rows.
    h.width = static_cast<std::int32_t>(U32(18));
    const std::int32_t height = static_cast<std::int32_t>(U32(22));
    // This height has no positive 32-bit counterpart, so it is refused rather than taken as
    // top-down.
    if (height == INT32_MIN) Fail("impossible height");
    h.topDown = height < 0;
    h.height = height < 0 ? -std::int64_t{height} : height;
    planes = U16(26);
    h.bpp = static_cast<int>(U16(28));
    h.compression = U32(30);
    h.paletteCount = U32(46);
  }
  // Checked before anything is allocated, using the 64-bit sizes.
  if (h.width <= 0 || h.height <= 0 || !PictureSizeAllowed(h.width, h.height))
    Fail("impossible picture size " + std::to_string(h.width) + " x " + std::to_string(h.height));
  if (planes != 1) Fail("bad plane count");
  if (h.bpp != 1 && h.bpp != 4 && h.bpp != 8 && h.bpp != 16 && h.bpp != 24 && h.bpp != 32)
    Fail("unsupported depth of " + std::to_string(h.bpp) + " bits");
  const bool fields = h.compression == kBiBitfields || h.compression == kBiAlphaBitfields;
  // RLE8 is accepted only at 8 bits, RLE4 only at 4 bits, and bit fields only at 16 or 32 bits.
  // Every depth may be uncompressed.
  const bool ok = h.compression == kBiRgb || (h.compression == kBiRle8 && h.bpp == 8) ||
                  (h.compression == kBiRle4 && h.bpp == 4) ||
                  (fields && (h.bpp == 16 || h.bpp == 32));
  if (!ok) Fail("unsupported compression " + std::to_string(h.compression));
  // ReadRle assumes bottom-up rows, so compressed top-down files are refused. Bit-field files are
  // not compressed and may be top-down.
  if (h.compression != kBiRgb && !fields && h.topDown) Fail("top-down rows cannot be compressed");
  h.paletteOffset = 14 + info;
  if (fields) {
    // The masks sit at file offset 54, straight after a 40-byte header. In a longer header the
    // same bytes are its own mask fields.
    ReadMasks(h, 14 + 40);
    // Masks stored after a 40-byte header push the palette back (3 masks, or 4 with alpha).
    if (info == 40) h.paletteOffset += h.compression == kBiAlphaBitfields ? 16 : 12;
  } else if (h.bpp == 16) {
    // Without bit fields, 16 bits means 5 bits for each channel with the top bit unused, and 32
    // bits means 8 bits for each channel with the top byte ignored.
    h.masks = {0x7C00, 0x03E0, 0x001F};
  } else if (h.bpp == 32) {
    h.masks = {0xFF0000, 0x00FF00, 0x0000FF};
  }
  // A count of 0 means the full 2^bits palette. Above 8 bits any count in the file is dropped, so
  // no palette is read.
  if (h.bpp <= 8) {
    const std::uint64_t full = std::uint64_t{1} << h.bpp;
    if (h.paletteCount == 0) h.paletteCount = full;
    if (h.paletteCount > full) Fail("the palette has more than 2^bits colours");
  } else {
    h.paletteCount = 0;
  }
  // Only the start is checked here; Run checks the full extent of uncompressed rows, and ReadRle
  // checks each step.
  if (h.pixelOffset >= n_) Fail("the pixel data lies outside the file");
  return h;
}

void TBmpReader::ReadMasks(TBmpHeader& h, std::uint64_t at) const {
  Need(at + 12, "colour masks");
  std::uint32_t seen = 0;
  // A 16-bit pixel cannot hold mask bits above bit 15.
  const std::uint64_t limit = h.bpp == 16 ? 0xFFFFu : 0xFFFFFFFFu;
  for (int i = 0; i < 3; ++i) {
    const std::uint32_t m = U32(at + 4 * i);
    // low is the mask shifted down to bit 0, and it is contiguous when low + 1 is a power of two.
    // 0x07E0 gives 0x3F, and 0x3F & 0x40 is 0, so it passes. 0x0500 gives 5, and 5 & 6 is 4, so it
    // fails. The OR keeps the shift count below 32 even for a zero mask.
    const std::uint32_t low = m >> std::countr_zero(m | 0x80000000u);
    const bool contiguous = m != 0 && (low & (low + 1)) == 0;
    if (!contiguous || (m & seen) != 0 || m > limit) Fail("bad colour masks");
    seen |= m;
    h.masks[i] = m;
  }
}

void TBmpReader::ReadPalette(const TBmpHeader& h, TBmpImage& img) const {
  Need(h.paletteOffset + h.paletteCount * h.paletteEntry, "palette");
  // The palette always gets 2^bits entries, so any index in the pixels is inside it. Entries the
  // file does not give stay 0, which is black.
  img.Palette.assign(std::size_t{1} << h.bpp, 0);
  for (std::uint64_t i = 0; i < h.paletteCount; ++i) {
    const std::uint8_t* e = d_ + h.paletteOffset + i * h.paletteEntry;  // blue, green, red
    // The file stores blue, green, red, while TColor keeps red in the low byte.
    img.Palette[i] = TColor{e[2]} | (TColor{e[1]} << 8) | (TColor{e[0]} << 16);
  }
}

void TBmpReader::ReadIndexedRows(const TBmpHeader& h, TBmpImage& img) const {
  // per_byte is 8 at 1 bit, 2 at 4 bits and 1 at 8 bits.
  const int w = static_cast<int>(h.width), bpp = h.bpp, per_byte = 8 / bpp;
  const std::uint8_t mask = static_cast<std::uint8_t>((1 << bpp) - 1);
  // In colour mode each row's indexes go into this scratch row and are turned into pixels at once,
  // so no full index buffer is kept.
  std::vector<std::uint8_t> row(colours_ ? static_cast<std::size_t>(w) : 0);
  for (std::int64_t y = 0; y < h.height; ++y) {
    const std::uint8_t* in = d_ + RowAt(h, y);
    std::uint8_t* out =
        colours_ ? row.data() : img.Indices.data() + static_cast<std::size_t>(y) * w;
    if (bpp == 8) {
      std::copy_n(in, w, out);
    } else {
      for (int x = 0; x < w; ++x) {
        // The leftmost pixel is in the high bits: at 4 bits an even x shifts by 4 and an odd x by
        // 0, and at 1 bit x 0 shifts by 7.
        const int shift = 8 - bpp * (x % per_byte + 1);  // leftmost pixel in the high bits
        out[x] = (in[x / per_byte] >> shift) & mask;
      }
    }
    if (colours_) {
      std::uint32_t* pixels = img.Pixels.Row(static_cast<int>(y));
      for (int x = 0; x < w; ++x)
        pixels[x] = lut_[out[x]];
    }
  }
}

void TBmpReader::ReadColorRows(const TBmpHeader& h, TBmpImage& img) const {
  const int w = static_cast<int>(h.width);
  std::array<TChannel, 3> ch;
  // The channels stay at their defaults for 24 bits, whose bytes are read directly.
  for (int i = 0; i < 3 && h.bpp != 24; ++i) {  // 24-bit pixels have no masks
    ch[i].shift = std::countr_zero(h.masks[i]);
    ch[i].max = h.masks[i] >> ch[i].shift;
  }
  // With the default 32-bit masks, the low 24 bits of the little-endian word already match the
  // surface pixel, so no scaling is needed.
  const bool plain32 =
      h.bpp == 32 && h.masks[0] == 0xFF0000 && h.masks[1] == 0xFF00 && h.masks[2] == 0xFF;
  for (std::int64_t y = 0; y < h.height; ++y) {
    const std::uint8_t* in = d_ + RowAt(h, y);
    std::uint32_t* out = img.Pixels.Row(static_cast<int>(y));
    for (int x = 0; x < w; ++x) {
      if (h.bpp == 24) {
        const std::uint8_t* p = in + 3 * x;
        // The file bytes are blue, green, red, and the surface pixel keeps blue in the low byte
        // and red in bits 16 to 23.
        out[x] = p[0] | (p[1] << 8) | (std::uint32_t{p[2]} << 16);
        continue;
      }
      // in - d_ turns the row pointer back into a file offset for U32 and U16.
      const std::uint32_t px =
          h.bpp == 32 ? U32(in - d_ + 4 * std::uint64_t(x)) : U16(in - d_ + 2 * std::uint64_t(x));
      if (plain32) {
        out[x] = px & 0xFFFFFFu;
        continue;
      }
      // Each channel is scaled to 0..255 and packed with red high and blue low, the same layout as
      // the 24-bit path.
      out[x] = (std::uint32_t{ch[0].Get(px, h.masks[0])} << 16) |
               (std::uint32_t{ch[1].Get(px, h.masks[1])} << 8) | ch[2].Get(px, h.masks[2]);
    }
  }
}

// RLE8 and RLE4: pairs of (count, value) runs and escapes (0 0 end of line, 0 1 end of picture,
// 0 2 dx dy move, 0 n n literal pixels padded to an even byte count). Rows run bottom-up. Pixels
// the stream never sets keep index 0; runs past the right edge or the top are clipped.
void TBmpReader::ReadRle(const TBmpHeader& h, TBmpImage& img) const {
  const bool four = h.compression == kBiRle4;
  const std::int64_t w = h.width, ht = h.height;
  // The picture row written is ht - 1 - y, because the stream starts at the bottom.
  std::int64_t x = 0, y = 0;  // y counts rows from the bottom
  std::uint64_t p = h.pixelOffset;
  auto put = [&](std::uint8_t v) {
    // Pixels outside the picture are dropped, but x still advances so later runs land in the right
    // place.
    if (x < w && y < ht) {
      if (colours_)
        img.Pixels.Row(static_cast<int>(ht - 1 - y))[x] = lut_[v];
      else
        img.Indices[static_cast<std::size_t>((ht - 1 - y) * w + x)] = v;
    }
    ++x;
  };
  for (;;) {
    // Every pass reads at least two bytes, so a stream with no end escape stops here with an error
    // when the data runs out.
    Need(p + 2, "compressed pixels");
    const std::uint8_t count = d_[p], value = d_[p + 1];
    p += 2;
    if (count > 0) {
      // n is the part of the run that fits before the right edge, and the rest only advances x.
      // With width 10, x 8 and count 5, two pixels are put and x ends at 13.
      const std::int64_t n = std::min<std::int64_t>(count, std::max<std::int64_t>(w - x, 0));
      for (std::int64_t i = 0; i < n; ++i)
        put(four ? ((i & 1) ? value & 0x0F : value >> 4) : value);
      x += count - n;
    } else if (value == 0) {
      x = 0;
      ++y;
    } else if (value == 1) {
      return;
    } else if (value == 2) {
      Need(p + 2, "compressed pixels");
      // A move goes right by dx and up by dy, since y counts from the bottom.
      x += d_[p];
      y += d_[p + 1];
      p += 2;
    } else {
      // RLE4 literals pack two pixels per byte: 5 pixels take 3 bytes, and the padding then skips
      // 1 more to reach an even count.
      const std::uint64_t bytes = four ? (value + 1) / 2 : value;
      Need(p + bytes, "compressed pixels");
      // A literal stops putting pixels at the right edge, but all of its bytes are still skipped.
      for (int i = 0; i < value && x < w; ++i)
        put(four ? ((i & 1) ? d_[p + i / 2] & 0x0F : d_[p + i / 2] >> 4) : d_[p + i]);
      p += bytes + (bytes & 1);
    }
    if (y >= ht) return;  // everything after the top row is outside the picture
  }
}

TBmpImage TBmpReader::Run() {
  const TBmpHeader h = ReadHeader();
  TBmpImage img;
  img.BitsPerPixel = h.bpp;
  img.Width = static_cast<int>(h.width);
  img.Height = static_cast<int>(h.height);
  const bool rle = h.compression == kBiRle8 || h.compression == kBiRle4;
  // Uncompressed rows must lie wholly inside the file before anything is allocated. RLE data is
  // checked step by step instead.
  if (!rle) Need(h.pixelOffset + RowBytes(h) * static_cast<std::uint64_t>(h.height), "pixels");
  // Pictures above 8 bits are always full colour, whether or not colours_ is set.
  if (h.bpp > 8) {
    img.Pixels = TSurface32(img.Width, img.Height);
    ReadColorRows(h, img);
    return img;
  }
  ReadPalette(h, img);
  // The palette is turned into surface pixels once, so each pixel is then a single table lookup.
  if (colours_) {
    for (std::size_t i = 0; i < img.Palette.size(); ++i)
      lut_[i] = ColorToPixel(img.Palette[i]);
    img.Pixels = TSurface32(img.Width, img.Height);
    // Pixels that the RLE stream never sets show palette entry 0, just as they keep index 0 in
    // index mode.
    img.Pixels.Fill(img.Palette[0]);  // what the compressed stream leaves unset
  } else {
    // The buffer is zero-filled, so gaps left by RLE moves and line ends read as index 0.
    img.Indices.assign(static_cast<std::size_t>(h.width * h.height), 0);
  }
  if (rle)
    ReadRle(h, img);
  else
    ReadIndexedRows(h, img);
  // Clearing the palette makes HasPalette false, so BmpToSurface32 just moves Pixels out.
  if (colours_) img.Palette.clear();  // the picture is full colour now
  return img;
}

}  // namespace

// Only memory failures are rewritten here; EHueError failures from the reader pass through
// unchanged.
TBmpImage DecodeBmp(const std::uint8_t* data, std::size_t size, const std::string& fileName) {
  try {
    return TBmpReader(data, size, fileName).Run();
  } catch (const std::bad_alloc&) {
    throw EHueError::Fmt(
        UserText("Cannot read the bitmap \"%1\": not enough memory for a picture of this size"),
        {fileName});
  }
}

TSurface32 DecodeBmpToSurface32(const std::vector<std::uint8_t>& bytes,
                                const std::string& fileName) {
  try {
    // colours mode is on, so the palette is already cleared and BmpToSurface32 only moves the
    // surface.
    return BmpToSurface32(TBmpReader(bytes.data(), bytes.size(), fileName, true).Run());
  } catch (const std::bad_alloc&) {
    throw EHueError::Fmt(
        UserText("Cannot read the bitmap \"%1\": not enough memory for a picture of this size"),
        {fileName});
  }
}

TBmpImage ReadBmpFile(const std::filesystem::path& path) {
  return DecodeBmp(ReadFileBytes(path, kMaxPictureFileBytes), path.string());
}

}  // namespace hue
