/*
 * Implements the four rectangle operations for every pairing of full-colour and 1-bit surfaces.
 * Each overload first asks ClipOp for the destination area that has a source pixel and the
 * destination-to-source offset, then walks its rows: colour pairs through ForRows32, a 1-bit
 * source into colour through Row1To32, and any 1-bit destination through WriteBits1, which merges
 * up to 64 pixels into one destination word per step. LoadBits reads 64 source bits from any pixel
 * position, and Combine applies the operation to whole words.
 */
#include "imaging/RasterOps.h"

#include <algorithm>
#include <cstring>

namespace hue {
namespace {

using Word = TSurface1::Word;
// The low 24 bits of a pixel; masking with it keeps the top byte of results 0.
constexpr std::uint32_t kWhite = 0x00FFFFFFu;

// The part of the destination rectangle that has both a destination and a source pixel, and the
// offset from destination to source coordinates.
struct TClip {
  TRect r;
  int dx = 0;
  int dy = 0;
};

TClip ClipOp(const TRect& dstBounds, const TRect& dstRect, const TRect& srcBounds, TPoint srcPos) {
  TClip c;
  c.dx = srcPos.X - dstRect.Left;
  c.dy = srcPos.Y - dstRect.Top;
  // The source's bounds moved into destination coordinates: dstRect.Left 10 and srcPos.X 0 give dx
  // -10, so a source spanning 0..100 covers 10..110 here.
  const TRect srcInDst{srcBounds.Left - c.dx, srcBounds.Top - c.dy, srcBounds.Right - c.dx,
                       srcBounds.Bottom - c.dy};
  c.r = IntersectRect(IntersectRect(dstRect, dstBounds), srcInDst);
  return c;
}

// 64 bits of a 1-bit row starting at pixel x (x may be any pixel of the row); bits past the
// row's last word read as white.
inline Word LoadBits(const Word* row, int wordsPerRow, int x) {
  const int w = x >> 6;
  const int shift = x & 63;
  const Word lo = row[w];
  // Returning early on shift 0 avoids the shift by 64 below, which is undefined for a 64-bit word.
  if (shift == 0) return lo;
  // Bits past the row's last word are ones, i.e. white. Example: x 70 reads word 1 from bit 6 and
  // fills the top 6 bits from word 2, or with ones when word 1 is the last.
  const Word hi = (w + 1 < wordsPerRow) ? row[w + 1] : ~Word{0};
  return (lo >> shift) | (hi << (64 - shift));
}

inline Word Combine(Word d, Word s, TRasterOp op) {
  switch (op) {
    case TRasterOp::Copy:
      return s;
    case TRasterOp::And:
      return d & s;
    case TRasterOp::Or:
      return d | s;
    case TRasterOp::OrNotSrc:
      return d | ~s;
  }
  return d;
}

inline Word LowMask(int n) {
  // 64 needs its own case, since shifting 1 by 64 is undefined.
  return n >= 64 ? ~Word{0} : ((Word{1} << n) - 1);
}

template <class Fn>
void ForRows32(TSurface32& dst, const TSurface32& src, const TClip& c, Fn fn) {
  const int n = c.r.Width();
  for (int y = c.r.Top; y < c.r.Bottom; ++y) {
    std::uint32_t* d = dst.Row(y) + c.r.Left;
    const std::uint32_t* s = src.Row(y + c.dy) + c.r.Left + c.dx;
    fn(d, s, n);
  }
}

// 1-bit source into a full-colour row: 64 pixels per source word, whole words that cannot change
// the destination skipped.
void Row1To32(std::uint32_t* d, const Word* srow, int wordsPerRow, int sx, int n, TRasterOp op) {
  for (int i = 0; i < n; i += 64) {
    const int m = std::min(64, n - i);
    // Bits beyond the m pixels left in the row are forced to 1, so a partial last word can still
    // pass the all-white tests below.
    const Word bits = LoadBits(srow, wordsPerRow, sx + i) | ~LowMask(m);
    // AND with white, OR with inverted white and OR with black leave the destination unchanged, so
    // such words skip the per-pixel loop.
    if (op == TRasterOp::And && bits == ~Word{0}) continue;
    if (op == TRasterOp::OrNotSrc && bits == ~Word{0}) continue;
    if (op == TRasterOp::Or && (bits & LowMask(m)) == 0) continue;
    std::uint32_t* p = d + i;
    for (int k = 0; k < m; ++k) {
      // 0 minus the bit is 0 or all ones; masked with kWhite it gives black 000000 or white
      // FFFFFF.
      const std::uint32_t s = (0u - static_cast<std::uint32_t>((bits >> k) & 1u)) & kWhite;
      switch (op) {
        case TRasterOp::Copy:
          p[k] = s;
          break;
        case TRasterOp::And:
          p[k] &= s;
          break;
        case TRasterOp::Or:
          p[k] |= s;
          break;
        case TRasterOp::OrNotSrc:
          p[k] |= s ^ kWhite;
          break;
      }
    }
  }
}

// Writes 64-bit source words into a 1-bit row at pixels [x, x + n); next(i) gives the source
// bits for the n pixels starting at x + i (bit 0 first).
template <class Next>
void WriteBits1(Word* drow, int x, int n, TRasterOp op, Next next) {
  int i = 0;
  while (i < n) {
    const int px = x + i;
    const int bit = px & 63;
    // m stops at the end of the current destination word: for x 60 and n 10 the first step writes
    // bits 60..63 of word 0, the second bits 0..5 of word 1.
    const int m = std::min(n - i, 64 - bit);
    const Word mask = LowMask(m) << bit;
    const Word s = next(i) << bit;
    Word& d = drow[px >> 6];
    // Only the masked bits take the combined value; the word's other pixels keep their old bits.
    d = (d & ~mask) | (Combine(d, s, op) & mask);
    i += m;
  }
}

}  // namespace

void RasterOp(TSurface32& dst, const TRect& dstRect, const TSurface32& src, TPoint srcPos,
              TRasterOp op) {
  const TClip c = ClipOp(dst.Bounds(), dstRect, src.Bounds(), srcPos);
  if (c.r.IsEmpty()) return;
  switch (op) {
    case TRasterOp::Copy:
      ForRows32(dst, src, c, [](std::uint32_t* d, const std::uint32_t* s, int n) {
        // memmove rather than memcpy, so a copy within one surface whose rows overlap is still
        // well defined.
        std::memmove(d, s, static_cast<size_t>(n) * 4);
      });
      break;
    case TRasterOp::And:
      ForRows32(dst, src, c, [](std::uint32_t* d, const std::uint32_t* s, int n) {
        for (int i = 0; i < n; ++i)
          d[i] &= s[i];
      });
      break;
    case TRasterOp::Or:
      ForRows32(dst, src, c, [](std::uint32_t* d, const std::uint32_t* s, int n) {
        for (int i = 0; i < n; ++i)
          d[i] |= s[i];
      });
      break;
    case TRasterOp::OrNotSrc:
      ForRows32(dst, src, c, [](std::uint32_t* d, const std::uint32_t* s, int n) {
        // The inverted source is masked so the top byte stays 0.
        for (int i = 0; i < n; ++i)
          d[i] |= ~s[i] & kWhite;
      });
      break;
  }
}

void RasterOp(TSurface32& dst, const TRect& dstRect, const TSurface1& src, TPoint srcPos,
              TRasterOp op) {
  const TClip c = ClipOp(dst.Bounds(), dstRect, src.Bounds(), srcPos);
  if (c.r.IsEmpty()) return;
  for (int y = c.r.Top; y < c.r.Bottom; ++y)
    Row1To32(dst.Row(y) + c.r.Left, src.Row(y + c.dy), src.WordsPerRow(), c.r.Left + c.dx,
             c.r.Width(), op);
}

void RasterOp(TSurface1& dst, const TRect& dstRect, const TSurface1& src, TPoint srcPos,
              TRasterOp op) {
  const TClip c = ClipOp(dst.Bounds(), dstRect, src.Bounds(), srcPos);
  if (c.r.IsEmpty()) return;
  for (int y = c.r.Top; y < c.r.Bottom; ++y) {
    const Word* srow = src.Row(y + c.dy);
    const int sx = c.r.Left + c.dx;
    WriteBits1(dst.Row(y), c.r.Left, c.r.Width(), op,
               [&](int i) { return LoadBits(srow, src.WordsPerRow(), sx + i); });
  }
}

void RasterOp(TSurface1& dst, const TRect& dstRect, const TSurface32& src, TPoint srcPos,
              TRasterOp op) {
  const TClip c = ClipOp(dst.Bounds(), dstRect, src.Bounds(), srcPos);
  if (c.r.IsEmpty()) return;
  const int n = c.r.Width();
  for (int y = c.r.Top; y < c.r.Bottom; ++y) {
    const std::uint32_t* s = src.Row(y + c.dy) + c.r.Left + c.dx;
    WriteBits1(dst.Row(y), c.r.Left, n, op, [&](int i) {
      const int m = std::min(64, n - i);
      Word bits = 0;
      for (int k = 0; k < m; ++k)
        bits |= static_cast<Word>((s[i + k] & kWhite) == kWhite) << k;
      return bits;
    });
  }
}

TSurface32 ToSurface32(const TSurface1& src) {
  TSurface32 out(src.Width(), src.Height());
  // Copy writes every pixel of the rectangle, so the new surface's starting contents do not
  // matter.
  RasterOp(out, out.Bounds(), src, TRasterOp::Copy);
  return out;
}

TSurface1 ToSurface1(const TSurface32& src) {
  TSurface1 out(src.Width(), src.Height());
  RasterOp(out, out.Bounds(), src, TRasterOp::Copy);
  return out;
}

}  // namespace hue
