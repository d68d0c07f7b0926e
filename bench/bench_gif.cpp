// GIF encode and decode of black-and-white pages: ours against giflib used directly.
//
// Each case runs at two page sizes (1800 x 1800 and 700 x 500) and two depths (1-bit line art as
// a page stores it; 8-bit web palette as a full-colour picture becomes). The giflib baselines get
// the same indexes ready-made (encode) or slurp the same bytes (decode). Our decoder wraps giflib,
// so its ratio shows what the wrapper adds (the record-by-record checks, the palette conversion
// and the copies); our encoder is our own LZW writer, which writes the same bytes as giflib.
#include <benchmark/benchmark.h>
#include <gif_lib.h>

#include <cstring>
#include <vector>

#include "imaging/GifCodec.h"

namespace hue {
namespace {

// Line art: rings, two families of diagonal strokes and a frame, about 5 % black.
TGifPicture Page(int w, int h, int bits) {
  TSurface1 s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const long dx = x - w / 2, dy = y - h / 3;
      const bool ring = (dx * dx + dy * dy) / 211 % 37 == 0;
      const bool stroke = (x + 2 * y) % 157 < 3 || (3 * x - y + 100000) % 211 < 2;
      const bool frame = x < 6 || y < 6 || x >= w - 6 || y >= h - 6;
      if (ring || stroke || frame) s.SetWhite(x, y, false);
    }
  TGifPicture g = GifFromSurface1(s);
  if (bits == 8) {
    for (auto& i : g.Indices)
      i = i ? 215 : 0;  // web palette white and black
    g.Palette = WebPalette();
    g.BitsPerPixel = 8;
  }
  return g;
}

void SetLabel(benchmark::State& state) {
  state.SetLabel(std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)) + " " +
                 std::to_string(state.range(2)) + "-bit");
}

void BM_GifEncode_Ours(benchmark::State& state) {
  const TGifPicture g = Page(state.range(0), state.range(1), state.range(2));
  for (auto _ : state)
    benchmark::DoNotOptimize(EncodeGif(g));
  SetLabel(state);
}

int Append(GifFileType* gif, const GifByteType* buf, int n) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  out->insert(out->end(), buf, buf + n);
  return n;
}

void BM_GifEncode_Giflib(benchmark::State& state) {
  const TGifPicture g = Page(state.range(0), state.range(1), state.range(2));
  std::vector<GifColorType> colors(g.Palette.size());
  for (size_t i = 0; i < colors.size(); ++i)
    colors[i] = {GifByteType(g.Palette[i]), GifByteType(g.Palette[i] >> 8),
                 GifByteType(g.Palette[i] >> 16)};
  std::vector<GifPixelType> pixels(g.Indices.begin(), g.Indices.end());
  for (auto _ : state) {
    std::vector<std::uint8_t> out;
    int err = 0;
    GifFileType* gif = EGifOpen(&out, Append, &err);
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(colors.size()), colors.data());
    EGifPutScreenDesc(gif, g.Width, g.Height, g.BitsPerPixel, 0, map);
    EGifPutImageDesc(gif, 0, 0, g.Width, g.Height, false, nullptr);
    for (int y = 0; y < g.Height; ++y)
      EGifPutLine(gif, pixels.data() + static_cast<size_t>(y) * g.Width, g.Width);
    EGifCloseFile(gif, &err);
    GifFreeMapObject(map);
    benchmark::DoNotOptimize(out.data());
  }
  SetLabel(state);
}

void BM_GifDecode_Ours(benchmark::State& state) {
  const auto bytes = EncodeGif(Page(state.range(0), state.range(1), state.range(2)));
  for (auto _ : state)
    benchmark::DoNotOptimize(DecodeGif(bytes, "page.gif"));
  SetLabel(state);
  state.counters["file_bytes"] = static_cast<double>(bytes.size());
}

struct TReader {
  const std::vector<std::uint8_t>* bytes;
  size_t pos;
};

int ReadBytes(GifFileType* gif, GifByteType* buf, int n) {
  auto* r = static_cast<TReader*>(gif->UserData);
  const size_t k = std::min<size_t>(n, r->bytes->size() - r->pos);
  std::memcpy(buf, r->bytes->data() + r->pos, k);
  r->pos += k;
  return static_cast<int>(k);
}

void BM_GifDecode_GiflibSlurp(benchmark::State& state) {
  const auto bytes = EncodeGif(Page(state.range(0), state.range(1), state.range(2)));
  for (auto _ : state) {
    TReader r{&bytes, 0};
    int err = 0;
    GifFileType* gif = DGifOpen(&r, ReadBytes, &err);
    DGifSlurp(gif);
    benchmark::DoNotOptimize(gif->SavedImages[0].RasterBits);
    DGifCloseFile(gif, &err);
  }
  SetLabel(state);
}

void Sizes(benchmark::internal::Benchmark* b) {
  for (int bits : {1, 8}) {
    b->Args({1800, 1800, bits});
    b->Args({700, 500, bits});
  }
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_GifEncode_Ours)->Apply(Sizes);
BENCHMARK(BM_GifEncode_Giflib)->Apply(Sizes);
BENCHMARK(BM_GifDecode_Ours)->Apply(Sizes);
BENCHMARK(BM_GifDecode_GiflibSlurp)->Apply(Sizes);

}  // namespace
}  // namespace hue

BENCHMARK_MAIN();
