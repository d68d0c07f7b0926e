// Tinting a palette row of 20 blobs, against the same formula written with QImage's pixel API.
//
// The template is a 20-blob row (each blob 40 x 48 pixels, shaded grey discs on transparency),
// the size of a theme's palette picture. One iteration sets all 20 colours: the model tints
// straight on its 24-bit rows; the baseline reads and writes QImage pixels one by one, as a
// widget that kept its pixels in a QImage would.
//
// Run: bench_qt_blobs --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
#include <benchmark/benchmark.h>

#include <QImage>
#include <vector>

#include "imaging/PaintBlobsModel.h"

namespace hue {
namespace {

constexpr int kBlobs = 20, kBlobW = 40, kBlobH = 48;

// Grey discs shaded from dark lower right to light upper left, on a transparent ground.
TGifPicture PaletteTemplate() {
  TGifPicture g;
  g.Width = kBlobs * kBlobW;
  g.Height = kBlobH;
  g.BitsPerPixel = 8;
  for (int i = 0; i < 256; ++i)
    g.Palette.push_back(static_cast<TColor>(i * 0x010101));
  g.TransparentIndex = 0;
  g.Indices.resize(static_cast<size_t>(g.Width) * g.Height);
  for (int y = 0; y < g.Height; ++y)
    for (int x = 0; x < g.Width; ++x) {
      const int dx = x % kBlobW - kBlobW / 2, dy = y - kBlobH / 2;
      const bool inside = dx * dx + dy * dy < 18 * 18;
      g.Indices[static_cast<size_t>(y) * g.Width + x] =
          inside ? static_cast<std::uint8_t>(40 + (dx + dy + 40) * 2) : 0;
    }
  return g;
}

TRect BlobRect(int i) {
  return {i * kBlobW, 0, (i + 1) * kBlobW, kBlobH};
}

TColor ColorOf(int i, int round) {
  return static_cast<TColor>((i * 37 + round * 11) & 0xFF) * 0x010301u & 0xFFFFFF;
}

void BM_TintPalette_Ours(benchmark::State& state) {
  TPaintBlobsModel m;
  m.SetPaletteSize(kBlobs);
  m.AssignTemplate(PaletteTemplate());
  for (int i = 0; i < kBlobs; ++i)
    m.SetBlobRect(i, BlobRect(i));
  int round = 0;
  for (auto _ : state) {
    for (int i = 0; i < kBlobs; ++i)
      m.SetBlobColor(i, ColorOf(i, round));
    ++round;
    benchmark::DoNotOptimize(m.BlobPixels().Buffer.get());
  }
}

void BM_TintPalette_QImagePixel(benchmark::State& state) {
  const TGifPicture g = PaletteTemplate();
  QImage tmpl(g.Width, g.Height, QImage::Format_RGB32);
  for (int y = 0; y < g.Height; ++y)
    for (int x = 0; x < g.Width; ++x) {
      const int v = g.Index(x, y);
      tmpl.setPixel(x, y, qRgb(v, v, v));
    }
  QImage blobs = tmpl.copy();
  int round = 0;
  for (auto _ : state) {
    for (int i = 0; i < kBlobs; ++i) {
      const TColor c = ColorOf(i, round);
      const unsigned ch[3] = {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF};
      const TRect r = BlobRect(i);
      for (int y = r.Top; y < r.Bottom; ++y)
        for (int x = r.Left; x < r.Right; ++x) {
          const unsigned d = qRed(tmpl.pixel(x, y));
          blobs.setPixel(x, y,
                         qRgb(TintChannel(ch[0], d), TintChannel(ch[1], d), TintChannel(ch[2], d)));
        }
    }
    ++round;
    benchmark::DoNotOptimize(blobs.constBits());
  }
}

BENCHMARK(BM_TintPalette_Ours);
BENCHMARK(BM_TintPalette_QImagePixel);

}  // namespace
}  // namespace hue

BENCHMARK_MAIN();
