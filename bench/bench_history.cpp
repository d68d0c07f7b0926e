// The undo history on a 1800 x 1800 page, against whole copies of the layers (what a history
// of snapshots holds).
//
// - UndoMemory: ten fills of large areas and ten small brush strokes, interleaved, with the
//   default limit of ten steps; the counters report the bytes the history holds
//   ("history_MB") and what ten whole copies of both layers take ("copies_MB"). The _Ours and
//   _FullCopies runs time the same edits with either kind of history.
// - SmallStrokeStep: one short stroke of brush size 12 as its own undo step (push, a few
//   movements), with our history against a whole copy of both layers per step.
//
// Run: bench_history --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <deque>

#include "imaging/Painter.h"

namespace hue {
namespace {

constexpr int kSide = 1800;

// Four large areas (a cross of thick lines), each with a few rings to colour around.
TSurface32 QuarterPage() {
  TSurface32 s(kSide, kSide);
  s.Fill(0xFFFFFF);
  s.FillRect({kSide / 2 - 2, 0, kSide / 2 + 2, kSide}, 0);
  s.FillRect({0, kSide / 2 - 2, kSide, kSide / 2 + 2}, 0);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const int dx = x % (kSide / 2) - kSide / 4, dy = y % (kSide / 2) - kSide / 4;
      const int d = dx * dx + dy * dy;
      if (d >= 150 * 150 && d < 153 * 153) s.SetPixel(x, y, 0);
    }
  return s;
}

const TSurface32& Page() {
  static const TSurface32 page = QuarterPage();
  return page;
}

struct TLayerCopy {
  TSurface32 Paint;
  TSurface1 Outline;
};

// The bytes of one whole copy of both layers.
std::size_t CopyBytes(const TPainter& p) {
  return static_cast<std::size_t>(p.PaintLayer().Width()) * p.PaintLayer().Height() * 4 +
         static_cast<std::size_t>(p.OutlineLayer().WordsPerRow()) * p.OutlineLayer().Height() * 8;
}

// Edit i of the run: even ones fill a quarter (outside its ring), odd ones a short stroke.
void Edit(TPainter& p, int i, std::deque<TLayerCopy>* copies) {
  if (copies) {
    if (copies->size() >= 10) copies->pop_front();
    copies->push_back({p.PaintLayer(), p.OutlineLayer()});
  }
  const int qx = (i / 2 % 2) * kSide / 2, qy = (i / 4 % 2) * kSide / 2;
  if (i % 2 == 0) {
    p.SetPaintMode(pmFill);
    p.SetPaintColor(0x2040F0u + 0x001813u * static_cast<unsigned>(i));
    p.ClickAt({qx + 20, qy + 20});
  } else {
    p.SetPaintMode(pmBrush);
    p.SetBrushSize(12);
    const TPoint from{qx + 400, qy + 200};
    p.BeginStroke(from);
    for (int k = 1; k <= 8; ++k)
      p.StrokeTo({from.X + 10 * k, from.Y + 4 * k});
    p.EndStroke();
  }
}

void RunUndoMemory(benchmark::State& state, bool fullCopies) {
  std::size_t historyBytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    TPainter p;
    p.MaxHistory = fullCopies ? 0 : 10;
    p.AssignPicture(Page(), true);
    std::deque<TLayerCopy> copies;
    state.ResumeTiming();
    for (int i = 0; i < 20; ++i)
      Edit(p, i, fullCopies ? &copies : nullptr);
    historyBytes = fullCopies ? copies.size() * CopyBytes(p) : p.HistoryBytes();
    state.PauseTiming();
    p.ClearHistory();
    copies.clear();
    state.ResumeTiming();
  }
  TPainter sized;
  sized.AssignPicture(Page(), true);
  const double copiesBytes = 10.0 * static_cast<double>(CopyBytes(sized));
  state.counters["history_MB"] = static_cast<double>(historyBytes) / (1 << 20);
  state.counters["copies_MB"] = copiesBytes / (1 << 20);
  state.counters["share_pct"] = 100.0 * static_cast<double>(historyBytes) / copiesBytes;
}

void BM_UndoMemory_Ours(benchmark::State& state) {
  RunUndoMemory(state, false);
}

void BM_UndoMemory_FullCopies(benchmark::State& state) {
  RunUndoMemory(state, true);
}

void RunSmallStrokeStep(benchmark::State& state, bool fullCopies) {
  TPainter p;
  p.AssignPicture(Page(), true);
  p.MaxHistory = fullCopies ? 0 : 10;
  p.SetPaintMode(pmBrush);
  p.SetBrushSize(12);
  std::deque<TLayerCopy> copies;
  int i = 0;
  for (auto _ : state) {
    if (fullCopies) {
      if (copies.size() >= 10) copies.pop_front();
      copies.push_back({p.PaintLayer(), p.OutlineLayer()});
    }
    const TPoint from{200 + 37 * (i % 30), 300 + 23 * (i % 40)};
    p.BeginStroke(from);
    for (int k = 1; k <= 4; ++k)
      p.StrokeTo({from.X + 6 * k, from.Y + 3 * k});
    p.EndStroke();
    ++i;
  }
}

void BM_SmallStrokeStep_Ours(benchmark::State& state) {
  RunSmallStrokeStep(state, false);
}

void BM_SmallStrokeStep_FullCopy(benchmark::State& state) {
  RunSmallStrokeStep(state, true);
}

BENCHMARK(BM_UndoMemory_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UndoMemory_FullCopies)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SmallStrokeStep_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SmallStrokeStep_FullCopy)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hue

BENCHMARK_MAIN();
