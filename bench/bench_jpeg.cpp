// Loading a 4000 x 3000 JPEG photo: our loader against libjpeg-turbo's own plain decode of the
// same file (the codec is the floor; the loader should add little to it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include <jpeglib.h>

#include "imaging/FileIO.h"
#include "imaging/ImportPicture.h"
#include "imaging/JpegCodec.h"
#include "imaging/LineArt.h"
#if __has_include("imaging/PixelBuffers.h")
#include "imaging/PixelBuffers.h"
#define HUE_BENCH_LOADBUFFER 1
#endif

namespace {
namespace fs = std::filesystem;
constexpr int kWidth = 4000, kHeight = 3000;

// A photo-like picture: smooth shapes plus a little noise, encoded at quality 90.
std::vector<std::uint8_t> EncodePhoto() {
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = kWidth;
  info.image_height = kHeight;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(kWidth * 3);
  std::uint32_t seed = 12345;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      seed = seed * 1664525u + 1013904223u;
      const int noise = static_cast<int>(seed >> 28) - 8;
      const double wave = 60 * std::sin(x * 0.01) * std::cos(y * 0.013);
      row[3 * x] = static_cast<JSAMPLE>(std::clamp(int(x * 200 / kWidth + wave) + noise, 0, 255));
      row[3 * x + 1] =
          static_cast<JSAMPLE>(std::clamp(int(y * 200 / kHeight - wave) + noise, 0, 255));
      row[3 * x + 2] = static_cast<JSAMPLE>(std::clamp(128 + int(wave) + noise, 0, 255));
    }
    JSAMPROW p = row.data();
    jpeg_write_scanlines(&info, &p, 1);
  }
  jpeg_finish_compress(&info);
  std::vector<std::uint8_t> bytes(out, out + size);
  jpeg_destroy_compress(&info);
  std::free(out);
  return bytes;
}

// The photo, written once into a temporary file.
const fs::path& PhotoFile() {
  static const fs::path path = [] {
    const fs::path p = fs::temp_directory_path() / "hue-bench-photo.jpg";
    hue::WriteFileAtomic(p, EncodePhoto());
    return p;
  }();
  return path;
}

void BM_LoadJpeg_Ours(benchmark::State& state) {
  const fs::path& path = PhotoFile();
  for (auto _ : state) {
#ifdef HUE_BENCH_LOADBUFFER
    hue::TGfxBuffer buffer = hue::LoadBuffer(path);
    benchmark::DoNotOptimize(buffer.Bitmap->Bits());
#else
    const hue::TSurface32 s =
        hue::DecodeJpeg(hue::ReadFileBytes(path, hue::kMaxPictureFileBytes), path.string());
    benchmark::DoNotOptimize(s.Bits());
#endif
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

// libjpeg-turbo with its default settings (RGB output), one reused row buffer: the decode alone.
void BM_LoadJpeg_Libjpeg(benchmark::State& state) {
  const fs::path& path = PhotoFile();
  for (auto _ : state) {
    const std::vector<std::uint8_t> bytes = hue::ReadFileBytes(path, hue::kMaxPictureFileBytes);
    jpeg_decompress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), bytes.size());
    jpeg_read_header(&info, TRUE);
    jpeg_start_decompress(&info);
    std::vector<JSAMPLE> row(info.output_width * info.output_components);
    JSAMPROW p = row.data();
    while (info.output_scanline < info.output_height)
      jpeg_read_scanlines(&info, &p, 1);
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    benchmark::DoNotOptimize(row.data());
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

// The same decode into a full-size picture buffer (no zero fill): what any loader that returns
// the whole picture pays on top of the plain decode, for writing 48 MB of fresh memory.
void BM_LoadJpeg_LibjpegToImage(benchmark::State& state) {
  const fs::path& path = PhotoFile();
  for (auto _ : state) {
    const std::vector<std::uint8_t> bytes = hue::ReadFileBytes(path, hue::kMaxPictureFileBytes);
    jpeg_decompress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), bytes.size());
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    const std::size_t stride = std::size_t{info.output_width} * 4;
    const std::unique_ptr<JSAMPLE[]> image(new JSAMPLE[stride * info.output_height]);
    while (info.output_scanline < info.output_height) {
      JSAMPROW p = image.get() + stride * info.output_scanline;
      jpeg_read_scanlines(&info, &p, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    benchmark::DoNotOptimize(image.get());
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

// The parent tools' import up to the first conversion shown: the import loader (its picture is
// kept as the conversions' source as it is) and one conversion at the default settings into the
// 1-bit picture the window shows.
// Loads the photo with `load` and converts it at the default settings, once per iteration.
template <class Load>
void ImportAndConvert(benchmark::State& state, Load load) {
  for (auto _ : state) {
    const hue::TSurface32 source = load(PhotoFile());
    hue::TSurface1 shown;
    hue::ConvertToLineArt(source, hue::kDefaultThreshold, 0, shown);
    benchmark::DoNotOptimize(shown.Row(0));
  }
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void BM_ImportJpeg_Ours(benchmark::State& state) {
  ImportAndConvert(state, [](const fs::path& path) { return hue::LoadImportPicture(path); });
}

void BM_ImportJpeg_Libjpeg(benchmark::State& state) {
  BM_LoadJpeg_Libjpeg(state);
}

// The same import with "Fit to the page area" checked, as it is by default for a picture larger
// than the page area: the page area of the 1920 x 1080 theme. The photo is decoded at the reduced
// scale that still covers the fitted size, reduced to that size, and converted.
constexpr int kAreaWidth = 1476, kAreaHeight = 728;

void BM_ImportJpegFitted_Ours(benchmark::State& state) {
  ImportAndConvert(state, [](const fs::path& path) {
    return hue::LoadImportPictureFitted(path, kAreaWidth, kAreaHeight);
  });
}

void BM_ImportJpegFitted_Libjpeg(benchmark::State& state) {
  BM_LoadJpeg_Libjpeg(state);
}

BENCHMARK(BM_LoadJpeg_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportJpeg_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportJpeg_Libjpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportJpegFitted_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImportJpegFitted_Libjpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadJpeg_Libjpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadJpeg_LibjpegToImage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
