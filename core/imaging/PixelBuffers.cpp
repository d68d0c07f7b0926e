/*
 * Creates, loads, converts, saves and reduces TGfxBuffer objects, whose full-colour Bitmap or
 * 1-bit MonoBitmap carries the pixels. Loading picks a decoder by upper-cased extension and wraps
 * the result with FromSurface. Conversion, saving and reduction test MonoBitmap before Bitmap, so
 * a buffer with both set is treated as 1-bit.
 */
#include "imaging/PixelBuffers.h"

#include <string>

#include "imaging/BmpCodec.h"
#include "imaging/BoxReduce.h"
#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"
#include "imaging/GifCodec.h"
#include "imaging/JpegCodec.h"

namespace hue {
namespace {

std::string UpperExtension(const std::filesystem::path& fileName) {
  std::string ext = fileName.extension().string();
  // Only ASCII letters are upper-cased; every other byte of the extension is kept.
  for (char& c : ext)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return ext;
}

TGfxBuffer FromSurface(TSurface32 s) {
  TGfxBuffer b;
  b.Width = s.Width();
  b.Height = s.Height();
  // The surface is moved into the buffer, and Width and Height are taken from it first.
  b.Bitmap = std::make_unique<TSurface32>(std::move(s));
  return b;
}

TSurface32 MonoToColor(const TSurface1& m) {
  TSurface32 s(m.Width(), m.Height());
  for (int y = 0; y < m.Height(); ++y) {
    std::uint32_t* row = s.Row(y);
    for (int x = 0; x < m.Width(); ++x)
      row[x] = m.IsWhite(x, y) ? 0xFFFFFFu : 0u;
  }
  return s;
}

}  // namespace

TGfxBuffer CreateBuffer(int width, int height, bool mono) {
  // The size is checked before allocation, so an oversized buffer throws without allocating
  // anything.
  if (!PictureSizeAllowed(width, height)) throw EHueError(UserText("The picture is too large"));
  TGfxBuffer b;
  b.Width = width;
  b.Height = height;
  if (mono)
    b.MonoBitmap = std::make_unique<TSurface1>(width, height);
  else
    b.Bitmap = std::make_unique<TSurface32>(width, height);
  return b;
}

void FreeBuffer(TGfxBuffer& buffer) {
  FreeObject(buffer.Bitmap);
  FreeObject(buffer.MonoBitmap);
  buffer.Width = 0;
  buffer.Height = 0;
}

TGfxBuffer LoadBuffer(const std::filesystem::path& fileName) {
  const std::string ext = UpperExtension(fileName);
  // Only decoding sits inside the try, so the unknown-extension error below is never turned into a
  // memory error.
  try {
    if (ext == ".BMP")
      return FromSurface(
          DecodeBmpToSurface32(ReadFileBytes(fileName, kMaxPictureFileBytes), fileName.string()));
    if (ext == ".GIF")
      return FromSurface(DecodeGifToSurface32(ReadFileBytes(fileName, kMaxPictureFileBytes),
                                              fileName.string(), 0xFFFFFF));
    if (ext == ".JPG" || ext == ".JPEG")
      return FromSurface(
          DecodeJpeg(ReadFileBytes(fileName, kMaxPictureFileBytes), fileName.string()));
  } catch (const std::bad_alloc&) {
    // A picture within the size limits may still not fit in the memory there is: the usual
    // error, naming the file, instead of an allocation failure nobody can place.
    throw EHueError::Fmt(UserText("Not enough memory to read the picture \"%1\""),
                         {fileName.string()});
  }
  throw EHueError::Fmt(UserText("Unknown file type (%1)"), {ext});
}

std::unique_ptr<TSurface32> BufferToBitmap(const TGfxBuffer& buffer) {
  if (buffer.MonoBitmap) return std::make_unique<TSurface32>(MonoToColor(*buffer.MonoBitmap));
  if (buffer.Bitmap) return std::make_unique<TSurface32>(*buffer.Bitmap);
  // A buffer with neither surface gives a default-constructed surface.
  return std::make_unique<TSurface32>();
}

void SaveBufferAsGIF(const TGfxBuffer& buffer, const std::filesystem::path& fileName) {
  if (buffer.MonoBitmap) {
    WriteGifFile(fileName, GifFromSurface1(*buffer.MonoBitmap));
    return;
  }
  if (!buffer.Bitmap) throw EHueError(UserText("Cannot save an empty picture as GIF"));
  // A full-colour buffer is written with quantizing colour reduction.
  WriteGifFile(fileName, GifFromSurface32(*buffer.Bitmap, TGifColorReduction::gcrQuantize));
}

void ReduceBuffer(const TGfxBuffer& src, TGfxBuffer& dst) {
  if (dst.MonoBitmap) throw EHueError("ReduceBuffer needs a full-colour destination");
  // A destination without a surface is left as it is.
  if (!dst.Bitmap) return;
  // A 1-bit source is first expanded to black and white so that BoxReduce can average it.
  if (src.MonoBitmap) {
    BoxReduce(MonoToColor(*src.MonoBitmap), *dst.Bitmap);
  } else if (src.Bitmap) {
    BoxReduce(*src.Bitmap, *dst.Bitmap);
  } else {
    BoxReduce(TSurface32(), *dst.Bitmap);
  }
}

}  // namespace hue
