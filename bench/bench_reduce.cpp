// Reducing a 4000 x 3000 full-colour picture to a 120 x 90 thumbnail: ReduceBuffer against
// OpenCV's area resize of the same pixels, and the floor of reading every source pixel once.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "imaging/Surface.h"
#if __has_include("imaging/PixelBuffers.h")
#include "imaging/PixelBuffers.h"
#define HUE_BENCH_REDUCEBUFFER 1
#endif
#ifdef HUE_HAVE_OPENCV
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>
#endif

namespace {
constexpr int kSrcWidth = 4000, kSrcHeight = 3000, kDstWidth = 120, kDstHeight = 90;

// Source pixels with no regularity a filter could exploit.
const hue::TSurface32& Source() {
  static const hue::TSurface32 s = [] {
    hue::TSurface32 p(kSrcWidth, kSrcHeight);
    std::uint32_t seed = 987654321u;
    for (int y = 0; y < kSrcHeight; ++y)
      for (int x = 0; x < kSrcWidth; ++x) {
        seed = seed * 1664525u + 1013904223u;
        p.Row(y)[x] = seed >> 8;
      }
    return p;
  }();
  return s;
}

#ifdef HUE_BENCH_REDUCEBUFFER
void BM_Reduce_Ours(benchmark::State& state) {
  hue::TGfxBuffer src;
  src.Bitmap = std::make_unique<hue::TSurface32>(Source());
  src.Width = kSrcWidth;
  src.Height = kSrcHeight;
  hue::TGfxBuffer dst = hue::CreateBuffer(kDstWidth, kDstHeight, false);
  for (auto _ : state) {
    hue::ReduceBuffer(src, dst);
    benchmark::DoNotOptimize(dst.Bitmap->Bits());
  }
  state.SetItemsProcessed(state.iterations() * kSrcWidth * kSrcHeight);
}
BENCHMARK(BM_Reduce_Ours)->Unit(benchmark::kMillisecond);
#endif

#ifdef HUE_HAVE_OPENCV
// The same memory seen as 4-channel bytes; OpenCV on one thread, like ours.
void BM_Reduce_OpenCV(benchmark::State& state) {
  cv::setNumThreads(1);
  const cv::Mat src(kSrcHeight, kSrcWidth, CV_8UC4, const_cast<std::uint32_t*>(Source().Bits()));
  cv::Mat dst(kDstHeight, kDstWidth, CV_8UC4);
  for (auto _ : state) {
    cv::resize(src, dst, cv::Size(kDstWidth, kDstHeight), 0, 0, cv::INTER_AREA);
    benchmark::DoNotOptimize(dst.data);
  }
  state.SetItemsProcessed(state.iterations() * kSrcWidth * kSrcHeight);
}
BENCHMARK(BM_Reduce_OpenCV)->Unit(benchmark::kMillisecond);
#endif

// Reads every source pixel once and folds it into a checksum: no filter can be faster.
void BM_Reduce_ReadFloor(benchmark::State& state) {
  const hue::TSurface32& s = Source();
  for (auto _ : state) {
    std::uint64_t sum = 0;
    for (int y = 0; y < s.Height(); ++y) {
      const std::uint32_t* row = s.Row(y);
      for (int x = 0; x < s.Width(); ++x)
        sum += row[x];
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * kSrcWidth * kSrcHeight);
}
BENCHMARK(BM_Reduce_ReadFloor)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
