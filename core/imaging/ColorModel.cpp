#include "imaging/ColorModel.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace hue {

namespace {

// The classic desktop defaults of the system colours, by index (scroll bar, background, active
// caption, ..., menu bar).
constexpr std::array<TColor, 31> kSystemColors = {
    RGB(200, 200, 200), RGB(0, 0, 0),       RGB(153, 180, 209), RGB(191, 205, 219),
    RGB(240, 240, 240), RGB(255, 255, 255), RGB(100, 100, 100), RGB(0, 0, 0),
    RGB(0, 0, 0),       RGB(0, 0, 0),       RGB(180, 180, 180), RGB(244, 247, 252),
    RGB(171, 171, 171), RGB(0, 120, 215),   RGB(255, 255, 255), RGB(240, 240, 240),
    RGB(160, 160, 160), RGB(109, 109, 109), RGB(0, 0, 0),       RGB(0, 0, 0),
    RGB(255, 255, 255), RGB(105, 105, 105), RGB(227, 227, 227), RGB(0, 0, 0),
    RGB(255, 255, 225), RGB(0, 0, 0),       RGB(0, 102, 204),   RGB(185, 209, 234),
    RGB(215, 228, 242), RGB(51, 153, 255),  RGB(240, 240, 240)};

constexpr int kHLSMax = 240;
constexpr int kRGBMax = 255;
constexpr int kUndefinedHue = 160;

int HueToRGB(int m1, int m2, int h) {
  h = NormalizeHue(h);
  if (h < 40) return m1 + RoundDiv((m2 - m1) * h, 40);
  if (h < 120) return m2;
  if (h < 160) return m1 + RoundDiv((m2 - m1) * (160 - h), 40);
  return m1;
}

// Components outside 0..240 (from a percentage outside 0..100) are held at the nearer end.
THLSColor MakeHLS(int h, int l, int s) {
  auto in = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, kHLSMax)); };
  return {in(s), in(l), in(h)};
}

}  // namespace

TColor ColorToRGB(TColor c) {
  if ((c & 0x80000000u) == 0) return c;
  const std::size_t index = c & 0xFFu;
  return index < kSystemColors.size() ? kSystemColors[index] : 0;
}

int NormalizeHue(int h) {
  while (h < 0)
    h += kHLSMax;
  while (h > kHLSMax)
    h -= kHLSMax;
  return h;
}

THLSColor RGBToHLS(TColor rgb) {
  const int r = GetRValue(rgb);
  const int g = GetGValue(rgb);
  const int b = GetBValue(rgb);
  const int mx = std::max({r, g, b});
  const int mn = std::min({r, g, b});
  const int l = RoundDiv((mx + mn) * kHLSMax, 2 * kRGBMax);
  if (mx == mn) return MakeHLS(kUndefinedHue, l, 0);

  const int d = mx - mn;
  const int s = l <= kHLSMax / 2 ? RoundDiv(d * kHLSMax, mx + mn)
                                 : RoundDiv(d * kHLSMax, 2 * kRGBMax - mx - mn);
  const int rd = RoundDiv((mx - r) * 40, d);
  const int gd = RoundDiv((mx - g) * 40, d);
  const int bd = RoundDiv((mx - b) * 40, d);
  int h;
  if (r == mx) {
    h = bd - gd;
  } else if (g == mx) {
    h = 80 + rd - bd;
  } else {
    h = 160 + gd - rd;
  }
  return MakeHLS(NormalizeHue(h), l, s);
}

TColor HLSToRGB(THLSColor hls) {
  const int h = hls.H;
  const int l = hls.L;
  const int s = hls.S;
  if (s == 0) {
    const int v = l * kRGBMax / kHLSMax;
    return RGB(v, v, v);
  }
  const int m2 =
      l <= kHLSMax / 2 ? RoundDiv(l * (s + kHLSMax), kHLSMax) : l + s - RoundDiv(s * l, kHLSMax);
  const int m1 = 2 * l - m2;
  return RGB(RoundDiv(HueToRGB(m1, m2, h + 80) * kRGBMax, kHLSMax),
             RoundDiv(HueToRGB(m1, m2, h) * kRGBMax, kHLSMax),
             RoundDiv(HueToRGB(m1, m2, h - 80) * kRGBMax, kHLSMax));
}

THLSColor ColorToHLS(TColor c) {
  return RGBToHLS(ColorToRGB(c));
}

TColor LightenColor(TColor c, int p) {
  const THLSColor hls = ColorToHLS(c);
  return HLSToColor(MakeHLS(hls.H, hls.L + RoundDiv((kHLSMax - hls.L) * p, 100), hls.S));
}

TColor DarkenColor(TColor c, int p) {
  const THLSColor hls = ColorToHLS(c);
  return HLSToColor(MakeHLS(hls.H, RoundDiv((100 - p) * hls.L, 100), hls.S));
}

