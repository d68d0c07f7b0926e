// The parent tools' main window on a 1800 x 1800 page, on Qt's offscreen platform:
// - Open: the page file read until the image view shows the picture, against giflib decoding the
//   same GIF picture from memory.
// - Save: leaving editing, the line-art test, the 1-bit GIF, the scrambled page file and its
//   atomic write, against giflib encoding the same 1-bit picture into memory, and (a second
//   baseline) giflib's encoding written to a file through the same atomic write.
// - Entering and leaving editing, each against a plain copy of the canvas's two layers.
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <QApplication>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "huekeeper/DialogSeam.h"
#include "huekeeper/ParentWindow.h"
#include "huekeeper/ScriptedDialogs.h"
#include "imaging/FileIO.h"
#include "imaging/GifCodec.h"
#include "imaging/Painter.h"
#include "pages/SettingsStore.h"
#include "pages/ThemeConfig.h"

namespace fs = std::filesystem;
using namespace hue;

namespace {

constexpr int kSide = 1800;

// A line drawing of kSide x kSide: a grid of circles' worth of lines (rings every 60 pixels).
TSurface1 Drawing() {
  TSurface1 s(kSide, kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const int dx = x % 120 - 60, dy = y % 120 - 60;
      const int r2 = dx * dx + dy * dy;
      if ((r2 > 40 * 40 && r2 < 42 * 42) || x % 300 == 0 || y % 300 == 0) s.SetWhite(x, y, false);
    }
  return s;
}

// A program folder in the temporary folder with a catalog folder holding the page.
struct TBenchFolder {
  fs::path root = fs::temp_directory_path() / ("hue-keeper-bench-" + std::to_string(::getpid()));
  fs::path page = root / "catalog" / "big.wbx";
  std::vector<std::uint8_t> gif;  // the page's picture as a GIF file
  TSurface1 drawing = Drawing();

  TBenchFolder() {
    fs::remove_all(root);
    fs::create_directories(root / "catalog");
    std::ofstream(root / "Huekeeper.ini") << "[System]\r\nApp=settings.ini\r\nLang=en\r\n";
    std::ofstream(root / "settings.ini")
        << "[Path]\r\nCatalog=" << (root / "catalog").string() << "/\r\n";
    CreateIniSet((root / "Huekeeper").string());
    TWBGraphic g;
    g.AssignPicture(drawing);
    g.SetTitle("Big");
    g.SaveToFile(page.string());
    gif = EncodeGif(g.Picture());
    TScriptedDialogs::Install();
  }
  ~TBenchFolder() {
    SetDialogs(nullptr);
    FreeWBIni();
    FreeIniSet();
    fs::remove_all(root);
  }
};

TBenchFolder& Folder() {
  static TBenchFolder folder;
  return folder;
}

void BM_OpenPage_Ours(benchmark::State& state) {
  TfrmParent w;
  w.resize(1366, 768);
  for (auto _ : state) {
    w.OpenPage(Folder().page.string());
    benchmark::DoNotOptimize(w.Picture().Width());
  }
}

int ReadMemory(GifFileType* gif, GifByteType* out, int n) {
  auto* cursor = static_cast<std::pair<const std::uint8_t*, size_t>*>(gif->UserData);
  const int take = static_cast<int>(std::min<size_t>(static_cast<size_t>(n), cursor->second));
  std::memcpy(out, cursor->first, static_cast<size_t>(take));
  cursor->first += take;
  cursor->second -= static_cast<size_t>(take);
  return take;
}

void BM_OpenPage_Giflib(benchmark::State& state) {
  const std::vector<std::uint8_t>& bytes = Folder().gif;
  for (auto _ : state) {
    std::pair<const std::uint8_t*, size_t> cursor{bytes.data(), bytes.size()};
    int error = 0;
    GifFileType* gif = DGifOpen(&cursor, ReadMemory, &error);
    if (!gif || DGifSlurp(gif) != GIF_OK) state.SkipWithError("giflib could not decode");
    benchmark::DoNotOptimize(gif->SavedImages[0].RasterBits[0]);
    DGifCloseFile(gif, &error);
  }
}

void BM_SavePage_Ours(benchmark::State& state) {
  TfrmParent w;
  w.OpenPage(Folder().page.string());
  for (auto _ : state) {
    state.PauseTiming();
    w.SetEditing(true);
    w.SetModified(true);
    state.ResumeTiming();
    if (!w.SavePage()) state.SkipWithError("the save did not happen");
  }
}

int WriteMemory(GifFileType* gif, const GifByteType* in, int n) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  out->insert(out->end(), in, in + n);
  return n;
}

