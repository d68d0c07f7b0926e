#include "imaging/GifCodec.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <new>

#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"

namespace hue {
namespace {

// ---- reading ----

struct TMemReader {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t pos;
};

int ReadFromMemory(GifFileType* gif, GifByteType* buf, int n) {
  auto* r = static_cast<TMemReader*>(gif->UserData);
  const std::size_t k =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(n, 0)), r->size - r->pos);
  if (k > 0) std::memcpy(buf, r->data + r->pos, k);
  r->pos += k;
  return static_cast<int>(k);
}

std::string GifErrorText(int code) {
  const char* text = GifErrorString(code);  // may be null for unknown codes
  return text ? text : "error " + std::to_string(code);
}

struct TGifCloser {
  void operator()(GifFileType* gif) const {
    int err = 0;
    DGifCloseFile(gif, &err);
  }
};
using TGifReader = std::unique_ptr<GifFileType, TGifCloser>;

class TGifDecoder {
 public:
  TGifDecoder(const std::uint8_t* data, std::size_t size, const std::string& fileName)
      : reader_{data, size, 0}, file_name_(fileName) {}

  TGifPicture Run();
  // The first frame straight into a full-colour picture, one row at a time: the indexes of the
  // whole picture are never held, so the peak is the picture itself.
  TSurface32 RunToSurface(std::optional<TColor> transparentAs);

 private:
  [[noreturn]] void Fail(const std::string& why) const {
    throw EHueError::Fmt(UserText("Cannot read the GIF picture \"%1\": %2"), {file_name_, why});
  }
  void Check(int rc) const {
    if (rc == GIF_OK) return;
    // giflib fails some short reads without an error code: say what happened instead of
    // "error 0".
    if (gif_->Error == 0)
      Fail(reader_.pos >= reader_.size ? "the file ends too early" : "the file is damaged");
    Fail(GifErrorText(gif_->Error));
  }
  void Open();
  void ReadExtension();
  // Reads up to the first frame's description; fills everything of g but the indexes and
  // returns the index the screen outside the frame takes.
  std::uint8_t ReadFrameHeader(TGifPicture& g);
  // Reads the frame's rows: rowAt(y) gives the place for the frame row on screen row y, and
  // done(y, row) is called once the row is read and checked.
  template <class TRowAt, class TDone>
  void ReadFrameRows(TRowAt&& rowAt, TDone&& done);

  TMemReader reader_;
  std::string file_name_;
  TGifReader gif_;
  int transparent_ = -1;  // from the last graphic control block before the frame
};

void TGifDecoder::Open() {
  if (reader_.size < 6 ||
      (std::memcmp(reader_.data, "GIF87a", 6) != 0 && std::memcmp(reader_.data, "GIF89a", 6) != 0))
    Fail("not a GIF87a or GIF89a file");
  int err = 0;
  gif_.reset(DGifOpen(&reader_, ReadFromMemory, &err));
  if (!gif_) Fail(GifErrorText(err));
  if (!PictureSizeAllowed(gif_->SWidth, gif_->SHeight) || gif_->SWidth <= 0 || gif_->SHeight <= 0)
    Fail("impossible picture size " + std::to_string(gif_->SWidth) + " x " +
         std::to_string(gif_->SHeight));
}

void TGifDecoder::ReadExtension() {
  int code = 0;
  GifByteType* block = nullptr;
  Check(DGifGetExtension(gif_.get(), &code, &block));
  bool first = true;
  while (block != nullptr) {
    if (first && code == GRAPHICS_EXT_FUNC_CODE) {
      GraphicsControlBlock gcb{};
      if (DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK)
        transparent_ = gcb.TransparentColor;
    }
    first = false;
    Check(DGifGetExtensionNext(gif_.get(), &block));
  }
}

// Frame 1 only: the rest of the file is never read.
TGifPicture TGifDecoder::Run() {
  TGifPicture g;
  const std::uint8_t fill = ReadFrameHeader(g);
  g.Indices.assign(static_cast<size_t>(g.Width) * g.Height, fill);
  const GifImageDesc& d = gif_->Image;
  ReadFrameRows([&](int y) { return g.Indices.data() + static_cast<size_t>(y) * g.Width + d.Left; },
                [](int, const std::uint8_t*) {});
  return g;
}

TSurface32 TGifDecoder::RunToSurface(std::optional<TColor> transparentAs) {
  TGifPicture g;
  const std::uint8_t fill = ReadFrameHeader(g);
  std::array<std::uint32_t, 256> lut{};
  for (size_t i = 0; i < g.Palette.size(); ++i)
    lut[i] = ColorToPixel(g.Palette[i]);
  if (transparentAs && g.TransparentIndex >= 0)
    lut[g.TransparentIndex] = ColorToPixel(*transparentAs);
  TSurface32 s(g.Width, g.Height);
  s.Fill(PixelToColor(lut[fill]));
  const GifImageDesc& d = gif_->Image;
  std::vector<std::uint8_t> row(static_cast<size_t>(d.Width));
  ReadFrameRows([&](int) { return row.data(); },
                [&](int y, const std::uint8_t* in) {
                  std::uint32_t* out = s.Row(y) + d.Left;
                  for (int x = 0; x < d.Width; ++x)
                    out[x] = lut[in[x]];
                });
  return s;
}

