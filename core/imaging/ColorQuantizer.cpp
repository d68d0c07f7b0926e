/*
 * Reduces a surface to an indexed picture of at most maxColors colours. It counts the distinct
 * colours; if there are too many, it repeatedly splits boxes of the sorted colour list at a
 * pixel-weighted median until the limit is reached or no box can split, and each box's weighted
 * mean becomes a palette entry. Every distinct colour is then mapped once to its nearest palette
 * entry, and the pixels are written through that map. Splits sort the shade list in place, and
 * each box names a contiguous range of it.
 */
#include "imaging/ColorQuantizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <vector>

namespace hue {
namespace {

// One colour of the picture (a pixel value, blue in the low byte) and how many pixels have it.
struct TShade {
  std::uint32_t Pixel;
  std::uint32_t Count;
};

int Channel(std::uint32_t pixel, int c) {
  return static_cast<int>((pixel >> (8 * c)) & 0xFF);
}

// A box of the colour space: a range of the shade list.
struct TBox {
  std::size_t Begin, End;
  std::uint64_t Pixels = 0;
  int WidestChannel = 0;
  int Width = 0;  // of the widest channel
};

// Sums the pixels and finds the channel with the largest spread; on ties the lower channel wins,
// and a box of one colour has Width 0.
TBox MakeBox(const std::vector<TShade>& shades, std::size_t begin, std::size_t end) {
  TBox box{begin, end};
  std::array<int, 3> lo{255, 255, 255}, hi{0, 0, 0};
  for (std::size_t i = begin; i < end; ++i) {
    box.Pixels += shades[i].Count;
    for (int c = 0; c < 3; ++c) {
      lo[c] = std::min(lo[c], Channel(shades[i].Pixel, c));
      hi[c] = std::max(hi[c], Channel(shades[i].Pixel, c));
    }
  }
  for (int c = 0; c < 3; ++c) {
    if (hi[c] - lo[c] > box.Width) {
      box.Width = hi[c] - lo[c];
      box.WidestChannel = c;
    }
  }
  return box;
}

// The box to split next: the one whose widest channel spans most, weighted by its pixels, so
// large smooth areas get many colours and stray pixels few.
std::size_t PickBox(const std::vector<TBox>& boxes) {
  std::size_t best = boxes.size();
  double bestScore = 0;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // A box of one shade or zero width cannot split; if no box can, the boxes.size() sentinel
    // tells the caller to stop.
    if (boxes[i].End - boxes[i].Begin < 2 || boxes[i].Width == 0) continue;
    // The square root damps the pixel weight: width 40 with 100 pixels scores 400, while width 10
    // with 10000 pixels scores 1000.
    const double score = static_cast<double>(boxes[i].Width) * std::sqrt(boxes[i].Pixels);
    if (score > bestScore) {
      bestScore = score;
      best = i;
    }
  }
  return best;
}

// Splits a box at the pixel-weighted median of its widest channel.
void SplitBox(std::vector<TShade>& shades, std::vector<TBox>& boxes, std::size_t which) {
  const TBox box = boxes[which];
  const int c = box.WidestChannel;
  std::sort(
      shades.begin() + box.Begin, shades.begin() + box.End,
      [c](const TShade& a, const TShade& b) { return Channel(a.Pixel, c) < Channel(b.Pixel, c); });
  std::uint64_t seen = 0;
  std::size_t mid = box.Begin + 1;
  // Stopping before End - 1 keeps mid at most End - 1, so both halves hold at least one shade:
  // with counts 1, 1, 8, seen never reaches half, and mid ends at End - 1.
  for (std::size_t i = box.Begin; i < box.End - 1; ++i) {
    seen += shades[i].Count;
    mid = i + 1;
    // Cuts after the first shade that brings the running count to at least half: counts 6, 2, 2
    // (Pixels 10) split after the first shade.
    if (seen * 2 >= box.Pixels) break;
  }
  boxes[which] = MakeBox(shades, box.Begin, mid);
  boxes.push_back(MakeBox(shades, mid, box.End));
}

std::uint32_t MeanPixel(const std::vector<TShade>& shades, const TBox& box) {
  std::array<std::uint64_t, 3> sum{};
  for (std::size_t i = box.Begin; i < box.End; ++i)
    for (int c = 0; c < 3; ++c)
      sum[c] += static_cast<std::uint64_t>(Channel(shades[i].Pixel, c)) * shades[i].Count;
  std::uint32_t pixel = 0;
  for (int c = 0; c < 3; ++c)
    pixel |= static_cast<std::uint32_t>((sum[c] + box.Pixels / 2) / box.Pixels) << (8 * c);
  return pixel;
}

int Distance(std::uint32_t a, std::uint32_t b) {
  int d = 0;
  for (int c = 0; c < 3; ++c) {
    const int e = Channel(a, c) - Channel(b, c);
    d += e * e;
  }
  return d;
}

}  // namespace

