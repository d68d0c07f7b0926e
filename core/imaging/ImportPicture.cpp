/*
 * Turns picture bytes, chosen by an upper-case extension or sniffed from their signature, into one
 * opaque full-colour surface. Loading from a file reads the bytes and hands them to
 * DecodeImportPicture, which dispatches to the codec for the kind and turns running out of memory
 * into an EHueError. PNG and icon alpha is blended onto white by FlattenOntoWhite. The fitted
 * loaders either fit a fully decoded picture or, for JPEG, decode at a reduced scale and then
 * box-reduce it to the exact fitted size.
 */
#include "imaging/ImportPicture.h"

#include <cstring>
#include <new>

#include "imaging/BmpCodec.h"
#include "imaging/BoxReduce.h"
#include "imaging/CurFile.h"
#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"
#include "imaging/GifCodec.h"
#include "imaging/JpegCodec.h"
#include "imaging/PictureFit.h"
#include "imaging/PngCodec.h"

namespace hue {
namespace {

// One channel over white, rounded down: c 0 at a 128 gives (0 + 255 x 127) / 255 = 127; a 0 always
// gives 255.
std::uint32_t Blend(std::uint32_t c, std::uint32_t a) {
  return (c * a + 255u * (255u - a)) / 255u;
}

// Splits each ARGB pixel into its colour, with the top byte cleared, and its opacity byte, then
// flattens the colour onto white.
TSurface32 FromArgb(const TCurPicture& pic) {
  TSurface32 s(pic.Width, pic.Height);
  std::vector<std::uint8_t> alpha(pic.Argb.size());
  for (std::size_t i = 0; i < pic.Argb.size(); ++i) {
    s.Bits()[i] = pic.Argb[i] & 0x00FFFFFFu;
    alpha[i] = static_cast<std::uint8_t>(pic.Argb[i] >> 24);
  }
  FlattenOntoWhite(s, alpha);
  return s;
}

// False when the bytes are shorter than the signature, so short input is never read past its end.
bool StartsWith(const std::vector<std::uint8_t>& b, const void* sig, std::size_t n) {
  return b.size() >= n && std::memcmp(b.data(), sig, n) == 0;
}

// Kinds are compared exactly, so callers must pass upper case. Metafiles and any other kind, the
// empty one included, always throw, whatever the bytes.
TSurface32 DecodeKnownPicture(const std::vector<std::uint8_t>& bytes, std::string_view kind,
                              const std::string& name) {
  if (kind == ".GIF") return DecodeGifToSurface32(bytes, name, 0xFFFFFF);
  if (kind == ".JPG" || kind == ".JPEG") return DecodeJpeg(bytes, name);
  if (kind == ".BMP") return DecodeBmpToSurface32(bytes, name);
  if (kind == ".PNG") {
    TPngPicture png = DecodePng(bytes, name);
    FlattenOntoWhite(png.Pixels, png.Alpha);
    return std::move(png.Pixels);
  }
  if (kind == ".ICO") return FromArgb(DecodeIcon(bytes, name));
  if (kind == ".EMF" || kind == ".WMF")
    throw EHueError::Fmt(UserText("\"%1\" is a metafile (drawing commands), which cannot be "
                                  "imported. Save it as a PNG or BMP picture in the program that "
                                  "made it and import that."),
                         {name});
  throw EHueError::Fmt(UserText("Unknown file type (%1): \"%2\""), {std::string(kind), name});
}

}  // namespace

const std::vector<std::string>& ImportExtensions() {
  static const std::vector<std::string> list{".gif", ".jpg", ".jpeg", ".bmp", ".png", ".ico"};
  return list;
}

// Only ASCII letters change case; other bytes of the extension stay as they are.
std::string UpperExtension(const std::filesystem::path& fileName) {
  std::string ext = fileName.extension().string();
  for (char& c : ext)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return ext;
}

bool IsImportPicture(const std::filesystem::path& fileName) {
  // Turned back to lower case to match ImportExtensions, so ".Png" and ".PNG" both count.
  std::string ext = UpperExtension(fileName);
  for (char& c : ext)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  for (const std::string& e : ImportExtensions())
    if (e == ext) return true;
  return false;
}

void FlattenOntoWhite(TSurface32& pixels, const std::vector<std::uint8_t>& alpha) {
  if (alpha.empty()) return;
  std::uint32_t* p = pixels.Bits();
  // A shorter alpha leaves the pixels past its end untouched.
  const std::size_t n = std::min(alpha.size(), static_cast<std::size_t>(pixels.Width()) *
                                                   static_cast<std::size_t>(pixels.Height()));
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t a = alpha[i];
    // Fully opaque pixels would blend to themselves (c x 255 / 255 = c); skipping them only saves
    // work.
    if (a == 255) continue;
    const std::uint32_t c = p[i];
    p[i] =
        (Blend((c >> 16) & 0xFF, a) << 16) | (Blend((c >> 8) & 0xFF, a) << 8) | Blend(c & 0xFF, a);
  }
}

