/*
 * Builds test pictures in memory: surfaces drawn from character grids or gradients, JPEG bytes
 * from libjpeg with a chosen colour layout and scan script, and PNG bytes from libpng built from
 * raw sample values. Both libraries get error handlers that throw std::runtime_error, so a failed
 * encode unwinds to the test instead of leaving through the library's own error path. The byte
 * helpers walk JPEG marker segments and PNG chunks, so a test can rewrite a frame size or a chunk
 * in finished bytes. After changing a chunk's data, FixPngChunkCrc must run again; AppendPngChunk
 * uses it to fill the CRC slot it leaves zeroed.
 */
#include "TestPictureFiles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <jpeglib.h>

namespace hue::testfiles {

TSurface32 GridSurface(const std::vector<std::string>& rows, const std::string& keys,
                       const std::vector<TColor>& colors) {
  // The width comes from the first row, and every later row is read up to that width, so each row
  // must be at least as long as the first; no rows gives a 0 x 0 surface.
  TSurface32 s(static_cast<int>(rows.empty() ? 0 : rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      s.SetPixel(x, y, colors.at(keys.find(rows[y][x])));
  return s;
}

TSurface32 GradientSurface(int width, int height) {
  TSurface32 s(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // Red runs from 0 in the left column to 255 in the right one, e.g. width 5, x 2 gives 2 *
      // 255 / 4 = 127; max(1, ...) keeps a one-pixel-wide surface from dividing by zero.
      const std::uint32_t r = x * 255 / std::max(1, width - 1);
      const std::uint32_t g = y * 255 / std::max(1, height - 1);
      // Blue follows the diagonal: 0 at the top left, 255 at the bottom right, where x + y reaches
      // width + height - 2.
      const std::uint32_t b = (x + y) * 255 / std::max(1, width + height - 2);
      // Packed as 0x00RRGGBB, the layout FillRow takes apart again.
      s.Row(y)[x] = (r << 16) | (g << 8) | b;
    }
  return s;
}

namespace {

// Installed as error_exit; libjpeg's standard handler ends the process, and throwing here instead
// carries the formatted message out of whichever library call failed.
void ThrowOnError(j_common_ptr cinfo) {
  char text[JMSG_LENGTH_MAX];
  (*cinfo->err->format_message)(cinfo, text);
  throw std::runtime_error(text);
}

// One scan per coefficient: the DC of all components, then each AC coefficient per component.
std::vector<jpeg_scan_info> SpectralScans(int components) {
  std::vector<jpeg_scan_info> scans;
  jpeg_scan_info dc{};
  // The value-initialised scan keeps Ss, Se, Ah and Al at 0, which makes this the DC-only first
  // scan over all components together.
  dc.comps_in_scan = components;
  for (int c = 0; c < components; ++c)
    dc.component_index[c] = c;
  scans.push_back(dc);
  for (int c = 0; c < components; ++c)
    for (int k = 1; k < 64; ++k) {
      jpeg_scan_info ac{};
      ac.comps_in_scan = 1;
      ac.component_index[0] = c;
      // Spectral selection of the single coefficient k, with no successive approximation; for 3
      // components this gives 1 + 3 x 63 = 190 scans.
      ac.Ss = ac.Se = k;
      scans.push_back(ac);
    }
  return scans;
}

// The input row for libjpeg in the chosen kind's input colour space.
void FillRow(const std::uint32_t* src, int width, TJpegKind kind, std::vector<JSAMPLE>& row) {
  // row must hold width samples times the kind's component count (1, 3 or 4); EncodeJpeg sizes it
  // that way.
  for (int x = 0; x < width; ++x) {
    const int r = (src[x] >> 16) & 255, g = (src[x] >> 8) & 255, b = src[x] & 255;
    switch (kind) {
      case TJpegKind::kColor:
        row[3 * x] = r, row[3 * x + 1] = g, row[3 * x + 2] = b;
        break;
      case TJpegKind::kGray:
        // Luma with weights 0.299, 0.587 and 0.114 in thousandths, with 500 added to round to the
        // nearest value: white gives (255 x 1000 + 500) / 1000 = 255.
        row[x] = static_cast<JSAMPLE>((r * 299 + g * 587 + b * 114 + 500) / 1000);
        break;
      default: {
        // Simple ink split: k = 255 - max channel, then c, m, y relative to it.
        const int mx = std::max({r, g, b});
        const int k = 255 - mx;
        // Each ink is how far its channel lies below the brightest one, scaled to 0..255: r 200, g
        // 100, b 0 gives k 55, c 0, m 127, y 255. For black, mx is 0, so all coloured ink is 0 and
        // k is 255.
        const auto ink = [mx](int v) { return mx == 0 ? 0 : (mx - v) * 255 / mx; };
        int c = ink(r), m = ink(g), yy = ink(b), kk = k;
        // This default branch serves all three CMYK-style kinds; only kCmykPlain keeps the values
        // as computed, while kCmykAdobe and kYcckAdobe store every channel inverted.
        if (kind != TJpegKind::kCmykPlain) c = 255 - c, m = 255 - m, yy = 255 - yy, kk = 255 - kk;
        row[4 * x] = c, row[4 * x + 1] = m, row[4 * x + 2] = yy, row[4 * x + 3] = kk;
      }
    }
  }
}

}  // namespace

TBytes EncodeJpeg(const TSurface32& pixels, const TJpegOptions& o) {
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  // Set before jpeg_create_compress, so errors raised during creation already throw.
  err.error_exit = ThrowOnError;
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long outSize = 0;
  // libjpeg allocates and grows the output buffer itself and sets out and outSize when compression
  // finishes; the bytes are copied out and the buffer released with std::free.
  jpeg_mem_dest(&info, &out, &outSize);
  info.image_width = pixels.Width();
  info.image_height = pixels.Height();
  // True for kCmykAdobe, kCmykPlain and kYcckAdobe; all three feed libjpeg four-channel CMYK
  // input.
  const bool cmyk = o.kind != TJpegKind::kColor && o.kind != TJpegKind::kGray;
  info.input_components = o.kind == TJpegKind::kGray ? 1 : cmyk ? 4 : 3;
  info.in_color_space = o.kind == TJpegKind::kGray ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
  // Must follow in_color_space, because jpeg_set_defaults picks the stored colour space from it;
  // YCCK then replaces CMYK on the next line.
  jpeg_set_defaults(&info);
  if (o.kind == TJpegKind::kYcckAdobe) jpeg_set_colorspace(&info, JCS_YCCK);
  // libjpeg turns the Adobe marker on for CMYK output, so the plain kind clears it and the file
  // carries no Adobe APP14 segment.
  if (o.kind == TJpegKind::kCmykPlain) info.write_Adobe_marker = FALSE;
  // TRUE limits the quantisation tables to baseline values (1..255).
  jpeg_set_quality(&info, o.quality, TRUE);
  // Declared outside the if because libjpeg keeps only the scan_info pointer and reads the scripts
  // during compression, so the vector must outlive jpeg_finish_compress.
  std::vector<jpeg_scan_info> scans;
  // The per-coefficient script takes precedence; progressive only matters when it is off.
  if (o.oneScanPerCoefficient) {
    // num_components is the stored count, known only after the defaults: 1 for gray, 3 for colour
    // (YCbCr), 4 for CMYK and YCCK.
    scans = SpectralScans(info.num_components);
    info.scan_info = scans.data();
    info.num_scans = static_cast<int>(scans.size());
  } else if (o.progressive) {
    jpeg_simple_progression(&info);
  }
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<size_t>(pixels.Width()) * info.input_components);
  // One scanline per call; libjpeg advances next_scanline, which also picks the source row.
  while (info.next_scanline < info.image_height) {
    FillRow(pixels.Row(static_cast<int>(info.next_scanline)), pixels.Width(), o.kind, row);
    JSAMPROW p = row.data();
    jpeg_write_scanlines(&info, &p, 1);
  }
  jpeg_finish_compress(&info);
  // Copied before the destroy and free below, which release the compressor and the output buffer.
  TBytes bytes(out, out + outSize);
  jpeg_destroy_compress(&info);
  std::free(out);
  return bytes;
}

std::size_t JpegSizeOffset(const TBytes& j) {
  // Starts after the 2-byte SOI; i + 9 < size keeps the marker, length and the four size bytes at
  // i + 5 .. i + 8 in range.
  for (std::size_t i = 2; i + 9 < j.size();) {
    // Any byte that is not a marker start ends the search, e.g. entropy data after a scan header.
    if (j[i] != 0xFF) return kNotFound;
    const int marker = j[i + 1];
    // Big-endian segment length, counting the two length bytes but not the FF and marker byte,
    // hence the 2 + length step below.
    const std::size_t length = (j[i + 2] << 8) | j[i + 3];
    // SOF0..SOF15, leaving out C4 (Huffman tables), C8 (reserved) and CC (arithmetic
    // conditioning); the frame header holds precision at i + 4, then height and width.
    if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
      return i + 5;
    i += 2 + length;
  }
  return kNotFound;
}

void PatchJpegSize(TBytes& jpeg, int width, int height) {
  const std::size_t at = JpegSizeOffset(jpeg);
  if (at == kNotFound) throw std::runtime_error("no frame header");
  // Big-endian 16-bit fields; sizes above 65535 lose their high bits.
  jpeg[at] = height >> 8, jpeg[at + 1] = height & 255;
  jpeg[at + 2] = width >> 8, jpeg[at + 3] = width & 255;
}

}  // namespace hue::testfiles

#include <png.h>
#include <zlib.h>

namespace hue::testfiles {
namespace {

// libpng's error callback; throwing unwinds out of the libpng call instead of using its longjmp
// path.
void PngThrow(png_structp, png_const_charp text) {
  throw std::runtime_error(text);
}
// Appends to the vector that png_set_write_fn registered as the I/O pointer.
void PngWrite(png_structp png, png_bytep data, png_size_t n) {
  auto* out = static_cast<TBytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + n);
}
// Data already sits in the vector, so there is nothing to flush.
void PngFlush(png_structp) {}

// Samples per pixel; gray and palette pictures fall to the default of one value (a gray level or
// an index).
int Channels(int colorType) {
  switch (colorType) {
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      return 2;
    case PNG_COLOR_TYPE_RGB:
      return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA:
      return 4;
    default:
      return 1;
  }
}

void SetPngExtras(png_structp png, png_infop info, const TPngOptions& o) {
  std::vector<png_color> pal;
  // Each entry is 0x00RRGGBB; the png_byte casts keep the low 8 bits of each shift.
  for (std::uint32_t c : o.palette)
    pal.push_back(
        {static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)});
  if (!pal.empty()) png_set_PLTE(png, info, pal.data(), static_cast<int>(pal.size()));
  // One alpha value per palette entry, in palette order.
  if (!o.paletteAlpha.empty())
    png_set_tRNS(png, info, o.paletteAlpha.data(), static_cast<int>(o.paletteAlpha.size()),
                 nullptr);
  if (!o.transparent.empty()) {
    png_color_16 t{};
    // One value is read as a gray key, otherwise the first three as red, green and blue.
    if (o.transparent.size() == 1)
      t.gray = o.transparent[0];
    else
      t.red = o.transparent[0], t.green = o.transparent[1], t.blue = o.transparent[2];
    // Everything here must be set before png_write_info, which writes PLTE and tRNS ahead of the
    // image data.
    png_set_tRNS(png, info, nullptr, 0, &t);
  }
}

}  // namespace

