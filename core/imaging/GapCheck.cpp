/*
 * Finds and closes gaps in a black-on-white line drawing. FindGaps labels the white areas of the
 * outline and, separately, of a copy whose lines are thickened by maxGap pixels; an area that the
 * thickening splits into two or more sizeable pieces holds a gap. The pieces of such an area are
 * grown back through it all at once, the pixels where two pieces meet are grouped into sites, and
 * each site is handed to FindClosingStroke. CloseGapsInPicture runs the whole chain on a 32-bit
 * picture: outline, gaps, stroke pixels turned black, outline drawn back.
 */
#include "imaging/GapCheck.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "imaging/GapStroke.h"
#include "imaging/RunLabels.h"

namespace hue {
namespace {

using Word = TSurface1::Word;

// The white words of the outline with every line grown by n pixels to the right and down (a
// pixel turns black when a line pixel lies within n columns to its left and n rows above it).
std::vector<Word> ThickenedWhite(const TSurface1& s, int n) {
  const int W = s.Width(), H = s.Height(), words = s.WordsPerRow();
  std::vector<Word> rows(static_cast<std::size_t>(words) * H);
  for (int y = 0; y < H; ++y) {
    const Word* in = s.Row(y);
    Word* out = rows.data() + static_cast<std::size_t>(y) * words;
    for (int i = 0; i < words; ++i) {
      const Word black = ~in[i];
      const Word before = i > 0 ? ~in[i - 1] : Word{0};
      Word grown = black;
      // Pixel x is bit x & 63 of word x >> 6, so shifting a word left by k moves each black pixel
      // k columns right, and the previous word's top k bits carry the pixels that cross the word
      // boundary; for n = 2 a black pixel at column 63 also blackens columns 64 and 65.
      for (int k = 1; k <= n; ++k)
        grown |= (black << k) | (before >> (64 - k));
      out[i] = grown;
    }
  }
  // Columns: a row is black where any of the n rows above (or the edge) is.
  std::vector<Word> white(rows.size());
  for (int y = 0; y < H; ++y) {
    Word* out = white.data() + static_cast<std::size_t>(y) * words;
    for (int i = 0; i < words; ++i) {
      Word black = 0;
      // The vertical pass ORs the row-grown words of row y and of up to n rows above it; near the
      // top only the rows that exist are used, so rows 0 to n-1 take fewer.
      for (int k = 0; k <= n && k <= y; ++k)
        black |= rows[static_cast<std::size_t>(y - k) * words + i];
      out[i] = ~black;
    }
  }
  (void)W;
  return white;
}

// One pixel where the pieces a and b (a < b) grew into each other.
struct TMeeting {
  TPoint P;
  int A, B;
};

// Grows the sizeable pieces of one white area back through it, all at once, step by step, and
// returns the pixels where two pieces meet.
std::vector<TMeeting> MeetingsOf(const TRunLabels& areas, int area, const TRunLabels& pieces,
                                 const std::vector<int>& pieceIds) {
  const TRect box = areas.Bounds(area);
  const int bw = box.Width(), bh = box.Height();
  // -2 marks box pixels of other areas or of lines, -1 marks pixels of this area not yet claimed,
  // and a value of 0 or more is the piece that claimed the pixel; pieces below the size threshold
  // stay -1 and are claimed like the rest.
  std::vector<int> grid(static_cast<std::size_t>(bw) * bh, -2);  // -2 outside, -1 free
  auto at = [&](int x, int y) -> int& {
    return grid[static_cast<std::size_t>(y - box.Top) * bw + (x - box.Left)];
  };
  for (int y = box.Top; y < box.Bottom; ++y)
    for (int i = areas.RowBegin(y); i < areas.RowBegin(y + 1); ++i)
      if (areas.AreaOfRun(i) == area)
        for (int x = areas.Runs()[i].X0; x < areas.Runs()[i].X1; ++x)
          at(x, y) = -1;
  auto eachPieceRun = [&](auto&& visit) {
    for (int y = box.Top; y < box.Bottom; ++y)
      for (int i = pieces.RowBegin(y); i < pieces.RowBegin(y + 1); ++i)
        if (pieceIds[pieces.AreaOfRun(i)] >= 0) visit(y, i);
  };
  eachPieceRun([&](int y, int i) {
    std::fill(&at(pieces.Runs()[i].X0, y), &at(pieces.Runs()[i].X1 - 1, y) + 1,
              pieces.AreaOfRun(i));
  });
  // The growth starts from the pieces' edges: a pixel inside a piece has only pixels of its own
  // piece (or of no area) around it, so it would neither grow nor meet anything.
  auto isFree = [&](int x, int y) { return box.Contains({x, y}) && at(x, y) == -1; };
  std::vector<TPoint> queue;
  eachPieceRun([&](int y, int i) {
    for (int x = pieces.Runs()[i].X0; x < pieces.Runs()[i].X1; ++x)
      if (isFree(x - 1, y) || isFree(x + 1, y) || isFree(x, y - 1) || isFree(x, y + 1))
        queue.push_back({x, y});
  });
  std::vector<TMeeting> meetings;
  // A breadth-first growth from all pieces together: each free pixel is claimed by the piece whose
  // edge reaches it first, so the claims meet about halfway across a narrow passage. A meeting is
  // recorded at u whenever a neighbour already belongs to another piece, so one contact usually
  // yields pixels on both sides and repeated entries.
  for (std::size_t head = 0; head < queue.size(); ++head) {
    const TPoint u = queue[head];
    const int a = at(u.X, u.Y);
    const TPoint next[4] = {{u.X - 1, u.Y}, {u.X + 1, u.Y}, {u.X, u.Y - 1}, {u.X, u.Y + 1}};
    for (const TPoint& v : next) {
      if (!box.Contains(v)) continue;
      int& b = at(v.X, v.Y);
      if (b == -1) {
        b = a;
        queue.push_back(v);
      } else if (b >= 0 && b != a) {
        meetings.push_back({u, std::min(a, b), std::max(a, b)});
      }
    }
  }
  return meetings;
}

// Groups meeting pixels of the same two pieces that touch (8-connected); one site per group, at
// the group's pixel nearest its centre.
std::vector<TMeeting> GroupMeetings(const std::vector<TMeeting>& meetings) {
  // The key mixes the pair and the position; collisions do no harm because find compares the full
  // meeting before returning its index.
  auto key = [](const TMeeting& m) {
    return (static_cast<std::uint64_t>(m.A) << 42) ^ (static_cast<std::uint64_t>(m.B) << 21) ^
           (static_cast<std::uint64_t>(m.P.Y) << 32) ^ static_cast<std::uint64_t>(m.P.X) ^
           (static_cast<std::uint64_t>(m.P.Y) * 2654435761u);
  };
  std::unordered_multimap<std::uint64_t, std::size_t> index;
  for (std::size_t i = 0; i < meetings.size(); ++i)
    index.emplace(key(meetings[i]), i);
  auto find = [&](const TMeeting& probe) -> long {
    const auto range = index.equal_range(key(probe));
    for (auto it = range.first; it != range.second; ++it) {
      const TMeeting& m = meetings[it->second];
      if (m.P == probe.P && m.A == probe.A && m.B == probe.B) return static_cast<long>(it->second);
    }
    return -1;
  };
  std::vector<char> seen(meetings.size(), 0);
  std::vector<TMeeting> sites;
  // Each unseen meeting starts a group, which grows through the eight neighbours of its members
  // that carry the same pair of pieces.
  for (std::size_t i = 0; i < meetings.size(); ++i) {
    if (seen[i]) continue;
    std::vector<std::size_t> group{i};
    seen[i] = 1;
    for (std::size_t g = 0; g < group.size(); ++g) {
      const TMeeting& m = meetings[group[g]];
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const long j = find({{m.P.X + dx, m.P.Y + dy}, m.A, m.B});
          if (j >= 0 && !seen[j]) {
            seen[j] = 1;
            group.push_back(static_cast<std::size_t>(j));
          }
        }
    }
    std::int64_t sx = 0, sy = 0;
    for (std::size_t g : group) {
      sx += meetings[g].P.X;
      sy += meetings[g].P.Y;
    }
    const std::int64_t n = static_cast<std::int64_t>(group.size());
    std::size_t best = group[0];
    std::int64_t bestD = -1;
    for (std::size_t g : group) {
      // Compares n times each point with the sum instead of dividing, so nothing is rounded: for x
      // = 3, 4, 8 on one row, n = 3 and sx = 15 give offsets -6, -3 and 9, and x = 4 wins; of
      // equal distances the first is kept.
      const std::int64_t dx = meetings[g].P.X * n - sx, dy = meetings[g].P.Y * n - sy;
      const std::int64_t d = dx * dx + dy * dy;
      if (bestD < 0 || d < bestD) {
        bestD = d;
        best = g;
      }
    }
    sites.push_back(meetings[best]);
  }
  return sites;
}

// Two gaps count as one stroke when their end points lie within one pixel of each other, in either
// order, so a gap reached from two sites is reported once.
bool SameStroke(const TGap& a, const TGap& b) {
  auto near = [](TPoint p, TPoint q) {
    return std::abs(p.X - q.X) <= 1 && std::abs(p.Y - q.Y) <= 1;
  };
  return (near(a.A, b.A) && near(a.B, b.B)) || (near(a.A, b.B) && near(a.B, b.A));
}

}  // namespace

