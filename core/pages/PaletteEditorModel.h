// What the palette editor does with the palettes, apart from drawing them: every stored palette
// loaded (offered to the child or not), new, copied, renamed, deleted and reordered palettes,
// edited, dragged and adjusted colours, and the one write on OK. Nothing reaches the files before
// Save, so leaving the editor any other way stores nothing.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "imaging/ColorAdjust.h"
#include "imaging/Palette.h"

namespace hue {

// The colour count of a palette: the stored "PalSize" is brought into this range before any
// palette is made, so a hand-edited value neither allocates gigabytes nor leaves no colours. The
// coloring program shows at most 64 palette blobs.
inline constexpr int kMinPaletteSize = 1;
inline constexpr int kMaxPaletteSize = 64;
int ClampPaletteSize(int size);

class TPaletteEditorModel {
 public:
  // An editor without palettes for `paletteSize` colours (clamped).
  explicit TPaletteEditorModel(int paletteSize);

  // An editor with every palette of the settings (WBIni), for the stored palette size.
  static std::unique_ptr<TPaletteEditorModel> LoadFromSettings();

  int PaletteSize() const { return palettes_.ColorCount(); }
  TPaintPalettes& Palettes() { return palettes_; }
  const TPaintPalettes& Palettes() const { return palettes_; }
  // Names in list order.
  std::vector<std::string> Names() const;

  // The list's current palette: its index (-1 for none) and the palette shown in the grid.
  int CurrentIndex() const { return current_; }
  TPaintPalette* Palette();
  const TPaintPalette* Palette() const;
  // Makes palette `index` current; an index outside the list leaves no palette current.
  void SelectPalette(int index);
  // A click on an entry's check box: the entry becomes current and takes the check state.
  void SetChecked(int index, bool checked);

  // The grid's current cell, 0..PaletteSize - 1.
  int CurrentCell() const { return cell_; }
  void SetCurrentCell(int cell);

  // New (copyFrom -1) and Copy (copyFrom the current index): appends a palette that is not
  // offered to the child, with the colours of palette copyFrom or all black, and makes it
  // current. An empty or unusable name, or one in use, is refused with a message (ShowError,
  // then EAbort) and nothing changes.
  void NewPalette(const std::string& name, int copyFrom);
  // Renames the current palette, refusing names as NewPalette does (its own name in other
  // letter case is accepted). Without a current palette nothing happens.
  void RenameCurrent(const std::string& name);
  // Deletes the current palette; the following one becomes current, or the one before when it
  // was the last.
  void DeleteCurrent();
  // Swaps the current palette with the one above or below; it stays current.
  void MoveUp();
  void MoveDown();

  // Colour `cell` of the current palette (silver when there is none or the cell is outside).
  TColor CellColor(int cell) const;
  // Sets colour `cell` of the current palette; nothing without one.
  void SetCellColor(int cell, TColor color);
  // A colour dragged from cell `from` and dropped on cell `to` (-1: below the last row): the
  // colours between shift by one place. False, and nothing changes, without a current palette,
  // with a cell outside the grid or when both are the same.
  bool MoveColor(int from, int to);
  // The colour adjustment on every colour or on the current cell of the current palette.
  void Adjust(const TColorAdjustment& adjustment);

  // OK: writes the palette list and every palette's file, then removes the files of palettes
  // that were loaded under a name the list no longer holds (renamed or deleted), so a later
  // palette of that name starts from its own colours.
  void Save();

 private:
  // Refuses (ShowError) an empty name and one that cannot be a palette name; a name in use is
  // refused by the collection itself, with its own warning.
  static void CheckName(const std::string& name);

  TPaintPalettes palettes_;
  std::vector<std::string> loadedNames_;  // names as loaded, whose files may need removing
  int current_ = -1;
  int cell_ = 0;
};

}  // namespace hue
