#include "imaging/PngCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include <png.h>

#include "imaging/ErrorReport.h"
#include "imaging/PixelRows.h"

// libpng reports errors through our error function, which longjmps back to the phase that made
// the call. No C++ object with a destructor lives in a frame that a longjmp crosses: the phases
// below hold only plain data, and the caller owns the surface, the row table and the cleanup.

namespace hue {
namespace {

// Everything one decode needs, plain data only.
struct TPngJob {
  png_structp png;
  png_infop info;
  const std::uint8_t* data;
  std::size_t size;
  std::size_t pos;
  bool hasAlpha;
  char message[256];
  char warning[256];  // the first warning: libpng explains a bad header there
};

void OnError(png_structp png, png_const_charp text) {
  auto* job = static_cast<TPngJob*>(png_get_error_ptr(png));
  std::snprintf(job->message, sizeof job->message, "%s", text ? text : "damaged file");
  png_longjmp(png, 1);
}

// Warnings are about recoverable oddities; only the first is kept, to explain a later error.
void OnWarning(png_structp png, png_const_charp text) {
  auto* job = static_cast<TPngJob*>(png_get_error_ptr(png));
  if (job->warning[0] == 0 && text) std::snprintf(job->warning, sizeof job->warning, "%s", text);
}

void OnRead(png_structp png, png_bytep out, png_size_t count) {
  auto* job = static_cast<TPngJob*>(png_get_io_ptr(png));
  if (count > job->size - job->pos) png_error(png, "the file ends too early");
  std::memcpy(out, job->data + job->pos, count);
  job->pos += count;
}

void LimitResources(png_structp png) {
  png_set_user_limits(png, static_cast<png_uint_32>(kMaxPictureSide),
                      static_cast<png_uint_32>(kMaxPictureSide));
  png_set_chunk_cache_max(png, kMaxPngCachedChunks);
  png_set_chunk_malloc_max(png, kMaxPngChunkBytes);
  // -1: skip every chunk libpng knows except the critical ones and tRNS, and every unknown one.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
}

// Output is always 8-bit blue, green, red and then alpha (or a zero filler byte): the surface's
// layout, with the alpha in the byte the surface leaves unused.
void ChooseOutput(TPngJob& job) {
  png_structp png = job.png;
  const int colorType = png_get_color_type(png, job.info);
  job.hasAlpha =
      (colorType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, job.info, PNG_INFO_tRNS) != 0;
  png_set_expand(png);  // palette to colour, gray below 8 bits to 8, tRNS to alpha
  png_set_scale_16(png);
  if ((colorType & PNG_COLOR_MASK_COLOR) == 0) png_set_gray_to_rgb(png);
  png_set_bgr(png);
  if (!job.hasAlpha) png_set_filler(png, 0, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, job.info);
  if (png_get_rowbytes(png, job.info) != png_get_image_width(png, job.info) * 4u)
    png_error(png, "unexpected row layout");
}

// Phase 1: checks the signature, reads the header chunks and, unless the rows are to be read as
// stored, chooses the output format.
bool ReadHeader(TPngJob& job, bool asStored = false) {
  if (setjmp(png_jmpbuf(job.png)) != 0) return false;
  LimitResources(job.png);
  png_set_read_fn(job.png, &job, OnRead);
  png_read_info(job.png, job.info);
  if (!asStored) ChooseOutput(job);
  return true;
}

// Phase 2: decodes every row (every pass when interlaced) into the rows given.
bool ReadRows(TPngJob& job, png_bytepp rows) {
  if (setjmp(png_jmpbuf(job.png)) != 0) return false;
  png_read_image(job.png, rows);
  return true;
}

struct TJobGuard {
  TPngJob* job;
  ~TJobGuard() {
    if (job->png) png_destroy_read_struct(&job->png, job->info ? &job->info : nullptr, nullptr);
  }
};

[[noreturn]] void Refuse(const std::string& fileName, const std::string& reason) {
  throw EHueError::Fmt(UserText("Cannot read the PNG picture \"%1\": %2"), {fileName, reason});
}

[[noreturn]] void RefuseFor(const TPngJob& job, const std::string& fileName) {
  std::string reason = job.message;
  if (job.warning[0] != 0) reason += std::string(" (") + job.warning + ")";
  Refuse(fileName, reason);
}

// Moves the alpha out of the pixels' unused byte; leaves Alpha empty when all of it is opaque.
void SplitAlpha(TPngPicture& picture) {
  TSurface32& s = picture.Pixels;
  std::uint32_t all = 0xFF000000u;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      all &= s.Row(y)[x];
  if (all == 0xFF000000u) {
    for (int y = 0; y < s.Height(); ++y)
      for (int x = 0; x < s.Width(); ++x)
        s.Row(y)[x] &= 0x00FFFFFFu;
    return;
  }
  picture.Alpha.resize(static_cast<std::size_t>(s.Width()) * s.Height());
  std::uint8_t* a = picture.Alpha.data();
  for (int y = 0; y < s.Height(); ++y) {
    std::uint32_t* row = s.Row(y);
    for (int x = 0; x < s.Width(); ++x) {
      *a++ = static_cast<std::uint8_t>(row[x] >> 24);
      row[x] &= 0x00FFFFFFu;
    }
  }
}

std::unique_ptr<TPngJob> StartJob(const std::vector<std::uint8_t>& bytes,
                                  const std::string& fileName) {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) Refuse(fileName, "not a PNG file");
  auto job = std::make_unique<TPngJob>();
  std::memset(job.get(), 0, sizeof(TPngJob));
  job->data = bytes.data();
  job->size = bytes.size();
  job->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, job.get(), OnError, OnWarning);
  if (job->png) job->info = png_create_info_struct(job->png);
  if (!job->png || !job->info) {
    TJobGuard guard{job.get()};
    throw std::bad_alloc();
  }
  return job;
}

