#include "imaging/LineArt.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "imaging/ColorModel.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace hue {
namespace {

// Brightness sums: a pixel is white in gray mode 0 exactly when 21 R + 72 G + 7 B is at least
// this limit, since (s + 128) div 255 >= t <=> s >= 255 t - 128.
int BrightnessLimit(int threshold) {
  return 255 * threshold - 128;
}

// Gray mode 0: one weighted sum and one comparison a pixel, four pixels at a time.
void ConvertBrightness(const std::uint32_t* src, std::uint32_t* dst, std::size_t n, int limit) {
  std::size_t i = 0;
#if defined(__SSE2__)
  // A pixel word 00RRGGBB read as two 16-bit lanes [B, R] and, shifted by 8, [G, 0]:
  // _mm_madd_epi16 gives 7 B + 21 R and 72 G in each 32-bit lane.
  const __m128i lowMask = _mm_set1_epi32(0x00FF00FF);
  const __m128i greenMask = _mm_set1_epi32(0x000000FF);
  const __m128i wBR = _mm_set1_epi32((21 << 16) | 7);
  const __m128i wG = _mm_set1_epi32(72);
  const __m128i lim = _mm_set1_epi32(limit - 1);
  const __m128i white = _mm_set1_epi32(0x00FFFFFF);
  for (; i + 4 <= n; i += 4) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i br = _mm_madd_epi16(_mm_and_si128(p, lowMask), wBR);
    const __m128i g = _mm_madd_epi16(_mm_and_si128(_mm_srli_epi32(p, 8), greenMask), wG);
    const __m128i s = _mm_add_epi32(br, g);
    const __m128i out = _mm_and_si128(_mm_cmpgt_epi32(s, lim), white);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), out);
  }
#endif
  for (; i < n; ++i) {
    const std::uint32_t p = src[i];
    const int s = 21 * static_cast<int>((p >> 16) & 0xFF) + 72 * static_cast<int>((p >> 8) & 0xFF) +
                  7 * static_cast<int>(p & 0xFF);
    dst[i] = s >= limit ? 0x00FFFFFFu : 0u;
  }
}

using Word = TSurface1::Word;

// Gray mode 0 into 1-bit rows: 64 pixels a word, the bit of pixel x at x % 64.
void PackBrightness(const std::uint32_t* src, Word* dst, int width, int limit) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i lowMask = _mm_set1_epi32(0x00FF00FF);
  const __m128i greenMask = _mm_set1_epi32(0x000000FF);
  const __m128i wBR = _mm_set1_epi32((21 << 16) | 7);
  const __m128i wG = _mm_set1_epi32(72);
  const __m128i lim = _mm_set1_epi32(limit - 1);
  for (; x + 64 <= width; x += 64) {
    Word word = 0;
    for (int k = 0; k < 16; ++k) {
      const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x + 4 * k));
      const __m128i br = _mm_madd_epi16(_mm_and_si128(p, lowMask), wBR);
      const __m128i g = _mm_madd_epi16(_mm_and_si128(_mm_srli_epi32(p, 8), greenMask), wG);
      const __m128i white = _mm_cmpgt_epi32(_mm_add_epi32(br, g), lim);
      word |= static_cast<Word>(_mm_movemask_ps(_mm_castsi128_ps(white))) << (4 * k);
    }
    dst[x >> 6] = word;
  }
#endif
  for (; x < width; x += 64) {
    Word word = ~Word{0};  // bits past the width stay white
    for (int i = 0; i < 64 && x + i < width; ++i) {
      const std::uint32_t p = src[x + i];
      const int s = 21 * static_cast<int>((p >> 16) & 0xFF) +
                    72 * static_cast<int>((p >> 8) & 0xFF) + 7 * static_cast<int>(p & 0xFF);
      if (s < limit) word &= ~(Word{1} << i);
    }
    dst[x >> 6] = word;
  }
}

// SaturationPercent for every (max, min) pair of channels, max >= min.
const std::array<std::uint8_t, 256 * 256>& SaturationTable() {
  static const auto table = [] {
    std::array<std::uint8_t, 256 * 256> t{};
    for (int mx = 0; mx < 256; ++mx)
      for (int mn = 0; mn <= mx; ++mn)
        t[mx * 256 + mn] = static_cast<std::uint8_t>(
            SaturationPercent(static_cast<std::uint8_t>(mx), static_cast<std::uint8_t>(mn),
                              static_cast<std::uint8_t>(mn)));
    return t;
  }();
  return table;
}