TSurface32 DecodeImportPicture(const std::vector<std::uint8_t>& bytes, std::string_view kind,
                               const std::string& name) {
  // A picture within the size limits may still not fit in the memory there is: the conversions
  // after the codecs allocate too.
  try {
    return DecodeKnownPicture(bytes, kind, name);
  } catch (const std::bad_alloc&) {
    throw EHueError::Fmt(UserText("Not enough memory to read the picture \"%1\""), {name});
  }
}

TSurface32 LoadImportPicture(const std::filesystem::path& fileName) {
  const std::string kind = UpperExtension(fileName);
  // Metafiles and unknown kinds are passed empty bytes without reading the file, so the error
  // names the kind instead of any read failure.
  if (kind == ".EMF" || kind == ".WMF" || !IsImportPicture(fileName))
    return DecodeImportPicture({}, kind, fileName.string());
  return DecodeImportPicture(ReadFileBytes(fileName, kMaxPictureFileBytes), kind,
                             fileName.string());
}

TSurface32 LoadImportPictureFitted(const std::filesystem::path& fileName, int areaWidth,
                                   int areaHeight) {
  int fullWidth = 0, fullHeight = 0;
  // The picture's own size is discarded.
  return LoadImportPictureFitted(fileName, areaWidth, areaHeight, fullWidth, fullHeight);
}

TSurface32 LoadImportPictureFitted(const std::filesystem::path& fileName, int areaWidth,
                                   int areaHeight, int& fullWidth, int& fullHeight) {
  const std::string kind = UpperExtension(fileName);
  // Every other kind is decoded at full size and fitted afterwards.
  if (kind != ".JPG" && kind != ".JPEG") {
    TSurface32 picture = LoadImportPicture(fileName);
    fullWidth = picture.Width();
    fullHeight = picture.Height();
    return FitIntoArea(std::move(picture), areaWidth, areaHeight);
  }
  const std::string name = fileName.string();
  try {
    TSurface32 decoded = DecodeJpegForArea(ReadFileBytes(fileName, kMaxPictureFileBytes), name,
                                           areaWidth, areaHeight, fullWidth, fullHeight);
    // The fitted size comes from the picture's own size, not from the reduced one (whose sides
    // are rounded up to whole pixels).
    int width = 0, height = 0;
    // Example: a 1000 x 750 photo fitted into a 100 x 100 area may be decoded at 1/8 as 125 x 94,
    // which still covers the fitted size; BoxReduce then brings it down to that size.
    FittedSize(fullWidth, fullHeight, areaWidth, areaHeight, width, height);
    if (decoded.Width() == width && decoded.Height() == height) return decoded;
    TSurface32 fitted(width, height);
    BoxReduce(decoded, fitted);
    return fitted;
  } catch (const std::bad_alloc&) {
    throw EHueError::Fmt(UserText("Not enough memory to read the picture \"%1\""), {name});
  }
}

std::string SniffPictureKind(const std::vector<std::uint8_t>& b) {
  static constexpr std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  static constexpr std::uint8_t kJpeg[3] = {0xFF, 0xD8, 0xFF};
  static constexpr std::uint8_t kIco[4] = {0, 0, 1, 0};
  // The PNG signature is checked before the shorter ones.
  if (StartsWith(b, kPng, sizeof kPng)) return ".PNG";
  if (StartsWith(b, "GIF87a", 6) || StartsWith(b, "GIF89a", 6)) return ".GIF";
  if (StartsWith(b, kJpeg, sizeof kJpeg)) return ".JPG";
  if (StartsWith(b, "BM", 2)) return ".BMP";
  if (StartsWith(b, kIco, sizeof kIco)) return ".ICO";
  return {};
}

}  // namespace hue
