// The gallery helper's MakeThumbnail of a 4000 x 3000 GIF and JPEG picture into the default box
// of 120 x 120 (a 120 x 90 thumbnail), whole and split into its stages: decoding (LoadBuffer),
// reducing (ReduceBuffer) and encoding (SaveBufferAsGIF, written atomically with fsync).
#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "imaging/GifCodec.h"
#include "imaging/GifPicture.h"
#include "imaging/PixelBuffers.h"
#include "pages/GalleryJob.h"

namespace {
namespace fs = std::filesystem;
using namespace hue;

constexpr int kWidth = 4000, kHeight = 3000;

// A photo-like picture: smooth shapes plus a little noise.
TSurface32 Photo() {
  TSurface32 s(kWidth, kHeight);
  std::uint32_t seed = 12345;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // A fixed seed and the same linear congruential step make every run produce the same
      // picture.
      seed = seed * 1664525u + 1013904223u;
      // The top four bits give noise from -8 to 7.
      const int noise = static_cast<int>(seed >> 28) - 8;
      const double wave = 60 * std::sin(x * 0.01) * std::cos(y * 0.013);
      // Red rises from 0 to 199 across the width, e.g. 2000 * 200 / 4000 = 100 at x 2000, plus or
      // minus 60 of wave; the clamp keeps every channel within 0 to 255.
      const int r = std::clamp(static_cast<int>(x * 200 / kWidth + wave) + noise, 0, 255);
      const int g = std::clamp(static_cast<int>(y * 200 / kHeight - wave) + noise, 0, 255);
      const int b = std::clamp(128 + static_cast<int>(wave) + noise, 0, 255);
      // Red goes in the low byte, green in the next and blue in the third, the order WriteJpeg
      // unpacks.
      s.SetPixel(x, y, static_cast<TColor>(r | (g << 8) | (b << 16)));
    }
  }
  return s;
}

void WriteJpeg(const TSurface32& s, const fs::path& path) {
  jpeg_compress_struct info{};
  jpeg_error_mgr err{};
  info.err = jpeg_std_error(&err);
  jpeg_create_compress(&info);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the output buffer and sets its size only by jpeg_finish_compress, so the
  // file is written after that call and the buffer is freed after the compressor is destroyed.
  jpeg_mem_dest(&info, &out, &size);
  info.image_width = s.Width();
  info.image_height = s.Height();
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // jpeg_set_defaults reads in_color_space, so the input format must be set first.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  // One row buffer is reused for every scanline.
  std::vector<JSAMPLE> row(s.Width() * 3);
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      const TColor c = s.Pixel(x, y);
      row[3 * x] = c & 0xFF;
      row[3 * x + 1] = (c >> 8) & 0xFF;
      row[3 * x + 2] = (c >> 16) & 0xFF;
    }
    JSAMPROW p = row.data();
    jpeg_write_scanlines(&info, &p, 1);
  }
  jpeg_finish_compress(&info);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(out), size);
  jpeg_destroy_compress(&info);
  std::free(out);
}

// The two source pictures, written once into a folder of their own.
struct Fixture {
  fs::path dir;
  Fixture() {
    // The process id keeps concurrent runs out of each other's folders.
    dir = fs::temp_directory_path() / ("hue-bench-thumbnail-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const TSurface32 photo = Photo();
    WriteGifFile(dir / "photo.gif", GifFromSurface32(photo));
    WriteJpeg(photo, dir / "photo.jpg");
  }
  ~Fixture() { fs::remove_all(dir); }
};

// Created on the first call, before any timed loop, and removed with the folder at program exit.
const Fixture& Files() {
  static Fixture f;
  return f;
}

void BM_Thumbnail_DecodeGif(benchmark::State& state) {
  const fs::path src = Files().dir / "photo.gif";
  for (auto _ : state) {
    // Each iteration reads and decodes the file again, so file reading is part of the time.
    TGfxBuffer b = LoadBuffer(src);
    benchmark::DoNotOptimize(b.Bitmap->Bits());
  }
}

void BM_Thumbnail_DecodeJpeg(benchmark::State& state) {
  const fs::path src = Files().dir / "photo.jpg";
  for (auto _ : state) {
    TGfxBuffer b = LoadBuffer(src);
    benchmark::DoNotOptimize(b.Bitmap->Bits());
  }
}

void BM_Thumbnail_Reduce(benchmark::State& state) {
  // Reducing and encoding start from the decoded JPEG, so their times exclude decoding.
  const TGfxBuffer src = LoadBuffer(Files().dir / "photo.jpg");
  // A 4000 x 3000 picture fitted into the 120 x 120 box gives 120 x 90.
  const TThumbSize size = ThumbnailSize(src.Width, src.Height, 120, 120);
  TGfxBuffer thumb = CreateBuffer(size.Width, size.Height, false);
  for (auto _ : state) {
    ReduceBuffer(src, thumb);
    benchmark::DoNotOptimize(thumb.Bitmap->Bits());
  }
}

void BM_Thumbnail_EncodeGif(benchmark::State& state) {
  const TGfxBuffer src = LoadBuffer(Files().dir / "photo.jpg");
  // Fixed at 120 x 90, the size ThumbnailSize gives for this source.
  TGfxBuffer thumb = CreateBuffer(120, 90, false);
  ReduceBuffer(src, thumb);
  const fs::path target = Files().dir / "encoded.tn.gif";
  // Each iteration overwrites the same target file.
  for (auto _ : state)
    SaveBufferAsGIF(thumb, target);
}

// The whole of MakeThumbnail; the thumbnail is removed between runs (outside the timing).
void Whole(benchmark::State& state, const char* name) {
  // Removing the thumbnail after each run means every timed call starts with none on disk.
  const fs::path target = ThumbnailName(Files().dir, name);
  for (auto _ : state) {
    benchmark::DoNotOptimize(MakeThumbnail(Files().dir, name, 120, 120));
    state.PauseTiming();
    fs::remove(target);
    state.ResumeTiming();
  }
}
void BM_Thumbnail_WholeGif(benchmark::State& state) {
  Whole(state, "photo.gif");
}
void BM_Thumbnail_WholeJpeg(benchmark::State& state) {
  Whole(state, "photo.jpg");
}

BENCHMARK(BM_Thumbnail_DecodeGif)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Thumbnail_DecodeJpeg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Thumbnail_Reduce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Thumbnail_EncodeGif)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Thumbnail_WholeGif)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Thumbnail_WholeJpeg)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