// Gray modes 1 and 2. The darkened brightness never falls as the saturation rises, so for each
// brightness there is a least saturation that stays white: minSat[lum], 101 when none does.
class TDarkenedRule {
 public:
  TDarkenedRule(int threshold, int grayMode) : satOf_(SaturationTable().data()) {
    for (int lum = 0; lum <= 100; ++lum) {
      int sat = 0;
      while (sat <= 100 && DarkenedLuminance(lum, sat, grayMode) < threshold)
        ++sat;
      minSat_[lum] = static_cast<std::uint8_t>(sat);
    }
  }
  bool White(std::uint32_t p) const {
    const unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    // (x * 0x8081) >> 23 is x div 255 for every x below 2^16.
    const unsigned lum = ((21 * r + 72 * g + 7 * b + 128) * 0x8081u) >> 23;
    const unsigned mx = std::max({r, g, b}), mn = std::min({r, g, b});
    return satOf_[mx * 256 + mn] >= minSat_[lum];
  }

 private:
  const std::uint8_t* satOf_;
  std::array<std::uint8_t, 101> minSat_{};
};

void ConvertDarkened(const std::uint32_t* src, std::uint32_t* dst, std::size_t n, int threshold,
                     int grayMode) {
  const TDarkenedRule rule(threshold, grayMode);
  for (std::size_t i = 0; i < n; ++i)
    dst[i] = rule.White(src[i]) ? 0x00FFFFFFu : 0u;
}

void PackDarkened(const std::uint32_t* src, Word* dst, int width, const TDarkenedRule& rule) {
  for (int x = 0; x < width; x += 64) {
    Word word = ~Word{0};  // bits past the width stay white
    for (int i = 0; i < 64 && x + i < width; ++i)
      if (!rule.White(src[x + i])) word &= ~(Word{1} << i);
    dst[x >> 6] = word;
  }
}

}  // namespace

int ClampThreshold(int threshold) {
  return std::clamp(threshold, kMinThreshold, kMaxThreshold);
}

int ClampGrayMode(int grayMode) {
  return std::clamp(grayMode, 0, kGrayModeCount - 1);
}

int DarkenedLuminance(int lum, int sat, int grayMode) {
  for (int step = 0; step < grayMode; ++step)
    lum = RoundDiv(lum * (100 * sat + 100 * lum - sat * lum), 10000);
  return lum;
}

void ConvertToLineArt(const TSurface32& source, int threshold, int grayMode, TSurface32& dest) {
  threshold = ClampThreshold(threshold);
  grayMode = ClampGrayMode(grayMode);
  if (dest.Width() != source.Width() || dest.Height() != source.Height())
    dest = TSurface32(source.Width(), source.Height());
  const std::size_t n = static_cast<std::size_t>(source.Width()) * source.Height();
  if (grayMode == 0)
    ConvertBrightness(source.Bits(), dest.Bits(), n, BrightnessLimit(threshold));
  else
    ConvertDarkened(source.Bits(), dest.Bits(), n, threshold, grayMode);
}

TSurface32 ConvertToLineArt(const TSurface32& source, int threshold, int grayMode) {
  TSurface32 dest;
  ConvertToLineArt(source, threshold, grayMode, dest);
  return dest;
}

void ConvertToLineArt(const TSurface32& source, int threshold, int grayMode, TSurface1& dest) {
  threshold = ClampThreshold(threshold);
  grayMode = ClampGrayMode(grayMode);
  if (dest.Width() != source.Width() || dest.Height() != source.Height())
    dest = TSurface1(source.Width(), source.Height());
  if (grayMode == 0) {
    for (int y = 0; y < source.Height(); ++y)
      PackBrightness(source.Row(y), dest.Row(y), source.Width(), BrightnessLimit(threshold));
    return;
  }
  const TDarkenedRule rule(threshold, grayMode);
  for (int y = 0; y < source.Height(); ++y)
    PackDarkened(source.Row(y), dest.Row(y), source.Width(), rule);
}

}  // namespace hue
