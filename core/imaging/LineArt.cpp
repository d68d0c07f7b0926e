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
void ConvertDarkened(const std::uint32_t* src, std::uint32_t* dst, std::size_t n, int threshold,
                     int grayMode) {
  std::array<std::uint8_t, 101> minSat{};
  for (int lum = 0; lum <= 100; ++lum) {
    int sat = 0;
    while (sat <= 100 && DarkenedLuminance(lum, sat, grayMode) < threshold)
      ++sat;
    minSat[lum] = static_cast<std::uint8_t>(sat);
  }
  const std::uint8_t* satOf = SaturationTable().data();
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t p = src[i];
    const unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
    // (x * 0x8081) >> 23 is x div 255 for every x below 2^16.
    const unsigned lum = ((21 * r + 72 * g + 7 * b + 128) * 0x8081u) >> 23;
    const unsigned mx = std::max({r, g, b}), mn = std::min({r, g, b});
    dst[i] = satOf[mx * 256 + mn] >= minSat[lum] ? 0x00FFFFFFu : 0u;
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

}  // namespace hue
