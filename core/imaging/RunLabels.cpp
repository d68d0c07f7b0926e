/*
 * Labels the white pixels of a packed 1-bit picture as connected areas. Build cuts each row into
 * runs with ExtractRuns and records where each row's runs start in row_begin_. It then joins
 * overlapping runs of adjacent rows in a union-find forest kept in parent_. Finally it numbers the
 * roots densely and collects each area's pixel count and bounds. AreaAt answers point queries
 * afterwards, so Build must run first.
 */
#include "imaging/RunLabels.h"

#include <algorithm>
#include <bit>

namespace hue {

void TRunLabels::ExtractRuns(const Word* row, int words) {
  bool inRun = false;
  int start = 0;
  for (int i = 0; i < words; ++i) {
    Word w = row[i];
    const int base = i * 64;
    if (base + 64 > width_)
      w &= (width_ - base >= 64) ? ~Word{0} : ((Word{1} << (width_ - base)) - 1);
    int pos = 0;
    while (pos < 64) {
      const Word rest = ~Word{0} << pos;
      // Bits below pos are already handled. Outside a run the scan looks for the next set bit,
      // inside a run for the next clear one. For example, with bits 3..5 set the run starts at 3
      // and the clear bit 6 closes it as [3, 6).
      const Word hits = (inRun ? ~w : w) & rest;
      if (hits == 0) break;
      pos = std::countr_zero(hits);
      if (inRun)
        runs_.push_back({start, base + pos});
      else
        start = base + pos;
      inRun = !inRun;
    }
  }
  // A run still open after the last word reaches the right edge.
  if (inRun) runs_.push_back({start, width_});
}

int TRunLabels::Find(int i) {
  while (parent_[i] != i) {
    // Path halving: each visited run is pointed at its grandparent, which shortens later searches.
    parent_[i] = parent_[parent_[i]];
    i = parent_[i];
  }
  return i;
}

void TRunLabels::Build(const Word* rows, int width, int height, int wordsPerRow) {
  width_ = width;
  height_ = height;
  runs_.clear();
  row_begin_.assign(1, 0);
  for (int y = 0; y < height; ++y) {
    ExtractRuns(rows + static_cast<std::size_t>(y) * wordsPerRow, wordsPerRow);
    row_begin_.push_back(static_cast<int>(runs_.size()));
  }
  parent_.resize(runs_.size());
  for (std::size_t i = 0; i < parent_.size(); ++i)
    parent_[i] = static_cast<int>(i);
  // Runs of neighbouring rows that share a column join.
  for (int y = 1; y < height; ++y) {
    int i = row_begin_[y - 1], j = row_begin_[y];
    const int iEnd = row_begin_[y], jEnd = row_begin_[y + 1];
    while (i < iEnd && j < jEnd) {
      const TRun& a = runs_[i];
      const TRun& b = runs_[j];
      if (a.X0 < b.X1 && b.X0 < a.X1) {
        const int ra = Find(i), rb = Find(j);
        // The smaller index always becomes the root, so every root is the first run of its area in
        // row order.
        if (ra != rb) parent_[std::max(ra, rb)] = std::min(ra, rb);
      }
      // Advance whichever run ends first. For example, a = [0, 5) and b = [3, 8) join, then a is
      // passed. Runs that only touch at a corner, such as [0, 3) and [3, 5), do not overlap and
      // stay apart.
      if (a.X1 < b.X1)
        ++i;
      else
        ++j;
    }
  }
  // Dense area numbers in order of first appearance, with sizes and bounds.
  area_of_run_.assign(runs_.size(), -1);
  area_.clear();
  bounds_.clear();
  for (int y = 0; y < height; ++y) {
    for (int i = row_begin_[y]; i < row_begin_[y + 1]; ++i) {
      const int root = Find(i);
      if (area_of_run_[root] < 0) {
        area_of_run_[root] = static_cast<int>(area_.size());
        area_.push_back(0);
        // The root is met before any other run of its area, so this run lies in the area's top row
        // and Top never needs updating.
        bounds_.push_back({runs_[i].X0, y, runs_[i].X1, y + 1});
      }
      const int a = area_of_run_[root];
      area_of_run_[i] = a;
      area_[a] += runs_[i].X1 - runs_[i].X0;
      TRect& r = bounds_[a];
      r.Left = std::min(r.Left, runs_[i].X0);
      r.Right = std::max(r.Right, runs_[i].X1);
      r.Bottom = y + 1;
    }
  }
}

int TRunLabels::AreaAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return -1;
  const auto first = runs_.begin() + row_begin_[y], last = runs_.begin() + row_begin_[y + 1];
  // This finds the first run ending right of x. If that run also starts right of x, x falls in a
  // black gap.
  const auto it = std::upper_bound(first, last, x, [](int v, const TRun& r) { return v < r.X1; });
  if (it == last || it->X0 > x) return -1;
  return area_of_run_[it - runs_.begin()];
}

}  // namespace hue
