#include "imaging/GapStroke.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace hue {
namespace {

// What the search knows of each pixel of its window.
enum : std::uint8_t { kWhite = 0, kLine = 1, kPieceA = 2, kPieceB = 4, kBlocked = 8 };

struct TCandidate {
  TPoint P, Q;
  int Length2;    // squared length
  int SiteDist2;  // squared distance of its middle from the site, doubled coordinates
};

class TStrokeSearch {
 public:
  TStrokeSearch(const TSurface1& outline, const TRunLabels& pieces, int a, int b, TPoint site,
                int maxGap)
      : outline_(outline), max_gap_(maxGap), site_(site) {
    const int r = 2 * maxGap + 3;
    win_ = {std::max(site.X - r, 0), std::max(site.Y - r, 0),
            std::min(site.X + r + 1, outline.Width()), std::min(site.Y + r + 1, outline.Height())};
    cells_.assign(static_cast<std::size_t>(win_.Width()) * win_.Height(), kWhite);
    for (int y = win_.Top; y < win_.Bottom; ++y)
      for (int x = win_.Left; x < win_.Right; ++x) {
        std::uint8_t& c = Cell(x, y);
        if (!Inside(x, y)) {
          c = kBlocked;  // beyond the edge: no way through, and nothing to join
          continue;
        }
        if (!outline.IsWhite(x, y)) {
          c = kLine;
          continue;
        }
        const int piece = pieces.AreaAt(x, y);
        has_a_ |= piece == a;
        has_b_ |= piece == b;
        c = piece == a ? kPieceA : piece == b ? kPieceB : kWhite;
      }
  }

  bool Run(TGap& gap) {
    if (!has_a_ || !has_b_) return false;
    std::vector<TCandidate> candidates = Candidates();
    std::sort(candidates.begin(), candidates.end(), [](const TCandidate& l, const TCandidate& r) {
      return l.Length2 != r.Length2 ? l.Length2 < r.Length2 : l.SiteDist2 < r.SiteDist2;
    });
    constexpr std::size_t kMaxTries = 200;
    for (std::size_t i = 0; i < candidates.size() && i < kMaxTries; ++i) {
      if (!Separates(candidates[i])) continue;
      const TCandidate& c = candidates[i];
      gap.A = c.P;
      gap.B = c.Q;
      gap.Width = std::max(std::abs(c.Q.X - c.P.X), std::abs(c.Q.Y - c.P.Y)) - 1;
      return true;
    }
    return false;
  }

 private:
  bool Inside(int x, int y) const {
    return x >= 0 && y >= 0 && x < outline_.Width() && y < outline_.Height();
  }
  std::uint8_t& Cell(int x, int y) {
    return cells_[static_cast<std::size_t>(y - win_.Top) * win_.Width() + (x - win_.Left)];
  }

  // Pairs of line pixels 2 .. maxGap + 1 steps apart whose line between them is all white.
  std::vector<TCandidate> Candidates() {
    std::vector<TCandidate> out;
    const int reach = max_gap_ + 1;
    for (int py = win_.Top; py < win_.Bottom; ++py)
      for (int px = win_.Left; px < win_.Right; ++px) {
        if (Cell(px, py) != kLine) continue;
        for (int qy = py; qy <= std::min(py + reach, win_.Bottom - 1); ++qy)
          for (int qx = std::max(px - reach, win_.Left); qx <= std::min(px + reach, win_.Right - 1);
               ++qx) {
            if (qy == py && qx <= px) continue;
            if (std::max(std::abs(qx - px), qy - py) < 2 || Cell(qx, qy) != kLine) continue;
            if (!WhiteBetween({px, py}, {qx, qy})) continue;
            const int mx = px + qx - 2 * site_.X, my = py + qy - 2 * site_.Y;
            out.push_back({{px, py},
                           {qx, qy},
                           (qx - px) * (qx - px) + (qy - py) * (qy - py),
                           mx * mx + my * my});
          }
      }
    return out;
  }

  bool WhiteBetween(TPoint p, TPoint q) {
    const std::vector<TPoint> line = LinePoints(p, q);
    for (std::size_t i = 1; i + 1 < line.size(); ++i)
      if (Cell(line[i].X, line[i].Y) & (kLine | kBlocked)) return false;
    return true;
  }

