// TPainterHistory: the canvas's undo steps, each holding only what it changed.
//
// A step is opened (Push) before an edit; from then on, until the next step is opened, every
// change of the layers is announced first (SavePaint, SaveOutline, SaveAll with the rectangle
// about to change), and the step keeps the before-image of the 64 x 64 tiles that rectangle
// meets, once per tile: the first announcement of a tile wins, so the step always holds the
// layers as they were when it was opened. Undo writes the newest step back. Paint tiles are held
// run-length encoded (a coloring page is mostly flat areas), outline tiles as their 64-bit rows.
//
// Limits: MaxSteps (the oldest step goes when a push would exceed it, one per push) and MaxBytes
// (the oldest steps go until the history fits, the newest always stays).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

#include "imaging/Basics.h"
#include "imaging/Surface.h"

namespace hue {

class TPainterHistory {
 public:
  static constexpr int kTile = 64;  // tile side in pixels; one outline word wide

  int MaxSteps = 10;                             // 0 (or less) keeps none
  std::size_t MaxBytes = std::size_t{64} << 20;  // memory of all steps together

  bool Empty() const { return steps_.empty(); }
  int Count() const { return static_cast<int>(steps_.size()); }
  // The memory the steps hold, in bytes.
  std::size_t Bytes() const { return bytes_; }
  void Clear();

  // Opens a step for layers of this size.
  void Push(int width, int height);
  // Announce a change inside r of the paint layer, of the outline layer, or of everything
  // (r is clipped to the layers). Without an open step they do nothing.
  void SavePaint(const TSurface32& paint, const TRect& r);
  void SaveOutline(const TSurface1& outline, const TRect& r);
  void SaveAll(const TSurface32& paint, const TSurface1& outline);

  // Writes the newest step's before-image into the layers and drops the step. Layers of
  // another size than the step's are first re-made at its size (the step then holds them
  // whole). Returns the rectangle that changed; empty when there was no step.
  TRect Undo(TSurface32& paint, TSurface1& outline);

 private:
  struct TTileRef {
    int Index;             // tile number: row * columns + column
    std::uint32_t Offset;  // where its data start in Data
    std::uint32_t Count;   // how many words
  };
  struct TStep {
    int Width = 0, Height = 0, Columns = 0;
    std::vector<std::uint8_t> Saved;  // per tile: bit 0 paint saved, bit 1 outline saved
    std::vector<TTileRef> PaintTiles, OutlineTiles;
    std::vector<std::uint32_t> PaintData;  // runs: length << 24 | 0x00RRGGBB
    std::vector<std::uint64_t> OutlineData;
    TRect Changed;  // everything announced
    std::size_t Bytes() const;
  };

  void SaveTiles(const TRect& r, const TSurface32* paint, const TSurface1* outline);
  void SavePaintTile(TStep& s, int tx, int ty, const TSurface32& paint);
  void SaveOutlineTile(TStep& s, int tx, int ty, const TSurface1& outline);
  void Restore(const TStep& s, TSurface32& paint, TSurface1& outline) const;
  // Recounts the memory and drops the oldest steps while it is over MaxBytes.
  void Account();

  std::deque<TStep> steps_;
  std::size_t bytes_ = 0;
};

}  // namespace hue
