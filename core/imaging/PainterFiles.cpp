// TPainter: pictures in and out of files.
#include <algorithm>
#include <cctype>
#include <string>

#include "imaging/BmpCodec.h"
#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"
#include "imaging/GifCodec.h"
#include "imaging/Painter.h"
#include "imaging/PixelBuffers.h"

namespace hue {
namespace fs = std::filesystem;
namespace {

// Returns the extension with its dot, upper-cased byte by byte, so ".bmp" and ".Bmp" both compare
// equal to ".BMP"; a path without an extension gives an empty string. The unsigned char cast keeps
// toupper defined for bytes above 127.
std::string UpperExtension(const fs::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return ext;
}

}  // namespace

void TPainter::AssignPicture(const TGifPicture& picture, bool Outline) {
  // The GIF is turned into a 32-bit surface, passing the colour 0xFFFFFF, and then goes through
  // the surface overload.
  AssignPicture(GifToSurface32(picture, TColor{0xFFFFFF}), Outline);
}

void TPainter::LoadFromFile(const fs::path& fileName, bool Outline) {
  const TGfxBuffer buffer = LoadBuffer(fileName);
  // When the buffer holds both bitmaps, the monochrome one wins; a buffer with neither leaves the
  // painter unchanged.
  if (buffer.MonoBitmap)
    LoadBitmap(*buffer.MonoBitmap, Outline);
  else if (buffer.Bitmap)
    LoadBitmap(*buffer.Bitmap, Outline);
}

void TPainter::SaveToFile(const fs::path& fileName, bool Outline) const {
  // A bare file name has no parent path, so it is written relative to the current directory
  // without creating any folder.
  if (fileName.has_parent_path()) {
    std::error_code ec;
    fs::create_directories(fileName.parent_path(), ec);
    if (ec)
      throw EHueError::Fmt(UserText("Cannot create the folder \"%1\": %2"),
                           {fileName.parent_path().string(), ec.message()});
  }
  const std::vector<std::uint8_t> bytes = EncodeLayer(fileName, Outline);
  // An extension other than BMP or GIF encodes to nothing, so no file is written and no error is
  // raised.
  if (!bytes.empty()) WriteFileAtomic(fileName, bytes);
}

std::vector<std::uint8_t> TPainter::EncodeLayer(const fs::path& fileName, bool Outline) const {
  const std::string ext = UpperExtension(fileName);
  // The outline goes out as a 1-bit BMP, the paint as a 24-bit one; for GIF, the paint colours are
  // quantized.
  if (ext == ".BMP") return Outline ? EncodeBmp1(outline_) : EncodeBmp(paint_, 24);
  if (ext == ".GIF")
    return EncodeGif(Outline ? GifFromSurface1(outline_)
                             : GifFromSurface32(paint_, TGifColorReduction::gcrQuantize));
  return {};
}

}  // namespace hue