TGifPicture QuantizeMedianCut(const TSurface32& s, int maxColors) {
  // The limit is held to 2..256 so every palette index fits the one-byte entries of the index map.
  maxColors = std::clamp(maxColors, 2, 256);
  std::unordered_map<std::uint32_t, std::uint32_t> counts;
  // The top byte is masked off, so pixels that differ only there count as one colour.
  for (int y = 0; y < s.Height(); ++y) {
    const std::uint32_t* row = s.Row(y);
    for (int x = 0; x < s.Width(); ++x)
      ++counts[row[x] & 0xFFFFFFu];
  }
  std::vector<TShade> shades;
  shades.reserve(counts.size());
  for (const auto& [pixel, count] : counts)
    shades.push_back({pixel, count});
  // A fixed order, so the same picture always gives the same file.
  std::sort(shades.begin(), shades.end(),
            [](const TShade& a, const TShade& b) { return a.Pixel < b.Pixel; });

  std::vector<std::uint32_t> palette;
  // When every colour fits, the palette is the exact colour list, and the search below finds
  // distance 0 for each colour.
  if (static_cast<int>(shades.size()) <= maxColors) {
    for (const TShade& shade : shades)
      palette.push_back(shade.Pixel);
  } else {
    std::vector<TBox> boxes{MakeBox(shades, 0, shades.size())};
    while (static_cast<int>(boxes.size()) < maxColors) {
      const std::size_t which = PickBox(boxes);
      // Stopping early leaves fewer than maxColors entries.
      if (which == boxes.size()) break;
      SplitBox(shades, boxes, which);
    }
    for (const TBox& box : boxes)
      palette.push_back(MeanPixel(shades, box));
  }

  // Each colour of the picture takes the nearest colour of the palette.
  std::unordered_map<std::uint32_t, std::uint8_t> index;
  index.reserve(shades.size());
  for (const TShade& shade : shades) {
    int best = 0, bestDistance = std::numeric_limits<int>::max();
    // The search ends at the first exact match; on equal distances the lower index is kept.
    for (std::size_t i = 0; i < palette.size() && bestDistance > 0; ++i) {
      const int d = Distance(shade.Pixel, palette[i]);
      if (d < bestDistance) {
        bestDistance = d;
        best = static_cast<int>(i);
      }
    }
    index[shade.Pixel] = static_cast<std::uint8_t>(best);
  }

  TGifPicture g;
  g.Width = s.Width();
  g.Height = s.Height();
  g.BitsPerPixel = GifBitsForColors(std::max<int>(2, static_cast<int>(palette.size())));
  // The table has 1 << BitsPerPixel entries; those past the used palette stay 0.
  g.Palette.assign(std::size_t{1} << g.BitsPerPixel, TColor{0});
  for (std::size_t i = 0; i < palette.size(); ++i)
    g.Palette[i] = PixelToColor(palette[i]);
  g.Indices.resize(static_cast<std::size_t>(g.Width) * g.Height);
  std::uint8_t* out = g.Indices.data();
  // Every masked pixel is a key of index, because both maps come from the same masked values.
  for (int y = 0; y < s.Height(); ++y) {
    const std::uint32_t* row = s.Row(y);
    for (int x = 0; x < s.Width(); ++x)
      *out++ = index[row[x] & 0xFFFFFFu];
  }
  return g;
}

double PicturePsnr(const TSurface32& original, const TSurface32& picture) {
  double squares = 0;
  for (int y = 0; y < original.Height(); ++y) {
    const std::uint32_t* a = original.Row(y);
    const std::uint32_t* b = picture.Row(y);
    for (int x = 0; x < original.Width(); ++x)
      squares += Distance(a[x], b[x]);
  }
  // Three samples per pixel; an empty picture or two identical pictures give infinity instead of
  // dividing by zero.
  const double samples = 3.0 * original.Width() * original.Height();
  if (squares == 0 || samples == 0) return std::numeric_limits<double>::infinity();
  // For example, a mean square error of 65.025 per sample gives 10 log10(65025 / 65.025) = 10
  // log10(1000) = 30 dB.
  return 10.0 * std::log10(255.0 * 255.0 * samples / squares);
}

}  // namespace hue
