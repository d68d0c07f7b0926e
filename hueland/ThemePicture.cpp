/*
 * Turns a theme picture file into a QImage. The bytes are read up to a size limit, the leading
 * bytes choose the decoder, and the decoder's 32-bit surface or indexed picture becomes a Qt
 * image. Read or decode errors and failed allocations end in a null image.
 */
#include "ThemePicture.h"

#include <cstring>
#include <new>
#include <system_error>

#include "imaging/BmpCodec.h"
#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"
#include "imaging/GifCodec.h"
#include "imaging/JpegCodec.h"

namespace hue {
namespace {

QImage FromSurface(const TSurface32& s) {
  if (s.IsEmpty()) return {};
  // Each row is copied with its BytesPerLine bytes into the matching scan line.
  QImage img(s.Width(), s.Height(), QImage::Format_RGB32);
  for (int y = 0; y < s.Height(); ++y)
    std::memcpy(img.scanLine(y), s.Row(y), static_cast<size_t>(s.BytesPerLine()));
  return img;
}

// An indexed picture with its transparent colour left out (alpha 0 there, 255 elsewhere).
QImage FromGif(const TGifPicture& g) {
  if (g.IsEmpty()) return {};
  // The transparent entry becomes 0, which is fully transparent in premultiplied form; without one
  // the image stays opaque RGB32.
  const bool masked = g.TransparentIndex >= 0;
  QImage img(g.Width, g.Height,
             masked ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  // The table has 256 entries, so every byte index has an entry; an index past the end of the
  // palette draws opaque black.
  std::vector<QRgb> table(256, 0xFF000000u);
  for (size_t i = 0; i < g.Palette.size() && i < table.size(); ++i)
    table[i] = 0xFF000000u | ColorToPixel(g.Palette[i]);
  // A transparent index of 256 or more is ignored.
  if (masked && g.TransparentIndex < 256) table[g.TransparentIndex] = 0;
  for (int y = 0; y < g.Height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    // The indices are stored row after row, Width bytes per row.
    const std::uint8_t* idx = g.Indices.data() + static_cast<size_t>(y) * g.Width;
    for (int x = 0; x < g.Width; ++x)
      row[x] = table[idx[x]];
  }
  return img;
}

bool StartsWith(const std::vector<std::uint8_t>& b, const char* magic) {
  const size_t n = std::strlen(magic);
  // Data shorter than the signature never matches.
  return b.size() >= n && std::memcmp(b.data(), magic, n) == 0;
}

}  // namespace

QImage LoadThemePicture(const std::filesystem::path& file) {
  std::error_code ec;
  // The error_code form keeps is_regular_file from throwing; a missing path, or one that is not a
  // regular file, is not read at all.
  if (file.empty() || !std::filesystem::is_regular_file(file, ec)) return {};
  try {
    const std::vector<std::uint8_t> bytes = ReadFileBytes(file, kMaxPictureFileBytes);
    const std::string name = file.string();
    if (StartsWith(bytes, "GIF8")) return FromGif(DecodeGif(bytes, name));
    if (StartsWith(bytes, "BM")) return FromSurface(DecodeBmp(bytes, name).Pixels);
    // Leading bytes that match none of the three signatures fall through to the null image.
    if (StartsWith(bytes, "\xFF\xD8")) return FromSurface(DecodeJpeg(bytes, name));
  } catch (const EHueError&) {
  } catch (const std::bad_alloc&) {
  }
  // A damaged picture is drawn as a missing one: the theme's plain colours stand in for it.
  return {};
}

}  // namespace hue
