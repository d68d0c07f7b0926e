#include "imaging/BoxReduce.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace hue {
namespace {

struct TSpan {
  int begin;
  int end;  // past the last source pixel
};

std::vector<TSpan> Spans(int s, int d) {
  std::vector<TSpan> spans(d);
  for (int i = 0; i < d; ++i) {
    if (d <= s) {
      spans[i] = {static_cast<int>(std::int64_t{i} * s / d),
                  static_cast<int>(std::int64_t{i + 1} * s / d)};
    } else {
      const int nearest = static_cast<int>((2 * std::int64_t{i} + 1) * s / (2 * std::int64_t{d}));
      spans[i] = {nearest, nearest + 1};
    }
  }
  return spans;
}

// Per destination column: the channel sums of its box over the rows seen so far.
struct TSums {
  std::vector<std::uint64_t> r, g, b;
  explicit TSums(int n) : r(n), g(n), b(n) {}
  void Clear() {
    std::fill(r.begin(), r.end(), 0);
    std::fill(g.begin(), g.end(), 0);
    std::fill(b.begin(), b.end(), 0);
  }
};

// Adds one source row to the sums. Pixels are summed in packed lanes: red and blue in the two
// 16-bit halves of one word, green in the middle of another, flushed every 256 pixels before a
// lane can overflow (256 x 255 < 65536).
void AddRow(const std::uint32_t* row, const std::vector<TSpan>& cols, TSums& sums) {
  for (std::size_t i = 0; i < cols.size(); ++i) {
    std::uint64_t r = 0, g = 0, b = 0;
    for (int x = cols[i].begin; x < cols[i].end;) {
      const int stop = std::min(cols[i].end, x + 256);
      std::uint32_t rb = 0, gg = 0;
      for (; x < stop; ++x) {
        rb += row[x] & 0x00FF00FFu;
        gg += row[x] & 0x0000FF00u;
      }
      r += rb >> 16;
      b += rb & 0xFFFFu;
      g += gg >> 8;
    }
    sums.r[i] += r;
    sums.g[i] += g;
    sums.b[i] += b;
  }
}

// The rounded average (sum + n div 2) div n of a box of n pixels, at most 255. The division is
// a multiplication: for numerators below 2^32 the quotient is the high half of the numerator
// times 2^64 / n rounded up, exactly (n > 1). A row of boxes has at most two sizes, so each
// divider serves many pixels; the rare box of 2^24 pixels or more divides plainly.
class TAverager {
 public:
  explicit TAverager(std::uint64_t n) : n_(n), magic_(n > 1 ? ~std::uint64_t{0} / n + 1 : 0) {}
  std::uint64_t Pixels() const { return n_; }
  std::uint32_t operator()(std::uint64_t sum) const {
    const std::uint64_t x = sum + n_ / 2;
    std::uint64_t q = x;
    if (n_ > 1)
      q = x >> 32 ? x / n_
                  : static_cast<std::uint64_t>((static_cast<unsigned __int128>(magic_) * x) >> 64);
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(255, q));
  }

 private:
  std::uint64_t n_, magic_;
};

}  // namespace

void BoxReduce(const TSurface32& src, TSurface32& dst) {
  if (dst.IsEmpty()) return;
  if (src.IsEmpty()) {
    dst.Fill(0xFFFFFF);
    return;
  }
  const std::vector<TSpan> cols = Spans(src.Width(), dst.Width());
  const std::vector<TSpan> rows = Spans(src.Height(), dst.Height());
  TSums sums(dst.Width());
  for (int j = 0; j < dst.Height(); ++j) {
    sums.Clear();
    for (int y = rows[j].begin; y < rows[j].end; ++y)
      AddRow(src.Row(y), cols, sums);
    const std::uint64_t h = rows[j].end - rows[j].begin;
    std::uint32_t* out = dst.Row(j);
    TAverager last(h * (cols[0].end - cols[0].begin)), other = last;
    for (int i = 0; i < dst.Width(); ++i) {
      const std::uint64_t n = h * (cols[i].end - cols[i].begin);
      if (n != last.Pixels()) {
        std::swap(last, other);
        if (n != last.Pixels()) last = TAverager(n);
      }
      out[i] = (last(sums.r[i]) << 16) | (last(sums.g[i]) << 8) | last(sums.b[i]);
    }
  }
}

}  // namespace hue
