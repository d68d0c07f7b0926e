// The stay-colored files of one page turn on a large page: leaving the page writes the paint
// file and the outline file, coming back reads the outline and then the paint file. Ours are the
// PNG files the coloring window keeps (written whole, as the background writer does, with the
// page's identity, under the folder's lock); the baseline writes and reads the same layers as
// uncompressed BMP files, the floor of any file round trip, so the ratio is what the compression
// costs.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "imaging/FileIO.h"
#include "imaging/Painter.h"
#include "imaging/PngCodec.h"
#include "pages/StayWriter.h"

namespace hue {
namespace {

namespace fs = std::filesystem;

// A 1800 x 1800 page: rings and strokes as lines, and a handful of areas filled in colour.
void ColoredPage(TPainter& painter) {
  const int w = 1800, h = 1800;
  TSurface32 s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const long dx = x - w / 2, dy = y - h / 3;
      const bool ring = (dx * dx + dy * dy) / 211 % 37 == 0;
      const bool stroke = (x + 2 * y) % 157 < 3 || (3 * x - y + 100000) % 211 < 2;
      s.SetPixel(x, y, ring || stroke ? 0 : 0xFFFFFF);
    }
  painter.AssignPicture(s, true);
  const TColor colors[] = {0x0000FF, 0x00C000, 0xFF8000, 0x00FFFF, 0x8000FF, 0x4080C0};
  for (int i = 0; i < 40; ++i) {
    painter.SetPaintColor(colors[i % 6]);
    painter.FillAt({(i * 397) % w, (i * 613) % h});
  }
  // A line drawn with the marker, so the outline file is written too.
  for (int x = 100; x < 1700; ++x)
    painter.OutlineSurface().SetWhite(x, 900, false);
  painter.ReapplyOutline();
}

fs::path BenchFolder() {
  return fs::temp_directory_path() / ("hue-bench-stay-" + std::to_string(::getpid()));
}

void BM_StayColoredTurn_Ours(benchmark::State& state) {
  const fs::path dir = BenchFolder();
  TPainter painter;
  ColoredPage(painter);
  const TStayFiles files = StayColoredFiles(dir, "dog.wbx");
  const TStayJob job{"dog.wbx", files, painter.PaintLayer(), painter.OutlineLayer(),
                     "1234 00000000000000ab"};
  for (auto _ : state) {
    WriteStayJob(job);
    if (auto lines = DecodePngMono(ReadFileBytes(files.Outline, kMaxPictureFileBytes), "outline"))
      painter.LoadBitmap(*lines, true);
    painter.LoadBitmap(DecodePng(ReadFileBytes(files.Paint, kMaxPictureFileBytes), "paint").Pixels,
                       false);
  }
  state.SetLabel(std::to_string(fs::file_size(files.Paint) + fs::file_size(files.Outline)) +
                 " bytes");
  fs::remove_all(dir);
}

void BM_StayColoredTurn_Bmp(benchmark::State& state) {
  const fs::path dir = BenchFolder();
  fs::create_directories(dir);
  const fs::path paint = dir / "dog.bmp", outline = dir / "dog.Mask.bmp";
  TPainter painter;
  ColoredPage(painter);
  for (auto _ : state) {
    painter.SaveToFile(paint, false);
    painter.SaveToFile(outline, true);
    painter.LoadFromFile(outline, true);
    painter.LoadFromFile(paint, false);
  }
  state.SetLabel(std::to_string(fs::file_size(paint) + fs::file_size(outline)) + " bytes");
  fs::remove_all(dir);
}

BENCHMARK(BM_StayColoredTurn_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StayColoredTurn_Bmp)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hue

BENCHMARK_MAIN();
