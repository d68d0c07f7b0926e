// The gap check of an 1800 x 1800 page next to one fill of the same page (the fill is what a
// child does with every click; the check runs on every save in the parent tools).
//
// The page is made here: a frame and a grid of 12 x 12 rings with lines 3 pixels thick, every
// seventh ring cut open by 2 pixels.
//
// Run: bench_gapcheck --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <cmath>

#include "imaging/FloodFill.h"
#include "imaging/GapCheck.h"

namespace hue {
namespace {

constexpr int kSide = 1800;

const TSurface1& Page() {
  static const TSurface1 page = [] {
    TSurface1 s(kSide, kSide);
    s.FillRect({0, 0, kSide, 3}, false);
    s.FillRect({0, kSide - 3, kSide, kSide}, false);
    s.FillRect({0, 0, 3, kSide}, false);
    s.FillRect({kSide - 3, 0, kSide, kSide}, false);
    const int cell = kSide / 12;
    for (int gy = 0; gy < 12; ++gy)
      for (int gx = 0; gx < 12; ++gx) {
        const int cx = gx * cell + cell / 2, cy = gy * cell + cell / 2, r = cell / 2 - 10;
        const bool cut = (gy * 12 + gx) % 7 == 0;
        for (int y = cy - r; y <= cy + r; ++y)
          for (int x = cx - r; x <= cx + r; ++x) {
            const double d = std::hypot(x - cx, y - cy);
            if (d < r - 3 || d >= r) continue;
            if (cut && y < cy && x >= cx && x < cx + 2) continue;
            s.SetWhite(x, y, false);
          }
      }
    return s;
  }();
  return page;
}

void BM_GapCheck_Ours(benchmark::State& state) {
  const TSurface1& page = Page();
  std::size_t found = 0;
  for (auto _ : state) {
    const std::vector<TGap> gaps = FindGaps(page, kDefaultGapSize);
    found = gaps.size();
    benchmark::DoNotOptimize(gaps.data());
  }
  state.counters["gaps"] = static_cast<double>(found);
}

// One fill of the page's largest area (the paper around the rings) on the full-colour layer.
void BM_GapCheck_Fill(benchmark::State& state) {
  TSurface32 picture(kSide, kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      picture.Row(y)[x] = Page().IsWhite(x, y) ? 0xFFFFFFu : 0u;
  std::uint32_t colour = 0x00FF00;
  for (auto _ : state) {
    colour ^= 0x0000FF;  // fill the same area in the other of two colours
    benchmark::DoNotOptimize(FillRegion(picture, {5, 5}, colour, TMixOp::Copy));
  }
}

BENCHMARK(BM_GapCheck_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GapCheck_Fill)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hue

BENCHMARK_MAIN();
