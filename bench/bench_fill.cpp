// The area fill against OpenCV's flood fill and against the memset floor, on the same pages.
//
// Pages (white paper, black lines) are made here: 700 x 500 and 1800 x 1800, each with a large
// open region, a one-pixel-wide spiral channel, a one-pixel maze and a small boxed region. Every
// iteration fills the same region again in the other of two colours, so no page needs restoring:
// our fill's region is "not pure black" and OpenCV's (loDiff = upDiff = 0) "equal to the seed".
//
// Run: bench_fill --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "imaging/FloodFill.h"
#include "imaging/Painter.h"

#ifdef HUE_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

namespace hue {
namespace {

struct TPage {
  TSurface32 Picture;
  TPoint Seed;
  std::int64_t RegionPixels = 0;
};

void Frame(TSurface32& s) {
  const int w = s.Width(), h = s.Height();
  s.FillRect({0, 0, w, 1}, 0);
  s.FillRect({0, h - 1, w, h}, 0);
  s.FillRect({0, 0, 1, h}, 0);
  s.FillRect({w - 1, 0, w, h}, 0);
}

// A frame with a few shapes: almost the whole page is one region.
TPage LargeRegion(int w, int h) {
  TPage p{TSurface32(w, h), {w / 2, h / 2}};
  p.Picture.Fill(0xFFFFFF);
  Frame(p.Picture);
  for (int i = 1; i < 6; ++i) {  // a few closed boxes, like the parts of a drawing
    const TRect r{w * i / 7, h / 5, w * i / 7 + w / 12, h / 5 + h / 8};
    p.Picture.FillRect(r, 0);
    p.Picture.FillRect({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, 0xFFFFFF);
  }
  return p;
}

// Nested one-pixel walls with one-pixel channels between them; each wall has one gap, at
// alternate ends, so the region winds through every channel from the edge to the middle.
TPage Spiral(int w, int h) {
  TPage p{TSurface32(w, h), {1, 1}};
  p.Picture.Fill(0xFFFFFF);
  for (int k = 0; w - 4 * k >= 3 && h - 4 * k >= 3; ++k) {
    const TRect r{2 * k, 2 * k, w - 2 * k, h - 2 * k};
    p.Picture.FillRect({r.Left, r.Top, r.Right, r.Top + 1}, 0);
    p.Picture.FillRect({r.Right - 1, r.Top, r.Right, r.Bottom}, 0);
    p.Picture.FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom}, 0);
    p.Picture.FillRect({r.Left, r.Top, r.Left + 1, r.Bottom}, 0);
    if (k > 0) p.Picture.SetPixel(k % 2 ? r.Left + 1 : r.Right - 2, r.Top, 0xFFFFFF);
  }
  return p;
}

// A maze with one-pixel corridors and walls (depth-first carving on the odd grid).
TPage Maze(int w, int h) {
  TPage p{TSurface32(w, h), {1, 1}};
  p.Picture.Fill(0);
  const int cw = (w - 1) / 2, ch = (h - 1) / 2;
  std::vector<char> seen(static_cast<size_t>(cw) * ch, 0);
  std::mt19937 rng(1);
  std::vector<TPoint> stack{{0, 0}};
  seen[0] = 1;
  p.Picture.SetPixel(1, 1, 0xFFFFFF);
  while (!stack.empty()) {
    const TPoint c = stack.back();
    TPoint next[4];
    int n = 0;
    const TPoint dirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (TPoint d : dirs) {
      const TPoint q{c.X + d.X, c.Y + d.Y};
      if (q.X >= 0 && q.Y >= 0 && q.X < cw && q.Y < ch && !seen[q.Y * cw + q.X]) next[n++] = q;
    }
    if (n == 0) {
      stack.pop_back();
      continue;
    }
    const TPoint q = next[rng() % n];
    seen[q.Y * cw + q.X] = 1;
    p.Picture.SetPixel(2 * q.X + 1, 2 * q.Y + 1, 0xFFFFFF);
    p.Picture.SetPixel(c.X + q.X + 1, c.Y + q.Y + 1, 0xFFFFFF);
    stack.push_back(q);
  }
  return p;
}

// A 24 x 24 box in the middle of a busy page: a tiny region.
TPage SmallRegion(int w, int h) {
  TPage p = LargeRegion(w, h);
  const TRect r{w / 2 - 12, h / 2 - 12, w / 2 + 12, h / 2 + 12};
  p.Picture.FillRect(r, 0);
  p.Picture.FillRect({r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}, 0xFFFFFF);
  return p;
}

const TPage& Page(const std::string& kind, int w, int h) {
  static std::map<std::string, std::unique_ptr<TPage>> pages;
  const std::string key = kind + std::to_string(w) + "x" + std::to_string(h);
  auto& slot = pages[key];
  if (!slot) {
    slot = std::make_unique<TPage>(kind == "Large"    ? LargeRegion(w, h)
                                   : kind == "Spiral" ? Spiral(w, h)
                                   : kind == "Maze"   ? Maze(w, h)
                                                      : SmallRegion(w, h));
    TSurface32 copy = slot->Picture;
    const TRect box = FillRegion(copy, slot->Seed, 0x0000FF, TMixOp::Copy);
    for (int y = box.Top; y < box.Bottom; ++y)
      for (int x = box.Left; x < box.Right; ++x)
        slot->RegionPixels += copy.Row(y)[x] == 0x0000FF;
  }
  return *slot;
}

void SetCounters(benchmark::State& state, const TPage& page) {
  state.counters["region_px"] = static_cast<double>(page.RegionPixels);
  state.SetBytesProcessed(state.iterations() * page.RegionPixels * 4);
}

// FillAt on the canvas, as a click does it (no undo step: MaxHistory 0).
void BM_Ours(benchmark::State& state, const std::string& kind, int w, int h) {
  const TPage& page = Page(kind, w, h);
  TPainter painter;
  painter.MaxHistory = 0;
  painter.LoadBitmap(page.Picture, true);
  const TColor colours[2] = {0x0000FF, 0x00FF00};
  int i = 0;
  for (auto _ : state) {
    painter.SetPaintColor(colours[i++ & 1]);
    benchmark::DoNotOptimize(painter.FillAt(page.Seed));
  }
  SetCounters(state, page);
}

// memset of the region's bytes: the floor of any fill that writes the region once.
void BM_Memset(benchmark::State& state, const std::string& kind, int w, int h) {
  const TPage& page = Page(kind, w, h);
  std::vector<std::uint32_t> buf(page.RegionPixels);
  int i = 0;
  for (auto _ : state) {
    std::memset(buf.data(), (i++ & 1) ? 0x40 : 0x80, buf.size() * 4);
    benchmark::ClobberMemory();
  }
  SetCounters(state, page);
}

#ifdef HUE_HAVE_OPENCV
void BM_OpenCV(benchmark::State& state, const std::string& kind, int w, int h) {
  const TPage& page = Page(kind, w, h);
  cv::Mat img(h, w, CV_8UC3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const std::uint32_t p = page.Picture.Row(y)[x];
      img.at<cv::Vec3b>(y, x) = cv::Vec3b(p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF);
    }
  const cv::Scalar colours[2] = {cv::Scalar(0, 0, 255), cv::Scalar(0, 255, 0)};
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(cv::floodFill(img, cv::Point(page.Seed.X, page.Seed.Y),
                                           colours[i++ & 1], nullptr, cv::Scalar(0, 0, 0),
                                           cv::Scalar(0, 0, 0), 4));
  }
  SetCounters(state, page);
}
#endif

int Register() {
  const struct {
    const char* name;
    int w, h;
  } sizes[] = {{"700x500", 700, 500}, {"1800x1800", 1800, 1800}};
  for (const char* kind : {"Large", "Spiral", "Maze", "Small"})
    for (const auto& s : sizes) {
      const std::string base = std::string("BM_Fill") + kind + s.name;
      const std::string k = kind;
      const int w = s.w, h = s.h;
      benchmark::RegisterBenchmark((base + "_Ours").c_str(), [=](benchmark::State& st) {
        BM_Ours(st, k, w, h);
      })->Unit(benchmark::kMicrosecond);
#ifdef HUE_HAVE_OPENCV
      benchmark::RegisterBenchmark((base + "_OpenCV").c_str(), [=](benchmark::State& st) {
        BM_OpenCV(st, k, w, h);
      })->Unit(benchmark::kMicrosecond);
#endif
      benchmark::RegisterBenchmark((base + "_Memset").c_str(), [=](benchmark::State& st) {
        BM_Memset(st, k, w, h);
      })->Unit(benchmark::kMicrosecond);
    }
  return 0;
}
const int registered = Register();

}  // namespace
}  // namespace hue

BENCHMARK_MAIN();
