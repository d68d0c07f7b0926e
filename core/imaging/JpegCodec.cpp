#include "imaging/JpegCodec.h"

// jpeglib.h needs size_t and FILE declared before it.
#include <algorithm>
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include <jerror.h>
#include <jpeglib.h>

#include "imaging/ErrorReport.h"
#include "imaging/PictureFit.h"

// libjpeg reports errors by calling error_exit, which must not return. Ours longjmps back to the
// phase that made the call. No C++ object with a destructor lives in a frame that a longjmp
// crosses: the phases below hold only plain data, and the caller owns the surface and the
// decoder's cleanup.

namespace hue {
namespace {

enum class TJpegFailure { kNone, kCodec, kTooManyScans, kTooLarge, kNoMemory };

// Everything one decode needs, plain data only. info must stay the first member (ToJob).
struct TJpegJob {
  jpeg_decompress_struct info;
  jpeg_error_mgr err;
  jpeg_progress_mgr progress;
  std::jmp_buf jump;
  TJpegFailure failure;
  char message[JMSG_LENGTH_MAX];
};

TJpegJob* ToJob(j_common_ptr cinfo) {
  // cinfo is &job->info (a decompress struct starts with the common fields).
  return reinterpret_cast<TJpegJob*>(reinterpret_cast<jpeg_decompress_struct*>(cinfo));
}

[[noreturn]] void Fail(j_common_ptr cinfo, TJpegFailure failure) {
  TJpegJob* job = ToJob(cinfo);
  job->failure = failure;
  if (failure == TJpegFailure::kCodec) (*cinfo->err->format_message)(cinfo, job->message);
  std::longjmp(job->jump, 1);
}

void OnErrorExit(j_common_ptr cinfo) {
  const int code = cinfo->err->msg_code;
  Fail(cinfo, code == JERR_NO_BACKING_STORE || code == JERR_OUT_OF_MEMORY ? TJpegFailure::kNoMemory
                                                                          : TJpegFailure::kCodec);
}

// Level -1 is a warning (corrupt data, a premature end): treated as an error, so a damaged
// file is refused instead of shown half grey. Higher levels are trace messages.
void OnEmitMessage(j_common_ptr cinfo, int msgLevel) {
  if (msgLevel < 0) Fail(cinfo, TJpegFailure::kCodec);
}

void OnOutputMessage(j_common_ptr) {}

void OnProgress(j_common_ptr cinfo) {
  auto* info = reinterpret_cast<j_decompress_ptr>(cinfo);
  if (info->input_scan_number > kMaxJpegScans) Fail(cinfo, TJpegFailure::kTooManyScans);
}

bool IsCmyk(const jpeg_decompress_struct& info) {
  return info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
}

// Phase 1: reads the header and chooses the output format and the scale: the smallest n/8 whose
// output still covers the picture's size fitted into the area (with no area, its own size, so
// 8/8). false on failure (see job.failure).
bool ReadHeader(TJpegJob& job, const std::uint8_t* data, std::size_t size, int areaWidth,
                int areaHeight) {
  if (setjmp(job.jump) != 0) return false;
  jpeg_create_decompress(&job.info);
  job.info.progress = &job.progress;
  jpeg_mem_src(&job.info, data, static_cast<unsigned long>(size));
  jpeg_read_header(&job.info, TRUE);
  // CMYK and YCCK come out as CMYK and are converted here; everything else (grayscale, YCbCr,
  // RGB) comes out straight in the surface's byte order: blue, green, red, unused.
  job.info.out_color_space = IsCmyk(job.info) ? JCS_CMYK : JCS_EXT_BGRX;
  int wantWidth = 0, wantHeight = 0;
  FittedSize(static_cast<int>(job.info.image_width), static_cast<int>(job.info.image_height),
             areaWidth, areaHeight, wantWidth, wantHeight);
  job.info.scale_denom = 8;
  for (unsigned n = 1; n <= 8; ++n) {
    job.info.scale_num = n;
    jpeg_calc_output_dimensions(&job.info);
    if (static_cast<int>(job.info.output_width) >= wantWidth &&
        static_cast<int>(job.info.output_height) >= wantHeight)
      break;
  }
  return true;
}

// Rounded a * b / 255 for bytes.
inline std::uint32_t MulDiv255(std::uint32_t a, std::uint32_t b) {
  const std::uint32_t t = a * b + 128;
  return (t + (t >> 8)) >> 8;
}

// Converts one row of CMYK bytes in place to 0x00RRGGBB pixels. Adobe's files store the
// channels inverted (0 = full ink), others store the ink amount.
void CmykRowToPixels(std::uint32_t* row, int width, bool inverted) {
  auto* bytes = reinterpret_cast<const std::uint8_t*>(row);
  for (int x = 0; x < width; ++x) {
    std::uint32_t c = bytes[4 * x], m = bytes[4 * x + 1], y = bytes[4 * x + 2],
                  k = bytes[4 * x + 3];
    if (!inverted) c = 255 - c, m = 255 - m, y = 255 - y, k = 255 - k;
    row[x] = (MulDiv255(c, k) << 16) | (MulDiv255(m, k) << 8) | MulDiv255(y, k);
  }
}

// libjpeg-turbo fills the unused byte with 0xFF; the surface keeps it 0.
void ClearUnusedBytes(std::uint32_t* row, int width) {
  for (int x = 0; x < width; ++x)
    row[x] &= 0x00FFFFFFu;
}

// Phase 2: decodes every row into the surface, whose size is the output size.
bool DecodeRows(TJpegJob& job, TSurface32* surface) {
  if (setjmp(job.jump) != 0) return false;
  jpeg_start_decompress(&job.info);
  const bool cmyk = job.info.out_color_space == JCS_CMYK;
  const bool inverted = job.info.saw_Adobe_marker;
  const int width = surface->Width();
  constexpr int kBatch = 16;
  JSAMPROW rows[kBatch];
  while (job.info.output_scanline < job.info.output_height) {
    const int first = static_cast<int>(job.info.output_scanline);
    const int count = std::min<int>(kBatch, surface->Height() - first);
    for (int i = 0; i < count; ++i)
      rows[i] = reinterpret_cast<JSAMPROW>(surface->Row(first + i));
    const int got = static_cast<int>(jpeg_read_scanlines(&job.info, rows, count));
    for (int i = 0; i < got; ++i) {
      if (cmyk)
        CmykRowToPixels(surface->Row(first + i), width, inverted);
      else
        ClearUnusedBytes(surface->Row(first + i), width);
    }
    if (got == 0) Fail(reinterpret_cast<j_common_ptr>(&job.info), TJpegFailure::kCodec);
  }
  jpeg_finish_decompress(&job.info);
  return true;
}

struct TJobGuard {
  TJpegJob* job;
  ~TJobGuard() { jpeg_destroy_decompress(&job->info); }
};

[[noreturn]] void Refuse(const std::string& fileName, const std::string& reason) {
  throw EHueError::Fmt(UserText("Cannot read the JPEG picture \"%1\": %2"), {fileName, reason});
}

[[noreturn]] void RefuseFor(const TJpegJob& job, const std::string& fileName) {
  switch (job.failure) {
    case TJpegFailure::kTooManyScans:
      Refuse(fileName, "it has more than " + std::to_string(kMaxJpegScans) + " scans");
    case TJpegFailure::kNoMemory:
      Refuse(fileName, "it needs more memory than a picture may use");
    default:
      Refuse(fileName, std::string(job.message[0] ? job.message : "damaged file"));
  }
}

}  // namespace

TSurface32 DecodeJpegForArea(const std::vector<std::uint8_t>& bytes, const std::string& fileName,
                             int areaWidth, int areaHeight, int& fullWidth, int& fullHeight) {
  auto job = std::make_unique<TJpegJob>();
  std::memset(job.get(), 0, sizeof(TJpegJob));
  job->info.err = jpeg_std_error(&job->err);
  job->err.error_exit = OnErrorExit;
  job->err.emit_message = OnEmitMessage;
  job->err.output_message = OnOutputMessage;
  job->progress.progress_monitor = OnProgress;
  TJobGuard guard{job.get()};  // jpeg_destroy on a zeroed struct does nothing

  if (bytes.empty()) Refuse(fileName, "the file is empty");
  if (!ReadHeader(*job, bytes.data(), bytes.size(), areaWidth, areaHeight))
    RefuseFor(*job, fileName);

  // The picture's own size must be allowed, whatever size it is decoded at.
  const std::int64_t imageWidth = job->info.image_width, imageHeight = job->info.image_height;
  if (!PictureSizeAllowed(imageWidth, imageHeight) || imageWidth == 0 || imageHeight == 0)
    Refuse(fileName, "the picture size " + std::to_string(imageWidth) + " x " +
                         std::to_string(imageHeight) + " pixels is not allowed");
  const std::int64_t width = job->info.output_width, height = job->info.output_height;
  const std::uint64_t surfaceBytes = static_cast<std::uint64_t>(width * height) * 4;
  // Whatever the surface leaves of the budget bounds libjpeg's full-image buffers; beyond it
  // libjpeg asks for backing store, which this build refuses (reported as kNoMemory).
  job->info.mem->max_memory_to_use = static_cast<long>(kMaxJpegDecodeBytes - surfaceBytes);

  TSurface32 surface;
  try {
    // Every pixel is written by the decoder: no need to clear the memory first.
    surface = TSurface32::Uninitialized(static_cast<int>(width), static_cast<int>(height));
  } catch (const std::bad_alloc&) {
    Refuse(fileName, "not enough memory for a picture of this size");
  }
  if (!DecodeRows(*job, &surface)) RefuseFor(*job, fileName);
  fullWidth = static_cast<int>(imageWidth);
  fullHeight = static_cast<int>(imageHeight);
  return surface;
}

TSurface32 DecodeJpeg(const std::vector<std::uint8_t>& bytes, const std::string& fileName) {
  int width = 0, height = 0;
  return DecodeJpegForArea(bytes, fileName, 0, 0, width, height);
}

}  // namespace hue
