// GIF colour reduction of pictures of more than 256 colours: the median-cut quantizer (ours)
// against the fixed 216-colour web palette it replaced for thumbnails and saved pictures. Each
// benchmark reduces one picture and reports, besides its time, the error against the original
// as PSNR in decibels (counter "PSNR_dB"; higher is closer, 99 stands for an exact copy).
//
// Pictures: a grey ramp (256 greys), a photo-like picture (smooth shapes and noise, 800 x 600)
// and a sample page of the coloring book colored with shaded paints.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "imaging/ColorQuantizer.h"
#include "imaging/FloodFill.h"
#include "imaging/GifPicture.h"
#include "pages/PageFile.h"

namespace {
using namespace hue;

TSurface32 GreyRamp() {
  TSurface32 s(1024, 64);
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      s.SetPixel(x, y, static_cast<TColor>(0x010101u * (x * 256 / s.Width())));
  return s;
}

TSurface32 Photo() {
  TSurface32 s(800, 600);
  std::uint32_t seed = 12345;
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      seed = seed * 1664525u + 1013904223u;
      const int noise = static_cast<int>(seed >> 28) - 8;
      const double wave = 60 * std::sin(x * 0.02) * std::cos(y * 0.026);
      const double sky = y < 250 ? 1.0 : 0.4;
      const int r = std::clamp(static_cast<int>(x * 180 / 800 * sky + wave) + noise, 0, 255);
      const int g = std::clamp(static_cast<int>(y * 200 / 600 - wave + 40) + noise, 0, 255);
      const int b = std::clamp(static_cast<int>(200 * sky + wave) + noise, 0, 255);
      s.SetPixel(x, y, static_cast<TColor>(r | (g << 8) | (b << 16)));
    }
  return s;
}

// A shipped sample page, every area filled with a paint and shaded from top to bottom as a child
// does with the brush and the mixer.
TSurface32 ColoredPage() {
  TWBGraphic page;
  page.LoadFromFile(std::string(HUE_PROGRAM_DIR) + "/catalog/cat.wbx");
  TSurface32 s = GifToSurface32(page.Picture(), 0xFFFFFF);
  const TColor paints[] = {0x3050E0, 0x40C060, 0xE07030, 0x30D0F0, 0xA040B0, 0x2F2F2F, 0x80E0E0};
  int n = 0;
  for (int y = 0; y < s.Height(); y += 7)
    for (int x = 0; x < s.Width(); x += 7)
      if (s.Pixel(x, y) == 0xFFFFFF) {
        const TColor base = paints[n++ % std::size(paints)];
        FillRegion(s, {x, y}, ColorToPixel(base), TMixOp::Copy);
      }
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x) {
      const TColor c = s.Pixel(x, y);
      if (c == 0) continue;
      const double shade = 0.75 + 0.25 * y / s.Height();
      TColor out = 0;
      for (int ch = 0; ch < 3; ++ch)
        out |= static_cast<TColor>(std::min(255.0, ((c >> (8 * ch)) & 0xFF) * shade)) << (8 * ch);
      s.SetPixel(x, y, out);
    }
  return s;
}

void Reduce(benchmark::State& state, const TSurface32& picture, bool ours) {
  TGifPicture g;
  for (auto _ : state) {
    g = ours ? QuantizeMedianCut(picture)
             : GifFromSurface32(picture, TGifColorReduction::gcrWebPalette);
    benchmark::DoNotOptimize(g.Indices.data());
  }
  state.counters["PSNR_dB"] = std::min(99.0, PicturePsnr(picture, GifToSurface32(g)));
}

const TSurface32& Ramp() {
  static const TSurface32 s = GreyRamp();
  return s;
}
const TSurface32& PhotoPicture() {
  static const TSurface32 s = Photo();
  return s;
}
const TSurface32& Page() {
  static const TSurface32 s = ColoredPage();
  return s;
}

void BM_GreyRamp_Ours(benchmark::State& s) {
  Reduce(s, Ramp(), true);
}
void BM_GreyRamp_WebPalette(benchmark::State& s) {
  Reduce(s, Ramp(), false);
}
void BM_Photo_Ours(benchmark::State& s) {
  Reduce(s, PhotoPicture(), true);
}
void BM_Photo_WebPalette(benchmark::State& s) {
  Reduce(s, PhotoPicture(), false);
}
void BM_ColoredPage_Ours(benchmark::State& s) {
  Reduce(s, Page(), true);
}
void BM_ColoredPage_WebPalette(benchmark::State& s) {
  Reduce(s, Page(), false);
}

BENCHMARK(BM_GreyRamp_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GreyRamp_WebPalette)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Photo_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Photo_WebPalette)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColoredPage_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColoredPage_WebPalette)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
