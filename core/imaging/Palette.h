// Palettes: a named row of colours offered to the child at once, and the ordered collection the
// child steps through and the parent edits.
//
// The model knows nothing of files: the settings store reads and writes palettes as plain colour
// lists (the palette list and one small file per palette, see the settings store).
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "imaging/Basics.h"

namespace hue {

// One palette: a fixed number of colours, all black after creation, and whether the coloring
// program offers it.
class TPaintPalette {
 public:
  explicit TPaintPalette(int count);

  int Count() const { return static_cast<int>(colors_.size()); }

  // Colour i, 0 <= i < Count (an index outside throws std::out_of_range).
  TColor Colors(int i) const { return colors_.at(static_cast<size_t>(i)); }
  TColor& Colors(int i) { return colors_.at(static_cast<size_t>(i)); }
  const std::vector<TColor>& ColorList() const { return colors_; }
  // Takes the first Count colours of the list; colours the list lacks become black.
  void SetColorList(const std::vector<TColor>& colors);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  // Copies the first Count colours of the source (black beyond a shorter source). The enabled
  // mark is not copied.
  void Assign(const TPaintPalette& source);

  // Moves the colour at fromIndex to toIndex; the colours between shift by one place to close
  // the gap (1 -> 4 on A B C D E F gives A C D E B F). Equal indices change nothing.
  void MoveColor(int fromIndex, int toIndex);

 private:
  std::vector<TColor> colors_;
  bool enabled_ = false;
};

// Whether a text can be a palette name. A palette name is a key of the settings file and the base
// of the palette's file name, so it must be non-empty, at most kMaxPaletteNameBytes bytes, free
// of path separators, "..", control characters and "=", and must survive an ini file unchanged
// (no blanks at either end, no leading "[" or ";").
inline constexpr size_t kMaxPaletteNameBytes = 200;
bool IsValidPaletteName(const std::string& name);

// The ordered, named collection; it owns its palettes. Names are unique when letter case is
// ignored; every palette has ColorCount colours.
class TPaintPalettes {
 public:
  explicit TPaintPalettes(int colorCount);
  TPaintPalettes(const TPaintPalettes&) = delete;
  TPaintPalettes& operator=(const TPaintPalettes&) = delete;

  int ColorCount() const { return color_count_; }
  int Count() const { return static_cast<int>(list_.size()); }

  // The palette and its name at position i (an index outside throws std::out_of_range). The
  // palette's address stays valid until it is deleted or the collection cleared.
  TPaintPalette& Items(int i) { return *list_.at(static_cast<size_t>(i)).second; }
  const TPaintPalette& Items(int i) const { return *list_.at(static_cast<size_t>(i)).second; }
  const std::string& Names(int i) const { return list_.at(static_cast<size_t>(i)).first; }

  // Renames palette i. A name another palette has (ignoring case) or an invalid name is refused
  // with a warning through ShowError, which ends the command silently; the collection stays as
  // it was. The palette's own name in other letter case is accepted.
  void SetNames(int i, const std::string& name);

  // Position of the palette with this name (ignoring case), or -1.
  int IndexOf(const std::string& name) const;

  // Appends a palette of ColorCount colours under name, copying palette copyFrom's colours when
  // 0 <= copyFrom < Count (otherwise all black), not enabled, and returns it. Refuses a name in
  // use or an invalid name as SetNames does.
  TPaintPalette& Add(const std::string& name, int copyFrom);

  void Delete(int i);
  // Swaps two palettes with their names.
  void Exchange(int i1, int i2);
  void Clear() { list_.clear(); }
  // Clears names and fills it with the palette names in order.
  void GetNames(std::vector<std::string>& names) const;

 private:
  // Refuses (ShowError) a name that is invalid or used by a palette other than position self.
  void CheckName(const std::string& name, int self) const;

  int color_count_;
  std::vector<std::pair<std::string, std::unique_ptr<TPaintPalette>>> list_;
};

}  // namespace hue
