// The pointer file reader (see CurFile.h for the rules it enforces).
#include "imaging/CurFile.h"

#include <algorithm>
#include <cstring>

#include "imaging/BmpCodec.h"
#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"
#include "imaging/PngCodec.h"

namespace hue {
namespace {

constexpr std::uint64_t kDirBytes = 6, kEntryBytes = 16;
constexpr std::uint32_t kBiRgb = 0, kBiBitfields = 3;
constexpr std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Directory types: icon files hold 1, pointer files 2.
constexpr std::uint32_t kIconType = 1, kCursorType = 2;

class TCurReader {
 public:
  TCurReader(const std::uint8_t* data, std::size_t size, const std::string& fileName,
             std::uint32_t type)
      : d_(data), n_(size), file_name_(fileName), type_(type) {}
  TCurPicture Run();

 private:
  [[noreturn]] void Fail(const std::string& why) const {
    const char* text = type_ == kIconType ? UserText("Cannot read the icon file \"%1\": %2")
                                          : UserText("Cannot read the pointer file \"%1\": %2");
    throw EHueError::Fmt(text, {file_name_, why});
  }
  void Need(std::uint64_t end, const char* what) const {
    if (end > n_) Fail(std::string("the file ends inside the ") + what);
  }
  std::uint32_t U16(std::uint64_t at) const { return d_[at] | (d_[at + 1] << 8); }
  std::uint32_t U32(std::uint64_t at) const {
    return d_[at] | (d_[at + 1] << 8) | (d_[at + 2] << 16) | (std::uint32_t{d_[at + 3]} << 24);
  }
  void CheckSize(std::int64_t w, std::int64_t h) const {
    if (w <= 0 || h <= 0 || w > kMaxCurSide || h > kMaxCurSide)
      Fail("impossible pointer size " + std::to_string(w) + " x " + std::to_string(h));
  }
  std::uint64_t ChooseEntry() const;
  std::uint64_t ChooseIconEntry(std::uint64_t count) const;
  std::uint32_t EntryDepth(std::uint64_t e) const;
  void ReadPng(std::uint64_t at, TCurPicture& pic) const;
  void ReadDib(std::uint64_t at, TCurPicture& pic) const;

  const std::uint8_t* d_;
  std::uint64_t n_;
  std::string file_name_;
  std::uint32_t type_;
};

// The directory entry to read. Pointers: the first 32 x 32 one, else the first. Icons: the
// largest, and of those the deepest (a size byte 0 means 256).
std::uint64_t TCurReader::ChooseEntry() const {
  Need(kDirBytes, "directory");
  if (U16(2) != type_) Fail(type_ == kIconType ? "not an icon file" : "not a pointer file");
  const std::uint64_t count = U16(4);
  if (count == 0) Fail("the file holds no picture");
  Need(kDirBytes + count * kEntryBytes, "directory");
  if (type_ == kIconType) return ChooseIconEntry(count);
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint64_t e = kDirBytes + i * kEntryBytes;
    if (d_[e] == 32 && d_[e + 1] == 32) return e;
  }
  return kDirBytes;
}

std::uint64_t TCurReader::ChooseIconEntry(std::uint64_t count) const {
  std::uint64_t best = kDirBytes, bestArea = 0;
  std::uint32_t bestDepth = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    const std::uint64_t e = kDirBytes + i * kEntryBytes;
    const std::uint64_t w = d_[e] == 0 ? 256 : d_[e], h = d_[e + 1] == 0 ? 256 : d_[e + 1];
    const std::uint32_t depth = EntryDepth(e);
    if (w * h > bestArea || (w * h == bestArea && depth > bestDepth)) {
      best = e;
      bestArea = w * h;
      bestDepth = depth;
    }
  }
  return best;
}

// An icon entry's bits per pixel: the directory's, else (0 there) 32 for a PNG picture or the
// bitmap header's count. An entry whose picture lies outside the file counts as 0.
std::uint32_t TCurReader::EntryDepth(std::uint64_t e) const {
  if (const std::uint32_t bits = U16(e + 6); bits != 0) return bits;
  const std::uint64_t at = U32(e + 12);
  if (at >= n_ || n_ - at < 16) return 0;
  if (std::memcmp(d_ + at, kPngSignature, 8) == 0) return 32;
  return U16(at + 14);
}

void TCurReader::ReadPng(std::uint64_t at, TCurPicture& pic) const {
  // The size in the header chunk (big-endian, after the signature and the chunk's length and
  // type) is checked first, so a small file cannot make the PNG reader build a huge picture.
  Need(at + 24, "PNG header");
  const auto be32 = [this](std::uint64_t p) {
    return (std::uint32_t{d_[p]} << 24) | (d_[p + 1] << 16) | (d_[p + 2] << 8) | d_[p + 3];
  };
  CheckSize(be32(at + 16), be32(at + 20));
  const std::vector<std::uint8_t> bytes(d_ + at, d_ + n_);
  const TPngPicture png = DecodePng(bytes, file_name_);
  CheckSize(png.Pixels.Width(), png.Pixels.Height());
  pic.Width = png.Pixels.Width();
  pic.Height = png.Pixels.Height();
  pic.Argb.resize(static_cast<std::size_t>(pic.Width) * pic.Height);
  for (std::size_t i = 0; i < pic.Argb.size(); ++i) {
    const std::uint32_t alpha = png.Alpha.empty() ? 255 : png.Alpha[i];
    pic.Argb[i] = (alpha << 24) | (png.Pixels.Bits()[i] & 0xFFFFFFu);
  }
}

