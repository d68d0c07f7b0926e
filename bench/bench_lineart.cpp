// The line-art conversion of a 4000 x 3000 photo against OpenCV computing the same brightness
// (cv::transform with the 21/72/7 weights) and cv::threshold, and, for the gray modes, the same
// chain plus the saturation and the darkening in cv::Mat arithmetic; also against a memcpy of
// the picture (the floor of anything that reads and writes every pixel once). OpenCV runs on
// one thread, like the conversion. Last, the stretch of the picture size dialog against a copy
// of the picture into fresh memory (the stretch, too, returns a new picture).
//
// Run: bench_lineart --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>

#include "imaging/LineArt.h"
#include "imaging/PictureEdits.h"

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
// The same into the 1-bit picture the parent tools show.
void OursBits(benchmark::State& state, int grayMode) {
  const TSurface32& photo = Photo();
  TSurface1 out(kWidth, kHeight);
  for (auto _ : state) {
    ConvertToLineArt(photo, kThreshold, grayMode, out);
    benchmark::DoNotOptimize(out.Row(0));
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
}
void BM_LineArtGray0_OursBits(benchmark::State& state) {
  OursBits(state, 0);
}
void BM_LineArtGray1_OursBits(benchmark::State& state) {
  OursBits(state, 1);
}
void BM_LineArtGray2_OursBits(benchmark::State& state) {
  OursBits(state, 2);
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

// One preview step the parent sees: the source converted into a new 1-bit picture, for a
// page-sized picture (1000 x 700, the theme's page area) and for the whole photo, in gray mode
// range(0).
void BM_LineArtPreview_Ours(benchmark::State& state) {
  const bool whole = state.range(1) != 0;
  TSurface32 page(whole ? kWidth : 1000, whole ? kHeight : 700);
  for (int y = 0; y < page.Height(); ++y)
    std::memcpy(page.Row(y), Photo().Row(y), std::size_t(page.Width()) * 4);
  for (auto _ : state) {
    TSurface1 out;
    ConvertToLineArt(page, kThreshold, static_cast<int>(state.range(0)), out);
    benchmark::DoNotOptimize(out.Row(0));
  }
}

// The picture size dialog's stretch of the photo to range(0) percent of its size.
void BM_Stretch_Ours(benchmark::State& state) {
  const TWorkPicture photo(Photo());
  const int percent = static_cast<int>(state.range(0));
  const int w = kWidth * percent / 100, h = kHeight * percent / 100;
  for (auto _ : state) {
    const TWorkPicture stretched = StretchPicture(photo, w, h);
    benchmark::DoNotOptimize(stretched.Color().Bits());
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t{w} * h * 4);
}

// A copy of the picture into a new one of the same size.
void BM_Stretch_Memcpy(benchmark::State& state) {
  const TSurface32& photo = Photo();
  for (auto _ : state) {
    TSurface32 copy(kWidth, kHeight);
    std::memcpy(copy.Bits(), photo.Bits(), std::size_t{kWidth} * kHeight * 4);
    benchmark::DoNotOptimize(copy.Bits());
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight * 4);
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
BENCHMARK(BM_LineArtGray0_OursBits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineArtGray1_OursBits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineArtGray2_OursBits)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineArtGray0_Memcpy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineArtPreview_Ours)
    ->ArgsProduct({{0, 2}, {0, 1}})
    ->ArgNames({"gray", "whole"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stretch_Ours)->Arg(90)->Arg(100)->Arg(110)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Stretch_Memcpy)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hue

BENCHMARK_MAIN();
