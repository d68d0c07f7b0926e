// The line-art conversion of a 4000 x 3000 photo against OpenCV computing the same brightness
// (cv::transform with the 21/72/7 weights) and cv::threshold, and, for the gray modes, the same
// chain plus the saturation and the darkening in cv::Mat arithmetic; also against a memcpy of
// the picture (the floor of anything that reads and writes every pixel once). OpenCV runs on
// one thread, like the conversion.
//
// Run: bench_lineart --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>

#include "imaging/LineArt.h"

#ifdef HUE_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace hue {
namespace {

constexpr int kWidth = 4000, kHeight = 3000, kThreshold = 40;

// A photo-like picture: smooth colour waves, grays and a little noise.
const TSurface32& Photo() {
  static const TSurface32 photo = [] {
    TSurface32 s(kWidth, kHeight);
    std::uint32_t seed = 99;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        seed = seed * 1664525u + 1013904223u;
        const int noise = static_cast<int>(seed >> 27) - 16;
        const double wave = 90 * std::sin(x * 0.004) * std::cos(y * 0.005);
        const int r = std::clamp(int(128 + wave) + noise, 0, 255);
        const int g = std::clamp(int(x * 255 / kWidth) + noise, 0, 255);
        const int b = std::clamp(int(y * 255 / kHeight - wave / 2) + noise, 0, 255);
        s.Row(y)[x] = (std::uint32_t(r) << 16) | (std::uint32_t(g) << 8) | std::uint32_t(b);
      }
    return s;
  }();
  return photo;
}

void Ours(benchmark::State& state, int grayMode) {
  const TSurface32& photo = Photo();
  TSurface32 out(kWidth, kHeight);
  for (auto _ : state) {
    ConvertToLineArt(photo, kThreshold, grayMode, out);
    benchmark::DoNotOptimize(out.Bits());
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
void BM_LineArtGray0_Ours(benchmark::State& state) {
  Ours(state, 0);
}
void BM_LineArtGray1_Ours(benchmark::State& state) {
  Ours(state, 1);
}
void BM_LineArtGray2_Ours(benchmark::State& state) {
  Ours(state, 2);
}

// The floor: copying the picture once.
void BM_LineArtGray0_Memcpy(benchmark::State& state) {
  const TSurface32& photo = Photo();
  TSurface32 out(kWidth, kHeight);
  for (auto _ : state) {
    std::memcpy(out.Bits(), photo.Bits(), std::size_t{kWidth} * kHeight * 4);
    benchmark::DoNotOptimize(out.Bits());
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}

// One preview step the parent sees: a page-sized picture (the theme's page area) converted.
void BM_LineArtPreview_Ours(benchmark::State& state) {
  TSurface32 page(1000, 700);
  for (int y = 0; y < page.Height(); ++y)
    std::memcpy(page.Row(y), Photo().Row(y), 1000 * 4);
  TSurface32 out;
  for (auto _ : state) {
    ConvertToLineArt(page, kThreshold, static_cast<int>(state.range(0)), out);
    benchmark::DoNotOptimize(out.Bits());
  }
}

#ifdef HUE_HAVE_OPENCV
cv::Mat PhotoMat() {
  const TSurface32& p = Photo();
  return cv::Mat(kHeight, kWidth, CV_8UC4, const_cast<std::uint32_t*>(p.Bits()));
}

// Lum = (21 R + 72 G + 7 B + 128) / 255 as an 8-bit picture (bytes are B, G, R, unused).
void Brightness(const cv::Mat& bgrx, cv::Mat& lum) {
  const cv::Matx<float, 1, 5> weights(7.f / 255, 72.f / 255, 21.f / 255, 0.f, 128.f / 255 - 0.5f);
  cv::transform(bgrx, lum, weights);
}

void BM_LineArtGray0_OpenCV(benchmark::State& state) {
  cv::setNumThreads(1);
  const cv::Mat photo = PhotoMat();
  cv::Mat lum, out;
  for (auto _ : state) {
    Brightness(photo, lum);
    cv::threshold(lum, out, kThreshold - 0.5, 255, cv::THRESH_BINARY);
    benchmark::DoNotOptimize(out.data);
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}

// Brightness and saturation in fractions, the darkening l := l (s + l - s l) grayMode times.
void OpenCVDarkened(benchmark::State& state, int grayMode) {
  cv::setNumThreads(1);
  const cv::Mat photo = PhotoMat();
  cv::Mat lum8, lum, ch[4], mx, mn, sum, diff, low, high, sat, mask, t, out;
  for (auto _ : state) {
    Brightness(photo, lum8);
    lum8.convertTo(lum, CV_32F, 1.0 / 100);
    cv::split(photo, ch);
    cv::max(ch[0], ch[1], mx);
    cv::max(mx, ch[2], mx);
    cv::min(ch[0], ch[1], mn);
    cv::min(mn, ch[2], mn);
    cv::add(mx, mn, sum, cv::noArray(), CV_32F);
    cv::subtract(mx, mn, diff, cv::noArray(), CV_32F);
    cv::divide(diff, sum, low);  // (max - min) / (max + min)
    cv::subtract(510.0, sum, t);
    cv::divide(diff, t, high);                  // (max - min) / (510 - max - min)
    cv::compare(sum, 257.5, mask, cv::CMP_GT);  // HLS lightness above one half
    low.copyTo(sat);
    high.copyTo(sat, mask);
    for (int step = 0; step < grayMode; ++step) {
      cv::multiply(sat, lum, t);
      cv::add(sat, lum, diff);
      cv::subtract(diff, t, diff);
      cv::multiply(lum, diff, lum);
    }
    cv::threshold(lum, out, (kThreshold - 0.5) / 100, 1.0, cv::THRESH_BINARY);
    benchmark::DoNotOptimize(out.data);
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
void BM_LineArtGray1_OpenCV(benchmark::State& state) {
  OpenCVDarkened(state, 1);
}
void BM_LineArtGray2_OpenCV(benchmark::State& state) {
  OpenCVDarkened(state, 2);
}
BENCHMARK(BM_LineArtGray0_OpenCV)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineArtGray1_OpenCV)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineArtGray2_OpenCV)->Unit(benchmark::kMillisecond);
#endif

BENCHMARK(BM_LineArtGray0_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineArtGray1_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineArtGray2_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineArtGray0_Memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineArtPreview_Ours)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hue

BENCHMARK_MAIN();