// Both end points are included: A = (5, 2) and B = (3, 7) give left 3, top 2, right 6, bottom 8.
TRect TGap::Bounds() const {
  return {std::min(A.X, B.X), std::min(A.Y, B.Y), std::max(A.X, B.X) + 1, std::max(A.Y, B.Y) + 1};
}

std::vector<TGap> FindGaps(const TSurface1& outline, int maxGap) {
  // An out-of-range width is clamped, so 0 becomes 1.
  maxGap = std::clamp(maxGap, 1, kMaxGapSize);
  std::vector<TGap> gaps;
  if (outline.IsEmpty()) return gaps;
  TRunLabels areas, pieces;
  areas.Build(outline.Row(0), outline.Width(), outline.Height(), outline.WordsPerRow());
  const std::vector<Word> thick = ThickenedWhite(outline, maxGap);
  pieces.Build(thick.data(), outline.Width(), outline.Height(), outline.WordsPerRow());

  // Each sizeable piece and the area it lies in; areas with two or more of them hold gaps.
  std::vector<int> pieceIds(pieces.Count(), -1);
  std::vector<int> sizeable(areas.Count(), 0);
  std::vector<char> placed(pieces.Count(), 0);
  for (int y = 0; y < outline.Height(); ++y)
    for (int i = pieces.RowBegin(y); i < pieces.RowBegin(y + 1); ++i) {
      const int p = pieces.AreaOfRun(i);
      if (placed[p]) continue;
      placed[p] = 1;
      if (pieces.PixelCount(p) < kMinGapPieceArea) continue;
      // Thickening only turns pixels black, so a piece's pixels are all white in the outline and
      // connected there; the area at any one of them is the area of the whole piece.
      const int area = areas.AreaAt(pieces.Runs()[i].X0, y);
      pieceIds[p] = area;
      ++sizeable[area];
    }
  // No further area is taken once kMaxGapsReported gaps are found; the inner break ends the
  // current area at the same count.
  for (int area = 0; area < areas.Count() && gaps.size() < kMaxGapsReported; ++area) {
    if (sizeable[area] < 2) continue;
    // Only this area's sizeable pieces keep an id, so MeetingsOf grows nothing else.
    std::vector<int> ids(pieces.Count(), -1);
    for (int p = 0; p < pieces.Count(); ++p)
      if (pieceIds[p] == area) ids[p] = p;
    for (const TMeeting& site : GroupMeetings(MeetingsOf(areas, area, pieces, ids))) {
      TGap gap;
      if (!FindClosingStroke(outline, pieces, site.A, site.B, site.P, maxGap, gap)) continue;
      if (std::none_of(gaps.begin(), gaps.end(), [&](const TGap& g) { return SameStroke(g, gap); }))
        gaps.push_back(gap);
      if (gaps.size() >= kMaxGapsReported) break;
    }
  }
  return gaps;
}

