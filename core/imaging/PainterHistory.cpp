/*
 * Keeps undo steps as before-images of the 64 x 64 tiles an edit touches, for both the paint and
 * outline layers. Push opens a step sized to the layers, with one flag byte per tile. Each Save
 * call clips the announced rectangle and, for every tile it meets whose flag is not yet set,
 * appends that tile's data to the step and records a TTileRef giving where the data sit. Paint
 * tiles are stored as colour runs, outline tiles as their row words. Undo removes the newest step
 * and Restore writes its tiles back. Account recomputes memory after every change and drops the
 * oldest steps while the total exceeds MaxBytes.
 */
#include "imaging/PainterHistory.h"

#include <algorithm>

namespace hue {
namespace {

constexpr int kTile = TPainterHistory::kTile;
constexpr std::uint8_t kPaintSaved = 1, kOutlineSaved = 2;
constexpr std::uint32_t kColorBits = 0x00FFFFFFu;

// Rounds up: with kTile 64, 100 pixels give (100 + 63) / 64 = 2 tiles, 128 give 2 and 129 give 3.
int TilesFor(int pixels) {
  return (pixels + kTile - 1) / kTile;
}

}  // namespace

// Capacities rather than sizes are summed, so memory a vector has reserved but not filled also
// counts toward MaxBytes.
std::size_t TPainterHistory::TStep::Bytes() const {
  return sizeof(TStep) + Saved.capacity() +
         (PaintTiles.capacity() + OutlineTiles.capacity()) * sizeof(TTileRef) +
         PaintData.capacity() * sizeof(std::uint32_t) +
         OutlineData.capacity() * sizeof(std::uint64_t);
}

void TPainterHistory::Clear() {
  steps_.clear();
  bytes_ = 0;
}

void TPainterHistory::Push(int width, int height) {
  // With MaxSteps 0 or less no step is opened.
  if (MaxSteps <= 0) return;
  // Exactly one step goes per push, so lowering MaxSteps shrinks the history step by step.
  if (Count() >= MaxSteps) steps_.pop_front();
  TStep& s = steps_.emplace_back();
  s.Width = width;
  s.Height = height;
  s.Columns = TilesFor(width);
  // One zeroed flag byte per tile; a 100 x 130 layer gives 2 columns by 3 rows, so 6 bytes.
  s.Saved.assign(static_cast<std::size_t>(s.Columns) * TilesFor(height), 0);
  // The new step alone can push the total over MaxBytes, which then drops older steps.
  Account();
}

void TPainterHistory::SavePaint(const TSurface32& paint, const TRect& r) {
  SaveTiles(r, &paint, nullptr);
}

void TPainterHistory::SaveOutline(const TSurface1& outline, const TRect& r) {
  SaveTiles(r, nullptr, &outline);
}

void TPainterHistory::SaveAll(const TSurface32& paint, const TSurface1& outline) {
  SaveTiles(paint.Bounds(), &paint, &outline);
}

void TPainterHistory::SaveTiles(const TRect& r, const TSurface32* paint, const TSurface1* outline) {
  if (steps_.empty()) return;
  TStep& s = steps_.back();
  // Layers of another size than the step's (a new picture was loaded) are never saved in part:
  // the step keeps what it had, and SaveAll before the load saved everything.
  const TRect bounds{0, 0, s.Width, s.Height};
  if ((paint && paint->Bounds() != bounds) || (outline && outline->Bounds() != bounds)) return;
  const TRect c = IntersectRect(r, bounds);
  if (c.IsEmpty()) return;
  // Changed gathers the union of every clipped rectangle, and Undo returns it.
  s.Changed = s.Changed.IsEmpty() ? c : UnionRect(s.Changed, c);
  bool grew = false;
  // Right and Bottom are exclusive, so (Bottom - 1) / kTile is the last tile row touched; Top 60
  // with Bottom 70 visits tile rows 0 and 1.
  for (int ty = c.Top / kTile; ty <= (c.Bottom - 1) / kTile; ++ty)
    for (int tx = c.Left / kTile; tx <= (c.Right - 1) / kTile; ++tx) {
      std::uint8_t& saved = s.Saved[static_cast<std::size_t>(ty) * s.Columns + tx];
      if (paint && !(saved & kPaintSaved)) {
        SavePaintTile(s, tx, ty, *paint);
        saved |= kPaintSaved;
        grew = true;
      }
      if (outline && !(saved & kOutlineSaved)) {
        SaveOutlineTile(s, tx, ty, *outline);
        saved |= kOutlineSaved;
        grew = true;
      }
    }
  // Memory is recounted only when new data were stored, so announcing tiles that are already saved
  // costs nothing.
  if (grew) Account();
}

void TPainterHistory::SavePaintTile(TStep& s, int tx, int ty, const TSurface32& paint) {
  // The tile's offset is taken before appending; its count is the number of words appended
  // afterwards.
  const auto offset = static_cast<std::uint32_t>(s.PaintData.size());
  // Edge tiles are clipped to the layer, so in a 100-pixel-wide layer the second tile column
  // covers x 64 to 99.
  const int x0 = tx * kTile, x1 = std::min(x0 + kTile, s.Width);
  const int y1 = std::min((ty + 1) * kTile, s.Height);
  for (int y = ty * kTile; y < y1; ++y) {
    const std::uint32_t* row = paint.Row(y);
    for (int x = x0; x < x1;) {
      // The top byte is dropped, because it holds the run length in the stored word.
      const std::uint32_t colour = row[x] & kColorBits;
      int end = x + 1;
      // A run stops at the tile's right edge, so it is at most 64 pixels long and fits in the
      // 8-bit length; runs never cross rows, which Restore depends on.
      while (end < x1 && (row[end] & kColorBits) == colour)
        ++end;
      // Three pixels of 0x00FF00 become 0x0300FF00.
      s.PaintData.push_back(static_cast<std::uint32_t>(end - x) << 24 | colour);
      x = end;
    }
  }
  s.PaintTiles.push_back(
      {ty * s.Columns + tx, offset, static_cast<std::uint32_t>(s.PaintData.size()) - offset});
}

void TPainterHistory::SaveOutlineTile(TStep& s, int tx, int ty, const TSurface1& outline) {
  const auto offset = static_cast<std::uint32_t>(s.OutlineData.size());
  const int y0 = ty * kTile, y1 = std::min(y0 + kTile, s.Height);
  // One word per row (a tile is one word wide); a tile whose rows are all alike keeps one.
  const std::uint64_t first = outline.Row(y0)[tx];
  bool alike = true;
  for (int y = y0 + 1; y < y1 && alike; ++y)
    alike = outline.Row(y)[tx] == first;
  // Storing a single word gives the tile a Count of 1, which Restore reads as the same word for
  // every row.
  if (alike) {
    s.OutlineData.push_back(first);
  } else {
    for (int y = y0; y < y1; ++y)
      s.OutlineData.push_back(outline.Row(y)[tx]);
  }
  s.OutlineTiles.push_back(
      {ty * s.Columns + tx, offset, static_cast<std::uint32_t>(s.OutlineData.size()) - offset});
}

TRect TPainterHistory::Undo(TSurface32& paint, TSurface1& outline) {
  if (steps_.empty()) return {};
  // The step leaves the deque before restoring, so the Account call afterwards no longer counts
  // it.
  TStep step = std::move(steps_.back());
  steps_.pop_back();
  TRect changed = step.Changed;
  const TRect bounds{0, 0, step.Width, step.Height};
  // When the layers are another size, they are replaced by fresh surfaces of the step's size and
  // the whole area is reported as changed.
  if (paint.Bounds() != bounds || outline.Bounds() != bounds) {
    paint = TSurface32(step.Width, step.Height);
    outline = TSurface1(step.Width, step.Height);
    changed = bounds;
  }
  Restore(step, paint, outline);
  Account();
  return changed;
}

void TPainterHistory::Restore(const TStep& s, TSurface32& paint, TSurface1& outline) const {
  for (const TTileRef& t : s.PaintTiles) {
    // The tile number is split back into column and row using the step's own Columns.
    const int tx = t.Index % s.Columns, ty = t.Index / s.Columns;
    const int x0 = tx * kTile, x1 = std::min(x0 + kTile, s.Width);
    const std::uint32_t* run = s.PaintData.data() + t.Offset;
    int x = x0, y = ty * kTile;
    for (std::uint32_t i = 0; i < t.Count; ++i, ++run) {
      // Runs fill the tile left to right, row by row; once a run reaches x1, writing continues at
      // x0 of the next row.
      const int length = static_cast<int>(*run >> 24);
      std::fill_n(paint.Row(y) + x, length, *run & kColorBits);
      x += length;
      if (x >= x1) {
        x = x0;
        ++y;
      }
    }
  }
  for (const TTileRef& t : s.OutlineTiles) {
    const int tx = t.Index % s.Columns, ty = t.Index / s.Columns;
    const int y0 = ty * kTile, y1 = std::min(y0 + kTile, s.Height);
    const std::uint64_t* words = s.OutlineData.data() + t.Offset;
    for (int y = y0; y < y1; ++y)
      outline.Row(y)[tx] = t.Count == 1 ? words[0] : words[y - y0];
  }
}

void TPainterHistory::Account() {
  const auto sum = [this] {
    std::size_t total = 0;
    for (const TStep& s : steps_)
      total += s.Bytes();
    return total;
  };
  bytes_ = sum();
  // The loop stops at one step, so the newest step always survives, even when it alone exceeds
  // MaxBytes.
  while (bytes_ > MaxBytes && steps_.size() > 1) {
    steps_.pop_front();
    bytes_ = sum();
  }
}

}  // namespace hue