  // Whether no 4-connected path inside the window leads from piece a to piece b once the
  // candidate's line is drawn.
  bool Separates(const TCandidate& c) {
    std::vector<std::uint8_t> cells = cells_;
    auto cell = [&](int x, int y) -> std::uint8_t& {
      return cells[static_cast<std::size_t>(y - win_.Top) * win_.Width() + (x - win_.Left)];
    };
    for (const TPoint& p : LinePoints(c.P, c.Q))
      cell(p.X, p.Y) = kLine;
    std::vector<TPoint> stack;
    for (int y = win_.Top; y < win_.Bottom; ++y)
      for (int x = win_.Left; x < win_.Right; ++x)
        if (cell(x, y) == kPieceA) {
          cell(x, y) = kBlocked;
          stack.push_back({x, y});
        }
    while (!stack.empty()) {
      const TPoint u = stack.back();
      stack.pop_back();
      const TPoint next[4] = {{u.X - 1, u.Y}, {u.X + 1, u.Y}, {u.X, u.Y - 1}, {u.X, u.Y + 1}};
      for (const TPoint& v : next) {
        if (!win_.Contains(v)) continue;
        std::uint8_t& k = cell(v.X, v.Y);
        if (k == kPieceB) return false;
        if (k == kWhite || k == kPieceA) {
          k = kBlocked;
          stack.push_back(v);
        }
      }
    }
    return true;
  }

  const TSurface1& outline_;
  int max_gap_;
  TPoint site_;
  TRect win_;
  std::vector<std::uint8_t> cells_;
  bool has_a_ = false, has_b_ = false;
};

// Whether the line through p ends near p: of the line pixels joined to p inside the square of
// `radius` around it, those on the square's border form one stretch (the line comes in from one
// side and stops) or none (a dot). A line passing by crosses the border twice.
bool LineEndsAt(const TSurface1& outline, TPoint p, int radius) {
  const int W = outline.Width(), H = outline.Height();
  if (p.X < 0 || p.Y < 0 || p.X >= W || p.Y >= H) return false;
  const int side = 2 * radius + 1;
  std::vector<std::uint8_t> joined(static_cast<std::size_t>(side) * side, 0);
  auto at = [&](int x, int y) -> std::uint8_t& {
    return joined[static_cast<std::size_t>(y - p.Y + radius) * side + (x - p.X + radius)];
  };
  std::vector<TPoint> stack{p};
  at(p.X, p.Y) = 1;
  while (!stack.empty()) {
    const TPoint u = stack.back();
    stack.pop_back();
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const int x = u.X + dx, y = u.Y + dy;
        if (std::abs(x - p.X) > radius || std::abs(y - p.Y) > radius) continue;
        if (x < 0 || y < 0 || x >= W || y >= H || outline.IsWhite(x, y) || at(x, y)) continue;
        at(x, y) = 1;
        stack.push_back({x, y});
      }
  }
  // The border clockwise from the top-left corner.
  std::vector<std::uint8_t> ring;
  for (int i = -radius; i < radius; ++i)
    ring.push_back(at(p.X + i, p.Y - radius));
  for (int i = -radius; i < radius; ++i)
    ring.push_back(at(p.X + radius, p.Y + i));
  for (int i = radius; i > -radius; --i)
    ring.push_back(at(p.X + i, p.Y + radius));
  for (int i = radius; i > -radius; --i)
    ring.push_back(at(p.X - radius, p.Y + i));
  int stretches = 0;
  for (std::size_t i = 0; i < ring.size(); ++i)
    if (ring[i] && !ring[(i + ring.size() - 1) % ring.size()]) ++stretches;
  const bool all = std::all_of(ring.begin(), ring.end(), [](std::uint8_t v) { return v != 0; });
  return !all && stretches <= 1;
}

}  // namespace

std::vector<TPoint> LinePoints(TPoint a, TPoint b) {
  std::vector<TPoint> out;
  const int dx = std::abs(b.X - a.X), dy = -std::abs(b.Y - a.Y);
  const int sx = a.X < b.X ? 1 : -1, sy = a.Y < b.Y ? 1 : -1;
  int err = dx + dy;
  for (TPoint p = a;;) {
    out.push_back(p);
    if (p == b) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      p.X += sx;
    }
    if (e2 <= dx) {
      err += dx;
      p.Y += sy;
    }
  }
  return out;
}

bool FindClosingStroke(const TSurface1& outline, const TRunLabels& pieces, int a, int b,
                       TPoint site, int maxGap, TGap& gap) {
  if (!TStrokeSearch(outline, pieces, a, b, site, maxGap).Run(gap)) return false;
  // An opening is a gap when a line stops at it; two lines that only pass close by (a wheel
  // above its rail, a shape near the picture's edge) leave a narrow place, not a gap.
  const int radius = maxGap + 3;
  return LineEndsAt(outline, gap.A, radius) || LineEndsAt(outline, gap.B, radius);
}

}  // namespace hue
