// The memory a picture costs while it is read: the peak of the program's own allocations during
// one decode, in bytes per pixel of the picture (counter "peak_B_per_px"; the picture itself is
// 4). The GIF reader that decodes a row at a time straight into colours (ours) against reading
// all indexes first and converting them afterwards; next to them the other codecs through the
// import loader.
//
// Run: bench_decode_memory --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <atomic>
#include <cstdlib>
#include <new>

#include "imaging/BmpCodec.h"
#include "imaging/GifCodec.h"
#include "imaging/ImportPicture.h"
#include "imaging/PngWriter.h"

namespace {

std::atomic<std::size_t> live{0}, peak{0};

void* Allocate(std::size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  const std::size_t now = live += malloc_usable_size(p);
  std::size_t seen = peak.load();
  while (now > seen && !peak.compare_exchange_weak(seen, now)) {
  }
  return p;
}

void Release(void* p) {
  if (!p) return;
  live -= malloc_usable_size(p);
  std::free(p);
}

}  // namespace

void* operator new(std::size_t n) {
  return Allocate(n);
}
void* operator new[](std::size_t n) {
  return Allocate(n);
}
void operator delete(void* p) noexcept {
  Release(p);
}
void operator delete[](void* p) noexcept {
  Release(p);
}
void operator delete(void* p, std::size_t) noexcept {
  Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  Release(p);
}

namespace hue {
namespace {

constexpr int kSide = 4096;
constexpr double kPixels = double{kSide} * kSide;

// A drawing of 16 colours: bands and a checker, so every codec has real work.
std::uint8_t IndexAt(int x, int y) {
  return static_cast<std::uint8_t>(((x / 64) ^ (y / 48)) & 15);
}

const std::vector<std::uint8_t>& GifFile() {
  static const std::vector<std::uint8_t> file = [] {
    TGifPicture g;
    g.Width = g.Height = kSide;
    g.BitsPerPixel = 4;
    for (int i = 0; i < 16; ++i)
      g.Palette.push_back(static_cast<TColor>(0x0F0F0Fu * i));
    g.Indices.resize(static_cast<std::size_t>(kSide) * kSide);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x)
        g.Indices[static_cast<std::size_t>(y) * kSide + x] = IndexAt(x, y);
    return EncodeGif(g);
  }();
  return file;
}

TSurface32 Colours() {
  TSurface32 s(kSide, kSide);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      s.Row(y)[x] = 0x0F0F0Fu * IndexAt(x, y);
  return s;
}

const std::vector<std::uint8_t>& BmpFile() {
  static const std::vector<std::uint8_t> file = [] {
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(kSide) * kSide);
    std::vector<TColor> palette;
    for (int i = 0; i < 16; ++i)
      palette.push_back(static_cast<TColor>(0x0F0F0Fu * i));
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x)
        indices[static_cast<std::size_t>(y) * kSide + x] = IndexAt(x, y);
    return EncodeBmpIndexed(kSide, kSide, indices, palette, 8);
  }();
  return file;
}

const std::vector<std::uint8_t>& PngFile() {
  static const std::vector<std::uint8_t> file = EncodePng(Colours());
  return file;
}

// Runs one decode a round and reports the peak of live allocations above the file itself.
template <class TDecode>
void MeasurePeak(benchmark::State& state, TDecode decode) {
  double perPixel = 0;
  for (auto _ : state) {
    const std::size_t before = live.load();
    peak.store(before);
    {
      const TSurface32 s = decode();
      benchmark::DoNotOptimize(s.Bits());
    }
    perPixel = static_cast<double>(peak.load() - before) / kPixels;
  }
  state.counters["peak_B_per_px"] = perPixel;
}

void BM_DecodeGif_Ours(benchmark::State& state) {
  const auto& file = GifFile();
  MeasurePeak(state, [&] { return DecodeGifToSurface32(file, "large.gif", 0xFFFFFF); });
}

void BM_DecodeGif_IndexesFirst(benchmark::State& state) {
  const auto& file = GifFile();
  MeasurePeak(state, [&] { return GifToSurface32(DecodeGif(file, "large.gif"), 0xFFFFFF); });
}

void BM_DecodeImportGif_Ours(benchmark::State& state) {
  const auto& file = GifFile();
  MeasurePeak(state, [&] { return DecodeImportPicture(file, ".GIF", "large.gif"); });
}

void BM_DecodeImportBmp8_Ours(benchmark::State& state) {
  const auto& file = BmpFile();
  MeasurePeak(state, [&] { return DecodeImportPicture(file, ".BMP", "large.bmp"); });
}

void BM_DecodeImportPng_Ours(benchmark::State& state) {
  const auto& file = PngFile();
  MeasurePeak(state, [&] { return DecodeImportPicture(file, ".PNG", "large.png"); });
}

BENCHMARK(BM_DecodeGif_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeGif_IndexesFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeImportGif_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeImportBmp8_Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeImportPng_Ours)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hue

BENCHMARK_MAIN();
