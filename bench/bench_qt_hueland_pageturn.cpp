// One page turn of the coloring window on a 1800 x 1800 page that stays colored: leaving the page
// hands copies of its paint and outline layers to the background writer (which encodes and
// writes them while the child looks at the next page), the next page file is read and shown, and
// its own stay-colored files are read back (outline first). The window is the real one, with the
// shipped theme, on Qt's offscreen platform. Between turns (not timed) the page is colored while
// the writer works on the previous turn's files, as it does while a child colors.
//
// The baseline does the same file work with Qt's own image I/O (PNG, the format Qt writes best):
// write the two layers, read the next page's picture, read the two layers back. The ratio says
// what our page and PNG handling costs against Qt's codecs; the goal is a turn under 100 ms and
// at most 0.4 x the baseline.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "hueland/PaintWindow.h"
#include "imaging/ErrorReport.h"
#include "imaging/Painter.h"
#include "pages/PageFile.h"
#include "pages/ScreenMode.h"
#include "pages/SettingsStore.h"
#include "pages/ThemeConfig.h"
#include "ui/PainterWidget.h"

namespace hue {
namespace {

namespace fs = std::filesystem;
constexpr int kSide = 1800;

// Rings and diagonal strokes: a busy line drawing with many closed areas.
TSurface32 LineDrawing(int seed) {
  TSurface32 s(kSide, kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const long dx = x - kSide / 2, dy = y - kSide / 3;
      const bool ring = (dx * dx + dy * dy) / (211 + seed) % 37 == 0;
      const bool stroke = (x + 2 * y) % 157 < 3 || (3 * x - y + 100000) % 211 < 2;
      s.SetPixel(x, y, ring || stroke ? 0 : 0xFFFFFF);
    }
  return s;
}

void WriteText(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// A program folder with the shipped theme and palettes, two large pages and settings that keep
// pages colored.
class TBenchFolder {
 public:
  TBenchFolder() {
    const fs::path root = dir_.path().toStdString(), shipped = HUE_PROGRAM_DIR;
    for (const char* d : {"themes", "palettes"})
      fs::create_directory_symlink(shipped / d, root / d);
    for (const char* f : {"Hueland.ini", "Hueland_en.ini"})
      fs::copy_file(shipped / f, root / f);
    std::string settings;
    {
      std::ifstream in(shipped / "settings.ini", std::ios::binary);
      settings.assign(std::istreambuf_iterator<char>(in), {});
    }
    for (auto [from, to] :
         {std::pair{"ShowSplash=1", "ShowSplash=0"},
          {"HideTaskbar=1", "HideTaskbar=0"},
          {"StayColored=0", "StayColored=2"},
          {"StayColored=1", "StayColored=2"},
          {"Save=[MyPicturesFolder]/Hueland/saved/", "Save=[ProgramFolder]/saved/"}})
      if (auto at = settings.find(from); at != std::string::npos)
        settings.replace(at, std::string(from).size(), to);
    WriteText(root / "settings.ini", settings);
    fs::create_directory(root / "catalog");
    for (int i = 0; i < 2; ++i) {
      TWBGraphic page;
      page.AssignPicture(LineDrawing(i));
      page.SetTitle("Big page " + std::to_string(i + 1));
      page.SaveToFile((root / "catalog" / ("big" + std::to_string(i) + ".wbx")).string());
    }
    WriteText(root / "catalog.ini", "[Catalog]\r\nbig0.wbx=\r\nbig1.wbx=\r\n");
    qputenv("HOME", dir_.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toUtf8());
    // The 1366 x 768 variant of the theme, whatever the offscreen screen measures.
    const auto screen = SetScreenModeHook([] { return TScreenMode{1366, 768, 24, 60}; });
    CreateIniSet((root / "Hueland").string());
    SetScreenModeHook(screen);
  }
  fs::path Root() const { return dir_.path().toStdString(); }

 private:
  QTemporaryDir dir_;
};

// Colours a few areas with the fill tool and draws one marker line, as a child would, so both
// stay-colored files are written when the page is left.
void ColorPage(TfrmPaint& w) {
  TPainter& p = w.Painter();
  p.SetPaintMode(pmFill);
  for (int i = 0; i < 12; ++i) {
    p.SetPaintColor(0x0000FF + 0x1500 * i);
    const int x = (i * 397) % kSide, y = (i * 613) % kSide;
    p.MouseDown(TMouseButton::Left, x, y);
    p.MouseUp(TMouseButton::Left, x, y);
  }
  p.SetPaintMode(pmMarker);
  p.MouseDown(TMouseButton::Left, 100, 900);
  p.MouseMove(1700, 900);
  p.MouseUp(TMouseButton::Left, 1700, 900);
}

// One folder for the whole run: the settings store keeps the program folder it was opened for.
TBenchFolder& Folder() {
  static TBenchFolder folder;
  return folder;
}

void BM_PageTurn_Ours(benchmark::State& state) {
  TBenchFolder& folder = Folder();
  TfrmPaint w(nullptr);
  w.show();
  while (!w.Ready())
    QApplication::processEvents();
  for (auto _ : state) {
    state.PauseTiming();
    ColorPage(w);
    state.ResumeTiming();
    w.MovePage(+1);
    QApplication::processEvents();  // the new page is laid out and painted
  }
  // The stay-colored files live in the user's state folder, under the bench's own home.
  std::uintmax_t kept = 0;
  for (const auto& e : fs::recursive_directory_iterator(folder.Root()))
    if (e.is_regular_file() && e.path().filename().string().rfind("big0", 0) == 0 &&
        e.path().parent_path().filename() != "catalog")
      kept += e.file_size();
  if (kept == 0) state.SkipWithError("leaving the page kept no stay-colored file");
  state.SetLabel(std::to_string(kept) + " bytes of stay-colored files");
}

void BM_PageTurn_QtImageIO(benchmark::State& state) {
  QTemporaryDir dir;
  const QString paint = dir.filePath("big.png"), outline = dir.filePath("big.Mask.png"),
                page = dir.filePath("page.png");
  const TSurface32 drawing = LineDrawing(0);
  QImage layer(reinterpret_cast<const uchar*>(drawing.Row(0)), kSide, kSide, QImage::Format_RGB32);
  layer = layer.copy();
  layer.save(page);
  const QImage mono = layer.convertToFormat(QImage::Format_Mono);
  for (auto _ : state) {
    layer.save(paint);
    mono.save(outline);
    QImage next(page), back(outline), colored(paint);
    benchmark::DoNotOptimize(next.bits());
    benchmark::DoNotOptimize(back.bits());
    benchmark::DoNotOptimize(colored.bits());
  }
}

BENCHMARK(BM_PageTurn_Ours)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PageTurn_QtImageIO)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace hue

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // A box cannot be answered here: what it would say goes to the log and the run stops.
  hue::SetShowErrorHook(
      [](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); });
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