TBytes EncodePng(int width, int height, const std::vector<std::uint16_t>& samples,
                 const TPngOptions& o) {
  TBytes out;
  // PngThrow handles errors; warnings keep libpng's default handler.
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngThrow, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, PngWrite, PngFlush);
  png_set_compression_level(png, o.compression);
  png_set_IHDR(png, info, width, height, o.bitDepth, o.colorType,
               o.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Must come before png_write_info, which writes the header chunks.
  SetPngExtras(png, info, o);
  png_write_info(png, info);
  // With packing, each sample below 8 bits sits in its own byte and libpng packs several into each
  // output byte.
  if (o.bitDepth < 8) png_set_packing(png);
  // Counts samples per row, not bytes; samples must hold at least width x height x channels
  // values.
  const std::size_t perRow = static_cast<std::size_t>(width) * Channels(o.colorType);
  const int bytesPerSample = o.bitDepth == 16 ? 2 : 1;
  std::vector<png_byte> raw(perRow * height * bytesPerSample);
  for (std::size_t i = 0; i < perRow * height; ++i) {
    if (bytesPerSample == 2)
      raw[2 * i] = samples[i] >> 8, raw[2 * i + 1] = samples[i] & 255;
    else
      raw[i] = static_cast<png_byte>(samples[i]);
  }
  std::vector<png_bytep> rows(height);
  for (int y = 0; y < height; ++y)
    rows[y] = raw.data() + y * perRow * bytesPerSample;
  png_write_image(png, rows.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

void AppendPngChunk(TBytes& png, const char* type, const TBytes& data) {
  // The chunk length counts the data only, not the type or CRC, and is written big-endian.
  const std::uint32_t n = static_cast<std::uint32_t>(data.size());
  const std::size_t at = png.size();
  png.insert(png.end(), {static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                         static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)});
  // type must point to at least four characters; no terminator is copied.
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), data.begin(), data.end());
  // Zeroed CRC slot, filled by FixPngChunkCrc from the chunk start at.
  png.insert(png.end(), 4, 0);
  FixPngChunkCrc(png, at);
}