TColor SaturateColor(TColor c, int p) {
  const THLSColor hls = ColorToHLS(c);
  return HLSToColor(MakeHLS(hls.H, hls.L, hls.S + RoundDiv((kHLSMax - hls.S) * p, 100)));
}

TColor DesaturateColor(TColor c, int p) {
  const THLSColor hls = ColorToHLS(c);
  return HLSToColor(MakeHLS(hls.H, hls.L, RoundDiv(p * hls.S, 100)));
}

TColor InvertColor(TColor c) {
  return (ColorToRGB(c) ^ 0xFFFFFFu) & 0xFFFFFFu;
}

int LuminancePercent(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return (21u * r + 72u * g + 7u * b + 128u) / 255u;
}

int SaturationPercent(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  const int mx = std::max({int{r}, int{g}, int{b}});
  const int mn = std::min({int{r}, int{g}, int{b}});
  if (mx == mn) return 0;
  const int lum = RoundDiv((mx + mn) * 100, 2 * kRGBMax);
  return lum > 50 ? RoundDiv((mx - mn) * 100, 2 * kRGBMax - mx - mn)
                  : RoundDiv((mx - mn) * 100, mx + mn);
}

namespace {

// Hue adoption, distance dulling and the painter's wheel work on plain ints.
struct TMixHLS {
  int H;
  int L;
  int S;
};

// Below this saturation, below this luminance or above the last one a colour has no reliable
// hue of its own and takes the other paint's.
constexpr int kWeakSaturation = 10;
constexpr int kDarkLuminance = 10;
constexpr int kBrightLuminance = 230;
// Hue distance (0 equal .. 1 opposite) where dulling begins, its strength, and the distance
// beyond which the mixture takes the hue of the larger share.
constexpr double kDullStart = 0.5;
constexpr double kDullStrength = 1.0;
constexpr double kSnapDistance = 0.8;

bool HasNoHueAgainst(const TMixHLS& p, const TMixHLS& q) {
  return (p.S < kWeakSaturation && q.S >= kWeakSaturation) ||
         (p.L < kDarkLuminance && q.L >= kDarkLuminance) ||
         (p.L > kBrightLuminance && q.L <= kBrightLuminance);
}

// The painter's colour wheel stretches red..yellow and squeezes yellow..blue, so that yellow (80)
// and blue (160) lie a third of the circle apart with green (120) between them.
int WarpHue(int h) {
  if (h <= 40) return RoundDiv(h * 80, 40);
  if (h <= 160) return RoundDiv((h - 40) * 80, 120) + 80;
  return h;
}

int UnwarpHue(int h) {
  if (h <= 80) return RoundDiv(h * 40, 80);
  if (h <= 160) return RoundDiv((h - 80) * 120, 80) + 40;
  return h;
}

// The straight weighted mixture of two warped colours.
TMixHLS MixStraight(const TMixHLS& a, const TMixHLS& b, double x) {
  TMixHLS m{};
  if (a.S == 0) {
    m.H = b.H;
  } else if (b.S == 0) {
    m.H = a.H;
  } else {
    int d = b.H - a.H;  // the short way around the circle
    if (d <= -120) d += 240;
    if (d > 120) d -= 240;
    m.H = a.H + RoundHalfEven(d * x);
    if (m.H < 0) m.H += 240;
    if (m.H > 240) m.H -= 240;
  }
  m.L = a.L + RoundHalfEven((b.L - a.L) * x);
  if (a.L == 240) {
    m.S = b.S;
  } else if (b.L == 240) {
    m.S = a.S;
  } else {
    m.S = RoundHalfEven((b.S - a.S) * x + a.S);
  }
  return m;
}

// Greys the mixture of distant hues, the more the more even the mixture is.
void DullDistantHues(const TMixHLS& a, const TMixHLS& b, double x, TMixHLS& m) {
  double e = std::abs(a.H - b.H) / 120.0;
  if (e > 1) e = 2 - e;
  if (e <= kDullStart) return;
  const double h = (e - kDullStart) / (1 - kDullStart);
  double t = 2 * x;
  if (t > 1) t = 2 - t;
  m.S = RoundHalfEven((1 - kDullStrength * t * h) * m.S);
  if (h > kSnapDistance) m.H = x >= 0.5 ? b.H : a.H;
}

TMixHLS ToMix(THLSColor c) {
  return {c.H, c.L, c.S};
}

}  // namespace

TColor MixColors(TColor colorA, TColor colorB, double x) {
  TMixHLS a = ToMix(ColorToHLS(colorA));
  TMixHLS b = ToMix(ColorToHLS(colorB));
  if (HasNoHueAgainst(a, b)) {
    a.H = b.H;
  } else if (HasNoHueAgainst(b, a)) {
    b.H = a.H;
  }
  a.H = WarpHue(a.H);
  b.H = WarpHue(b.H);
  TMixHLS m = MixStraight(a, b, x);
  DullDistantHues(a, b, x, m);
  m.H = UnwarpHue(m.H);
  return HLSToColor(MakeHLS(m.H, m.L, m.S));
}

}  // namespace hue