std::uint8_t TGifDecoder::ReadFrameHeader(TGifPicture& g) {
  Open();
  for (;;) {
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    Check(DGifGetRecordType(gif_.get(), &type));
    if (type == IMAGE_DESC_RECORD_TYPE) break;
    if (type == EXTENSION_RECORD_TYPE)
      ReadExtension();
    else if (type == TERMINATE_RECORD_TYPE)
      Fail("the file holds no picture");
    else
      Fail("unknown record");
  }
  Check(DGifGetImageDesc(gif_.get()));
  // DGifGetImageDesc ends by reading the LZW minimum code size: the byte just consumed.
  const int code_size = reader_.pos > 0 ? reader_.data[reader_.pos - 1] : 0;
  if (code_size < 2 || code_size > 8) Fail("bad LZW code size " + std::to_string(code_size));
  const GifImageDesc& d = gif_->Image;
  if (d.Left < 0 || d.Top < 0 || d.Width <= 0 || d.Height <= 0 ||
      std::int64_t{d.Left} + d.Width > gif_->SWidth ||
      std::int64_t{d.Top} + d.Height > gif_->SHeight)
    Fail("the frame lies outside the picture");
  const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif_->SColorMap;
  if (map == nullptr || map->ColorCount <= 0 || map->ColorCount > 256)
    Fail("the picture has no colour map");

  g.Width = gif_->SWidth;
  g.Height = gif_->SHeight;
  g.BitsPerPixel = GifBitsForColors(map->ColorCount);
  g.Palette.assign(size_t{1} << g.BitsPerPixel, 0);
  for (int i = 0; i < map->ColorCount; ++i) {
    const GifColorType& c = map->Colors[i];
    g.Palette[i] = TColor{c.Red} | (TColor{c.Green} << 8) | (TColor{c.Blue} << 16);
  }
  const int colors = map->ColorCount;
  g.TransparentIndex = transparent_ >= 0 && transparent_ < colors ? transparent_ : -1;
  const int background = gif_->SBackGroundColor;
  const int fill = g.TransparentIndex >= 0                    ? g.TransparentIndex
                   : (background >= 0 && background < colors) ? background
                                                              : 0;
  return static_cast<std::uint8_t>(fill);
}

template <class TRowAt, class TDone>
void TGifDecoder::ReadFrameRows(TRowAt&& rowAt, TDone&& done) {
  const GifImageDesc& d = gif_->Image;
  // Interlaced frames arrive in four passes: every 8th row from 0, every 8th from 4, every 4th
  // from 2, every 2nd from 1.
  static constexpr int kStart[4] = {0, 4, 2, 1};
  static constexpr int kStep[4] = {8, 8, 4, 2};
  const int passes = d.Interlace ? 4 : 1;
  const int width = d.Width, height = d.Height, top = d.Top;
  const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif_->SColorMap;
  const int used = map->ColorCount;
  for (int pass = 0; pass < passes; ++pass) {
    const int start = d.Interlace ? kStart[pass] : 0;
    const int step = d.Interlace ? kStep[pass] : 1;
    for (int y = start; y < height; y += step) {
      std::uint8_t* row = rowAt(top + y);
      Check(DGifGetLine(gif_.get(), row, width));
      if (used < 256) {
        std::uint8_t highest = 0;  // a max reduction the compiler vectorizes
        for (int x = 0; x < width; ++x)
          highest = std::max(highest, row[x]);
        if (highest >= used) Fail("a pixel lies outside the colour map");
      }
      done(top + y, row);
    }
  }
}

}  // namespace

TGifPicture DecodeGif(const std::uint8_t* data, std::size_t size, const std::string& fileName) {
  try {
    return TGifDecoder(data, size, fileName).Run();
  } catch (const std::bad_alloc&) {
    throw EHueError::Fmt(
        UserText(
            "Cannot read the GIF picture \"%1\": not enough memory for a picture of this size"),
        {fileName});
  }
}

TSurface32 DecodeGifToSurface32(const std::vector<std::uint8_t>& bytes, const std::string& fileName,
                                std::optional<TColor> transparentAs) {
  try {
    return TGifDecoder(bytes.data(), bytes.size(), fileName).RunToSurface(transparentAs);
  } catch (const std::bad_alloc&) {
    throw EHueError::Fmt(
        UserText(
            "Cannot read the GIF picture \"%1\": not enough memory for a picture of this size"),
        {fileName});
  }
}

TGifPicture ReadGifFile(const std::filesystem::path& path) {
  return DecodeGif(ReadFileBytes(path, kMaxPictureFileBytes), path.string());
}

}  // namespace hue