// giflib's encoding of the 1-bit picture into memory.
void GiflibEncode(const TGifPicture& picture, std::vector<std::uint8_t>& out) {
  out.clear();
  int error = 0;
  GifFileType* gif = EGifOpen(&out, WriteMemory, &error);
  GifColorType colors[2] = {{0, 0, 0}, {255, 255, 255}};
  ColorMapObject* map = GifMakeMapObject(2, colors);
  EGifPutScreenDesc(gif, kSide, kSide, 1, 0, map);
  EGifPutImageDesc(gif, 0, 0, kSide, kSide, false, nullptr);
  for (int y = 0; y < kSide; ++y)
    EGifPutLine(gif, const_cast<GifPixelType*>(&picture.Indices[static_cast<size_t>(y) * kSide]),
                kSide);
  GifFreeMapObject(map);
  EGifCloseFile(gif, &error);
}

void BM_SavePage_Giflib(benchmark::State& state) {
  const TGifPicture picture = GifFromSurface1(Folder().drawing);
  std::vector<std::uint8_t> out;
  for (auto _ : state) {
    GiflibEncode(picture, out);
    benchmark::DoNotOptimize(out.data());
  }
}

// A second baseline: giflib's encoding written to a file the way a page is (a temporary file in
// the same folder, flushed to the disk, renamed), so both sides pay the same file system costs.
void BM_SavePage_GiflibToFile(benchmark::State& state) {
  const TGifPicture picture = GifFromSurface1(Folder().drawing);
  const fs::path file = Folder().root / "catalog" / "giflib.gif";
  std::vector<std::uint8_t> out;
  for (auto _ : state) {
    GiflibEncode(picture, out);
    WriteFileAtomic(file, out);
  }
}

void BM_EnterEditing_Ours(benchmark::State& state) {
  TfrmParent w;
  w.OpenPage(Folder().page.string());
  for (auto _ : state) {
    w.SetEditing(true);
    state.PauseTiming();
    w.SetEditing(false);
    state.ResumeTiming();
  }
}

void BM_LeaveEditing_Ours(benchmark::State& state) {
  TfrmParent w;
  w.OpenPage(Folder().page.string());
  for (auto _ : state) {
    state.PauseTiming();
    w.SetEditing(true);
    state.ResumeTiming();
    w.SetEditing(false);
  }
}

// The least any mode change costs: a copy of the paint layer and of the outline.
void BM_EnterEditing_LayerCopy(benchmark::State& state) {
  TPainter canvas;
  canvas.LoadBitmap(Folder().drawing, true);
  for (auto _ : state) {
    TSurface32 paint = canvas.PaintLayer();
    TSurface1 outline = canvas.OutlineLayer();
    benchmark::DoNotOptimize(paint.Bits());
    benchmark::DoNotOptimize(outline.Row(0));
  }
}

void BM_LeaveEditing_LayerCopy(benchmark::State& state) {
  BM_EnterEditing_LayerCopy(state);
}

}  // namespace

BENCHMARK(BM_OpenPage_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenPage_Giflib)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePage_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePage_Giflib)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavePage_GiflibToFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnterEditing_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EnterEditing_LayerCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeaveEditing_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeaveEditing_LayerCopy)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Folder();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
