// Start-up time of Hueland with the start screen off, until the coloring window has painted its
// first page, against a minimal Qt window showing one label (the floor of any Qt program).
//
// Run under an X server (xvfb-run). Each iteration starts the program, waits for the line
// "first-paint" on its standard output and kills it; the time measured is start to that line.
// Hueland runs from a copy of the program folder whose settings turn the start screen off and
// whose user folders are temporary, so the run touches nothing of the user's.
#include "StartupTiming.h"

namespace {

using namespace hue::bench;

TProgramCopy& Copy() {
  static TProgramCopy copy(HUE_HUELAND_EXE, "hue-startup-");
  return copy;
}

void BM_Startup_Ours(benchmark::State& state) {
  RunStartup(state, Copy().exe, Copy().root / "home");
}

void BM_Startup_QtFloor(benchmark::State& state) {
  RunStartup(state, HUE_FLOOR_EXE, Copy().root / "home");
}

}  // namespace

BENCHMARK(BM_Startup_Ours)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->ComputeStatistics("min", Min);
BENCHMARK(BM_Startup_QtFloor)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->ComputeStatistics("min", Min);

BENCHMARK_MAIN();
