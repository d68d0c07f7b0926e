// A realistic coloring run: the recorded garden session of the tests (fills, long brush strokes,
// a masked brush, marker, eraser, darken and lighten) replayed onto its 1800 x 1800 page with
// the undo history the coloring window keeps. Reports the time per pointer event; each
// iteration starts from the same clean page.
#include <benchmark/benchmark.h>

#include <string>

#include "GardenPage.h"
#include "imaging/FileIO.h"
#include "imaging/Painter.h"
#include "imaging/PointerRecording.h"

namespace hue {
namespace {

void BM_RecordedRun_Ours(benchmark::State& state) {
  const auto bytes =
      ReadFileBytes(std::string(HUE_TEST_DATA_DIR) + "/recordings/garden.txt", 1u << 20);
  const auto events = ParsePointerRecording(std::string(bytes.begin(), bytes.end()), "garden");
  const TSurface32 page = testing::GardenPage();
  TPainter painter;
  int pointer = 0;
  for (auto _ : state) {
    state.PauseTiming();
    painter.AssignPicture(page, true);
    painter.ClearHistory();
    state.ResumeTiming();
    pointer = ReplayPointerRecording(painter, events);
    benchmark::DoNotOptimize(painter.PaintLayer().Bits());
  }
  state.counters["pointer_events"] = pointer;
  state.counters["per_event"] =
      benchmark::Counter(static_cast<double>(pointer) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RecordedRun_Ours)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace hue

BENCHMARK_MAIN();