// A bitmap without file header whose height counts the XOR picture and the AND mask. The XOR
// picture goes through the BMP reader behind a made-up file header that names its pixel offset
// and half the height; the alpha bytes and the mask are read here.
void TCurReader::ReadDib(std::uint64_t at, TCurPicture& pic) const {
  Need(at + 40, "bitmap header");
  const std::uint64_t info = U32(at);
  if (info < 40 || info > 1024) Fail("unknown bitmap header size " + std::to_string(info));
  const auto width = static_cast<std::int32_t>(U32(at + 4));
  const auto doubled = static_cast<std::int32_t>(U32(at + 8));
  const std::int64_t w = width, h = doubled > 0 ? doubled / 2 : 0;
  CheckSize(w, h);
  const std::uint32_t bpp = U16(at + 14), compression = U32(at + 16), used = U32(at + 32);
  if (compression != kBiRgb && !(compression == kBiBitfields && (bpp == 16 || bpp == 32)))
    Fail("unsupported compression " + std::to_string(compression));
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32)
    Fail("unsupported depth of " + std::to_string(bpp) + " bits");
  const std::uint64_t colours = bpp > 8 ? 0 : (used != 0 ? used : (1u << bpp));
  const std::uint64_t masks = compression == kBiBitfields && info == 40 ? 12 : 0;
  const std::uint64_t pixels = at + info + masks + colours * 4;
  const std::uint64_t xorRow = (static_cast<std::uint64_t>(w) * bpp + 31) / 32 * 4;
  const std::uint64_t andRow = (static_cast<std::uint64_t>(w) + 31) / 32 * 4;
  const std::uint64_t andAt = pixels + xorRow * h;
  Need(andAt, "colour picture");

  std::vector<std::uint8_t> bmp(14 + (andAt - at));
  std::memcpy(bmp.data() + 14, d_ + at, andAt - at);
  const auto put32 = [&bmp](std::size_t pos, std::uint64_t v) {
    for (int i = 0; i < 4; ++i)
      bmp[pos + i] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  bmp[0] = 'B';
  bmp[1] = 'M';
  put32(2, bmp.size());
  put32(10, 14 + (pixels - at));
  put32(14 + 8, static_cast<std::uint64_t>(h));
  const TSurface32 colour = BmpToSurface32(DecodeBmp(bmp, file_name_));

  // Row y of either picture, top row first, is stored at row h - 1 - y (bottom-up).
  bool alpha = false;
  if (bpp == 32 && compression == kBiRgb)
    for (std::int64_t i = 0; i < w * h && !alpha; ++i)
      alpha = d_[pixels + (i / w) * xorRow + (i % w) * 4 + 3] != 0;
  if (!alpha) Need(andAt + andRow * h, "mask");

  pic.Width = static_cast<int>(w);
  pic.Height = static_cast<int>(h);
  pic.Argb.resize(static_cast<std::size_t>(w * h));
  for (std::int64_t y = 0; y < h; ++y) {
    const std::uint64_t stored = static_cast<std::uint64_t>(h - 1 - y);
    const std::uint8_t* xorIn = d_ + pixels + stored * xorRow;
    const std::uint8_t* andIn = d_ + andAt + stored * andRow;
    for (std::int64_t x = 0; x < w; ++x) {
      const std::uint32_t rgb = colour.Row(static_cast<int>(y))[x] & 0xFFFFFFu;
      std::uint32_t a = 0xFF;
      if (alpha)
        a = xorIn[4 * x + 3];
      else if ((andIn[x / 8] >> (7 - x % 8)) & 1)
        a = rgb == 0 ? 0 : 0xFF;  // transparent, or an inverted pixel shown in its colour
      pic.Argb[static_cast<std::size_t>(y * w + x)] = (a << 24) | rgb;
    }
  }
}

TCurPicture TCurReader::Run() {
  const std::uint64_t e = ChooseEntry();
  const std::uint64_t at = U32(e + 12);
  if (at >= n_) Fail("the picture lies outside the file");
  TCurPicture pic;
  if (n_ - at >= sizeof kPngSignature && std::memcmp(d_ + at, kPngSignature, 8) == 0)
    ReadPng(at, pic);
  else
    ReadDib(at, pic);
  if (type_ == kCursorType) {
    pic.HotSpot.X = std::min(static_cast<int>(U16(e + 4)), pic.Width - 1);
    pic.HotSpot.Y = std::min(static_cast<int>(U16(e + 6)), pic.Height - 1);
  }
  return pic;
}

}  // namespace

TCurPicture DecodeCur(const std::uint8_t* data, std::size_t size, const std::string& fileName) {
  return TCurReader(data, size, fileName, kCursorType).Run();
}

TCurPicture DecodeIcon(const std::uint8_t* data, std::size_t size, const std::string& fileName) {
  return TCurReader(data, size, fileName, kIconType).Run();
}

TCurPicture ReadIconFile(const std::filesystem::path& path) {
  return DecodeIcon(ReadFileBytes(path, kMaxIconFileBytes), path.string());
}

TCurPicture ReadCurFile(const std::filesystem::path& path) {
  return DecodeCur(ReadFileBytes(path, kMaxCurFileBytes), path.string());
}

}  // namespace hue
