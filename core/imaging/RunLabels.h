// Connected white areas of a 1-bit picture, found run by run.
//
// The white pixels of each row are cut into runs; runs of neighbouring rows that share a column
// belong to the same area (4-connected, as a fill spreads). Line art has few runs a row, so
// labelling the runs costs far less than labelling every pixel.
#pragma once

#include <cstdint>
#include <vector>

#include "imaging/Basics.h"

namespace hue {

// White pixels [X0, X1) of a row.
struct TRun {
  int X0 = 0;
  int X1 = 0;
};

class TRunLabels {
 public:
  using Word = std::uint64_t;

  // Labels the set bits of `rows`: height rows of wordsPerRow words, pixel x of a row in word
  // x / 64, bit x % 64. Bits at or past `width` are ignored.
  void Build(const Word* rows, int width, int height, int wordsPerRow);

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Count() const { return static_cast<int>(area_.size()); }
  // The runs of row y are Runs()[RowBegin(y) .. RowBegin(y + 1)), left to right.
  int RowBegin(int y) const { return row_begin_[y]; }
  const std::vector<TRun>& Runs() const { return runs_; }
  // The area (0 .. Count() - 1) of run i.
  int AreaOfRun(int i) const { return area_of_run_[i]; }
  // The area holding pixel (x, y), or -1 for a black pixel or a point outside.
  int AreaAt(int x, int y) const;
  // Pixel count and bounding rectangle of an area.
  std::int64_t PixelCount(int area) const { return area_[area]; }
  const TRect& Bounds(int area) const { return bounds_[area]; }

 private:
  void ExtractRuns(const Word* row, int words);
  int Find(int i);

  int width_ = 0;
  int height_ = 0;
  std::vector<TRun> runs_;
  std::vector<int> row_begin_;
  std::vector<int> parent_;
  std::vector<int> area_of_run_;
  std::vector<std::int64_t> area_;
  std::vector<TRect> bounds_;
};

}  // namespace hue