std::pair<std::int64_t, std::int64_t> CheckedSize(const TPngJob& job, const std::string& fileName) {
  const std::int64_t width = png_get_image_width(job.png, job.info);
  const std::int64_t height = png_get_image_height(job.png, job.info);
  if (!PictureSizeAllowed(width, height) || width == 0 || height == 0)
    Refuse(fileName, "the picture size " + std::to_string(width) + " x " + std::to_string(height) +
                         " pixels is not allowed");
  return {width, height};
}

}  // namespace

std::optional<TSurface1> DecodePngMono(const std::vector<std::uint8_t>& bytes,
                                       const std::string& fileName) {
  auto job = StartJob(bytes, fileName);
  TJobGuard guard{job.get()};
  if (!ReadHeader(*job, true)) RefuseFor(*job, fileName);
  if (png_get_bit_depth(job->png, job->info) != 1 ||
      png_get_color_type(job->png, job->info) != PNG_COLOR_TYPE_GRAY ||
      png_get_interlace_type(job->png, job->info) != PNG_INTERLACE_NONE ||
      png_get_valid(job->png, job->info, PNG_INFO_tRNS) != 0)
    return std::nullopt;
  const auto [width, height] = CheckedSize(*job, fileName);
  const std::size_t rowBytes = (static_cast<std::size_t>(width) + 7) / 8;
  std::vector<std::uint8_t> packed;
  std::vector<png_bytep> rows;
  TSurface1 surface;
  try {
    packed.resize(rowBytes * static_cast<std::size_t>(height));
    rows.resize(static_cast<std::size_t>(height));
    surface = TSurface1(static_cast<int>(width), static_cast<int>(height));
  } catch (const std::bad_alloc&) {
    Refuse(fileName, "not enough memory for a picture of this size");
  }
  for (std::int64_t y = 0; y < height; ++y)
    rows[y] = packed.data() + y * rowBytes;
  if (!ReadRows(*job, rows.data())) RefuseFor(*job, fileName);
  for (int y = 0; y < height; ++y)
    UnpackMonoRow(rows[y], surface, y);
  return surface;
}

TPngPicture DecodePng(const std::vector<std::uint8_t>& bytes, const std::string& fileName) {
  auto job = StartJob(bytes, fileName);
  TJobGuard guard{job.get()};
  if (!ReadHeader(*job)) RefuseFor(*job, fileName);
  const auto [width, height] = CheckedSize(*job, fileName);

  TPngPicture picture;
  std::vector<png_bytep> rows;
  try {
    picture.Pixels = TSurface32(static_cast<int>(width), static_cast<int>(height));
    rows.resize(static_cast<std::size_t>(height));
  } catch (const std::bad_alloc&) {
    Refuse(fileName, "not enough memory for a picture of this size");
  }
  for (int y = 0; y < height; ++y)
    rows[y] = reinterpret_cast<png_bytep>(picture.Pixels.Row(y));
  if (!ReadRows(*job, rows.data())) RefuseFor(*job, fileName);
  try {
    if (job->hasAlpha) SplitAlpha(picture);
  } catch (const std::bad_alloc&) {
    Refuse(fileName, "not enough memory for a picture of this size");
  }
  return picture;
}

}  // namespace hue
