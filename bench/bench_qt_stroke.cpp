// Stroke movements, repaints and undo steps of the canvas, against Qt and memcpy baselines.
//
// - One StrokeTo movement (segment, disc, outline re-applied in the changed rectangle) at brush
//   sizes 2, 12 and 30, against QPainter drawing the same aliased round-capped line and disc on a
//   QImage of the same size.
// - Repainting a 1280 x 720 visible area at scale 8: the 1800 x 1800 page against the 700 x 500
//   page (the time must not depend on the page size).
// - PushHistory + Undo on the 1800 x 1800 page against copying the same bytes with memcpy; the
//   memory ten history steps hold is reported as a counter.
//
// Run: bench_qt_stroke --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <cstring>
#include <vector>

#include "imaging/Painter.h"
#include "ui/PainterWidget.h"

namespace hue {
namespace {

constexpr int kPageW = 700, kPageH = 500;
// The movement goes back and forth between two points 45 pixels apart.
constexpr TPoint kFrom{300, 200}, kTo{340, 220};

TSurface32 WhitePage(int w, int h) {
  TSurface32 s(w, h);
  s.Fill(0xFFFFFF);
  s.FillRect({0, h / 2, w, h / 2 + 1}, 0);  // one line through the middle
  return s;
}

void BM_Stroke_Ours(benchmark::State& state) {
  TPainter painter;
  painter.MaxHistory = 0;
  painter.LoadBitmap(WhitePage(kPageW, kPageH), true);
  painter.SetPaintMode(pmBrush);
  painter.SetPaintColor(0x0000FF);
  painter.SetBrushSize(static_cast<int>(state.range(0)));
  painter.BeginStroke(kFrom);
  int i = 0;
  for (auto _ : state)
    painter.StrokeTo((i++ & 1) ? kFrom : kTo);
  painter.EndStroke();
}

void BM_Stroke_QPainter(benchmark::State& state) {
  QImage image(kPageW, kPageH, QImage::Format_RGB32);
  image.fill(Qt::white);
  const int size = static_cast<int>(state.range(0)), r = size / 2;
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  QPen pen(QColor(255, 0, 0), size, Qt::SolidLine, Qt::RoundCap);
  p.setPen(pen);
  const QBrush brush(QColor(255, 0, 0));
  int i = 0;
  QPoint last(kFrom.X, kFrom.Y);
  for (auto _ : state) {
    const TPoint t = (i++ & 1) ? kFrom : kTo;
    const QPoint to(t.X, t.Y);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawLine(last, to);
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawEllipse(QRect(to.x() - r, to.y() - r, 2 * r + 1, 2 * r + 1));
    last = to;
  }
}

BENCHMARK(BM_Stroke_Ours)->Arg(2)->Arg(12)->Arg(30);
BENCHMARK(BM_Stroke_QPainter)->Arg(2)->Arg(12)->Arg(30);

// Renders a 1280 x 720 visible area of a canvas at scale 8, as a scrolled view exposes it.
void Repaint(benchmark::State& state, int w, int h) {
  TPainterWidget widget;
  widget.Painter().SetAutoSize(true);
  widget.Painter().LoadBitmap(WhitePage(w, h), true);
  widget.Painter().SetScale(8);
  QImage target(1280, 720, QImage::Format_RGB32);
  const QRegion visible(1600, 1600, 1280, 720);
  for (auto _ : state) {
    widget.render(&target, QPoint(), visible, QWidget::RenderFlags());
    benchmark::ClobberMemory();
  }
}

void BM_Repaint_Ours(benchmark::State& state) {
  Repaint(state, 1800, 1800);
}
void BM_Repaint_SmallPage(benchmark::State& state) {
  Repaint(state, kPageW, kPageH);
}
BENCHMARK(BM_Repaint_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Repaint_SmallPage)->Unit(benchmark::kMicrosecond);

std::int64_t StepBytes(const TPainter& p) {
  return static_cast<std::int64_t>(p.PaintLayer().Width()) * p.PaintLayer().Height() * 4 +
         static_cast<std::int64_t>(p.OutlineLayer().WordsPerRow()) * p.OutlineLayer().Height() * 8;
}

void BM_PushUndo_Ours(benchmark::State& state) {
  TPainter painter;
  painter.LoadBitmap(WhitePage(1800, 1800), true);
  for (int i = 0; i < 9; ++i)
    painter.PushHistory();  // a full history, as after a while
  for (auto _ : state) {
    painter.PushHistory();
    painter.Undo();
  }
  state.counters["ten_steps_MB"] = 10.0 * StepBytes(painter) / (1 << 20);
}

// Copying both layers once: the floor of any full-copy snapshot.
void BM_PushUndo_Memcpy(benchmark::State& state) {
  TPainter painter;
  painter.LoadBitmap(WhitePage(1800, 1800), true);
  std::vector<char> src(StepBytes(painter), 1), dst(StepBytes(painter));
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), src.size());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PushUndo_Ours)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PushUndo_Memcpy)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hue

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
