#include "imaging/PngWriter.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <unordered_map>

#include <png.h>
#include <zlib.h>

#include "imaging/ErrorReport.h"
#include "imaging/PixelRows.h"

// libpng reports errors through our error function, which longjmps back to WriteRows. Only plain
// data lives in the frames a longjmp crosses; the rows and the output belong to the caller.

namespace hue {
namespace {

struct TPngOut {
  std::vector<std::uint8_t>* bytes;
  char message[256];
};

void OnError(png_structp png, png_const_charp text) {
  auto* out = static_cast<TPngOut*>(png_get_error_ptr(png));
  std::snprintf(out->message, sizeof out->message, "%s", text ? text : "cannot encode");
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

void OnWrite(png_structp png, png_bytep data, png_size_t count) {
  auto* out = static_cast<TPngOut*>(png_get_io_ptr(png));
  out->bytes->insert(out->bytes->end(), data, data + count);
}

void OnFlush(png_structp) {}

// The header and the rows to write: colour type, bit depth, palette (when indexed).
struct TPngImage {
  int width = 0, height = 0;
  int colorType = PNG_COLOR_TYPE_RGB;
  int bitDepth = 8;
  std::vector<png_color> palette;
  std::vector<std::vector<std::uint8_t>> rows;
};

bool WriteRows(png_structp png, png_infop info, const TPngImage& image, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_set_IHDR(png, info, image.width, image.height, image.bitDepth, image.colorType,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (!image.palette.empty())
    png_set_PLTE(png, info, image.palette.data(), static_cast<int>(image.palette.size()));
  // These files are written at every page turn, while the child waits: the fastest compression
  // and one cheap row filter halve the turn against the default, for files about half as large
  // again (a colored page is still a few hundred kilobytes).
  png_set_compression_level(png, 1);
  png_set_compression_strategy(png, Z_RLE);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, info);
  return true;
}

std::vector<std::uint8_t> Encode(TPngImage& image) {
  if (image.width <= 0 || image.height <= 0)
    throw EHueError(UserText("Cannot write an empty PNG picture"));
  std::vector<std::uint8_t> bytes;
  TPngOut out{&bytes, {}};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &out, OnError, OnWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    throw std::bad_alloc();
  }
  std::vector<png_bytep> rows(image.rows.size());
  for (std::size_t y = 0; y < rows.size(); ++y)
    rows[y] = image.rows[y].data();
  png_set_write_fn(png, &out, OnWrite, OnFlush);
  const bool ok = WriteRows(png, info, image, rows.data());
  png_destroy_write_struct(&png, &info);
  if (!ok) throw EHueError::Fmt(UserText("Cannot write the PNG picture: %1"), {out.message});
  return bytes;
}

// The colours of the picture as palette indexes when there are at most 256 of them. A colored
// page is mostly runs of one colour, so the table is asked only where the colour changes.
bool IndexColors(const TSurface32& s, TPngImage& image) {
  std::unordered_map<std::uint32_t, std::uint8_t> index;
  image.rows.assign(s.Height(), std::vector<std::uint8_t>(s.Width()));
  std::uint32_t last = 0;
  std::uint8_t lastIndex = 0;
  bool any = false;
  for (int y = 0; y < s.Height(); ++y) {
    const std::uint32_t* row = s.Row(y);
    std::uint8_t* out = image.rows[y].data();
    for (int x = 0; x < s.Width(); ++x) {
      const std::uint32_t c = row[x] & 0xFFFFFFu;
      if (c != last || !any) {
        auto it = index.find(c);
        if (it == index.end()) {
          if (index.size() == 256) return false;
          it = index.emplace(c, static_cast<std::uint8_t>(index.size())).first;
          image.palette.push_back({static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8),
                                   static_cast<png_byte>(c)});
        }
        last = c;
        lastIndex = it->second;
        any = true;
      }
      out[x] = lastIndex;
    }
  }
  return true;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const TSurface32& s) {
  TPngImage image;
  image.width = s.Width();
  image.height = s.Height();
  if (IndexColors(s, image)) {
    image.colorType = PNG_COLOR_TYPE_PALETTE;
    return Encode(image);
  }
  image.palette.clear();
  image.rows.assign(s.Height(), std::vector<std::uint8_t>(static_cast<std::size_t>(s.Width()) * 3));
  for (int y = 0; y < s.Height(); ++y) {
    const std::uint32_t* in = s.Row(y);
    std::uint8_t* out = image.rows[y].data();
    for (int x = 0; x < s.Width(); ++x) {
      // The surface holds blue in the low byte; PNG wants red, green, blue.
      *out++ = static_cast<std::uint8_t>(in[x] >> 16);
      *out++ = static_cast<std::uint8_t>(in[x] >> 8);
      *out++ = static_cast<std::uint8_t>(in[x]);
    }
  }
  return Encode(image);
}

std::vector<std::uint8_t> EncodePng(const TSurface1& s) {
  TPngImage image;
  image.width = s.Width();
  image.height = s.Height();
  image.colorType = PNG_COLOR_TYPE_GRAY;
  image.bitDepth = 1;
  image.rows.assign(s.Height(), std::vector<std::uint8_t>((s.Width() + 7) / 8));
  for (int y = 0; y < s.Height(); ++y)
    PackMonoRow(s, y, image.rows[y].data());
  return Encode(image);
}

}  // namespace hue