std::size_t FindPngChunk(const TBytes& png, const char* type) {
  // Starts after the 8-byte signature; i + 8 <= size keeps the length and type readable.
  for (std::size_t i = 8; i + 8 <= png.size();) {
    const std::size_t n =
        (std::size_t{png[i]} << 24) | (png[i + 1] << 16) | (png[i + 2] << 8) | png[i + 3];
    if (std::memcmp(&png[i + 4], type, 4) == 0) return i;
    // Length, type and CRC add 12 bytes to the data: an IHDR at 8 with 13 data bytes puts the next
    // chunk at 33.
    i += 12 + n;
  }
  return kNotFound;
}

void FixPngChunkCrc(TBytes& png, std::size_t at) {
  const std::size_t n =
      (std::size_t{png[at]} << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3];
  // zlib's crc32 is the CRC that PNG uses; it covers the type and data (n + 4 bytes), not the
  // length field, so the length must already be correct.
  const std::uint32_t crc =
      static_cast<std::uint32_t>(crc32(0, png.data() + at + 4, static_cast<uInt>(n + 4)));
  for (int k = 0; k < 4; ++k)
    png[at + 8 + n + k] = static_cast<std::uint8_t>(crc >> (24 - 8 * k));
}

}  // namespace hue::testfiles
