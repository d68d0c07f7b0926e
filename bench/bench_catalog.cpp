// Opening the catalog editor's lists with 200 pages of 1800 x 1800 in the catalog folder: every
// page's header is read, no picture is decoded. Next to it the floor of reading every file's
// bytes once (the page stream reads a file whole).
//
// Run: bench_catalog --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <filesystem>

#include "imaging/FileIO.h"
#include "pages/CatalogModel.h"
#include "pages/PageFile.h"

namespace hue {
namespace {

namespace fs = std::filesystem;
constexpr int kPages = 200, kSide = 1800;

// The folder, written once: pages with a frame and a few lines each, half of them in the catalog.
const fs::path& Folder() {
  static const fs::path folder = [] {
    const fs::path dir = fs::temp_directory_path() / "hue-bench-catalog";
    if (fs::exists(dir / "page199.wbx")) return dir;
    fs::create_directories(dir);
    for (int i = 0; i < kPages; ++i) {
      TSurface1 art(kSide, kSide);
      art.FillRect({0, 0, kSide, 4}, false);
      art.FillRect({0, 0, 4, kSide}, false);
      art.FillRect({(i * 7) % kSide, 0, (i * 7) % kSide + 4, kSide}, false);
      art.FillRect({0, (i * 11) % kSide, kSide, (i * 11) % kSide + 4}, false);
      TWBGraphic page;
      page.AssignPicture(art);
      page.SetTitle("Page " + std::to_string(i));
      page.SaveToFile((dir / ("page" + std::to_string(i) + ".wbx")).string());
    }
    return dir;
  }();
  return folder;
}

std::vector<std::string> Catalog() {
  std::vector<std::string> names;
  for (int i = 0; i < kPages; i += 2)
    names.push_back("page" + std::to_string(i) + ".wbx");
  return names;
}

void BM_CatalogOpen_Ours(benchmark::State& state) {
  const fs::path& dir = Folder();
  const std::vector<std::string> catalog = Catalog();
  for (auto _ : state) {
    TCatalogModel model;
    model.Load(dir, catalog, {1000, 700});
    benchmark::DoNotOptimize(model.CatalogEntries());
  }
}

void BM_CatalogOpen_ReadFiles(benchmark::State& state) {
  const fs::path& dir = Folder();
  for (auto _ : state)
    for (int i = 0; i < kPages; ++i)
      benchmark::DoNotOptimize(
          ReadFileBytes(dir / ("page" + std::to_string(i) + ".wbx"), kMaxPageFileBytes));
}

BENCHMARK(BM_CatalogOpen_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogOpen_ReadFiles)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hue

BENCHMARK_MAIN();