std::vector<TPoint> GapStrokePixels(const TGap& gap, int width, int height) {
  const TRect inside{0, 0, width, height};
  const int dx = gap.B.X - gap.A.X, dy = gap.B.Y - gap.A.Y;
  // For a line at least as wide as it is tall each point also takes the pixel below it, otherwise
  // the pixel to its right, giving a stroke two pixels thick; points outside width by height are
  // dropped.
  const TPoint side = std::abs(dx) >= std::abs(dy) ? TPoint{0, 1} : TPoint{1, 0};
  std::vector<TPoint> out;
  for (const TPoint& p : LinePoints(gap.A, gap.B))
    for (const TPoint& q : {p, TPoint{p.X + side.X, p.Y + side.Y}})
      if (inside.Contains(q)) out.push_back(q);
  return out;
}

TRect CloseGaps(TSurface1& outline, const std::vector<TGap>& gaps) {
  TRect changed;
  for (const TGap& gap : gaps)
    for (const TPoint& p : GapStrokePixels(gap, outline.Width(), outline.Height())) {
      // Only pixels that were white are changed and counted, so the returned rectangle covers just
      // the pixels turned black and stays the default TRect when there were none.
      if (!outline.IsWhite(p.X, p.Y)) continue;
      outline.SetWhite(p.X, p.Y, false);
      changed = UnionRect(changed, {p.X, p.Y, p.X + 1, p.Y + 1});
    }
  return changed;
}

TSurface1 OutlineOf(const TSurface32& picture) {
  TSurface1 s(picture.Width(), picture.Height());
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint32_t* row = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x)
      if ((row[x] & 0xFFFFFFu) != 0xFFFFFFu) s.SetWhite(x, y, false);
  }
  return s;
}

void DrawOutline(const TSurface1& outline, TSurface32& picture) {
  for (int y = 0; y < outline.Height(); ++y) {
    std::uint32_t* row = picture.Row(y);
    for (int x = 0; x < outline.Width(); ++x)
      row[x] = outline.IsWhite(x, y) ? 0xFFFFFFu : 0u;
  }
}

int CloseGapsInPicture(TSurface32& picture, int maxGap) {
  TSurface1 outline = OutlineOf(picture);
  const std::vector<TGap> gaps = FindGaps(outline, maxGap);
  // Without gaps the picture is left as it was; otherwise it is redrawn from the outline, and the
  // count returned is of gaps, not of changed pixels.
  if (gaps.empty()) return 0;
  CloseGaps(outline, gaps);
  DrawOutline(outline, picture);
  return static_cast<int>(gaps.size());
}

}  // namespace hue
