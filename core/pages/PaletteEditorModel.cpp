/*
 * Holds the palette collection, the index of the current palette (-1 for none) and the current
 * grid cell, and applies the editor's commands to them in memory. SelectPalette keeps current_
 * either -1 or an index inside the list, and the list commands end by selecting or shifting it.
 * LoadFromSettings records the names it loaded so that Save can remove the files of palettes
 * renamed or deleted since.
 */
#include "pages/PaletteEditorModel.h"

#include <algorithm>

#include "imaging/ColorModel.h"
#include "imaging/ErrorReport.h"
#include "pages/SettingsStore.h"

namespace hue {

namespace {

constexpr TColor kNoPaletteColor = RGB(192, 192, 192);

}  // namespace

int ClampPaletteSize(int size) {
  // For example 0 becomes 1 and 1000 becomes 64.
  return std::clamp(size, kMinPaletteSize, kMaxPaletteSize);
}

TPaletteEditorModel::TPaletteEditorModel(int paletteSize)
    : palettes_(ClampPaletteSize(paletteSize)) {}

std::unique_ptr<TPaletteEditorModel> TPaletteEditorModel::LoadFromSettings() {
  // Palettes are loaded with onlyEnabled false, so disabled ones appear too; with no palettes,
  // SelectPalette(0) leaves none current.
  auto model = std::make_unique<TPaletteEditorModel>(WBIni().PalSize());
  WBIni().LoadPalettes(model->palettes_, false);
  model->loadedNames_ = model->Names();
  model->SelectPalette(0);
  return model;
}

std::vector<std::string> TPaletteEditorModel::Names() const {
  std::vector<std::string> names;
  palettes_.GetNames(names);
  return names;
}

TPaintPalette* TPaletteEditorModel::Palette() {
  return current_ >= 0 ? &palettes_.Items(current_) : nullptr;
}

const TPaintPalette* TPaletteEditorModel::Palette() const {
  return current_ >= 0 ? &palettes_.Items(current_) : nullptr;
}

void TPaletteEditorModel::SelectPalette(int index) {
  current_ = index >= 0 && index < palettes_.Count() ? index : -1;
}

void TPaletteEditorModel::SetChecked(int index, bool checked) {
  // Selecting first means an index outside the list changes no palette.
  SelectPalette(index);
  if (TPaintPalette* p = Palette()) p->SetEnabled(checked);
}

void TPaletteEditorModel::SetCurrentCell(int cell) {
  // With 16 colours, 20 becomes 15 and -3 becomes 0.
  cell_ = std::clamp(cell, 0, PaletteSize() - 1);
}

void TPaletteEditorModel::CheckName(const std::string& name) {
  if (name.empty()) ShowErrorMsg("errPaletteNoName");
  if (!IsValidPaletteName(name)) ShowErrorMsgFmt("errPaletteName", {name});
}

void TPaletteEditorModel::NewPalette(const std::string& name, int copyFrom) {
  CheckName(name);
  palettes_.Add(name, copyFrom);
  // Add appends, so the new palette is the last one.
  SelectPalette(palettes_.Count() - 1);
}

void TPaletteEditorModel::RenameCurrent(const std::string& name) {
  if (current_ < 0) return;
  CheckName(name);
  palettes_.SetNames(current_, name);
}

void TPaletteEditorModel::DeleteCurrent() {
  if (current_ < 0) return;
  palettes_.Delete(current_);
  // The following palette has moved into current_. After deleting the last of three, min(2, 1)
  // picks index 1, and deleting the only palette gives -1.
  SelectPalette(std::min(current_, palettes_.Count() - 1));
}

void TPaletteEditorModel::MoveUp() {
  // current_ <= 0 covers both no palette and the first one.
  if (current_ <= 0) return;
  palettes_.Exchange(current_, current_ - 1);
  --current_;
}

void TPaletteEditorModel::MoveDown() {
  if (current_ < 0 || current_ >= palettes_.Count() - 1) return;
  palettes_.Exchange(current_, current_ + 1);
  ++current_;
}

TColor TPaletteEditorModel::CellColor(int cell) const {
  const TPaintPalette* p = Palette();
  if (!p || cell < 0 || cell >= p->Count()) return kNoPaletteColor;
  return p->Colors(cell);
}

void TPaletteEditorModel::SetCellColor(int cell, TColor color) {
  TPaintPalette* p = Palette();
  if (p && cell >= 0 && cell < p->Count()) p->Colors(cell) = color;
}

bool TPaletteEditorModel::MoveColor(int from, int to) {
  TPaintPalette* p = Palette();
  const auto inside = [&](int cell) { return cell >= 0 && cell < PaletteSize(); };
  if (!p || !inside(from) || !inside(to) || from == to) return false;
  p->MoveColor(from, to);
  return true;
}

void TPaletteEditorModel::Adjust(const TColorAdjustment& adjustment) {
  if (TPaintPalette* p = Palette()) ApplyColorAdjustment(*p, adjustment, cell_);
}

void TPaletteEditorModel::Save() {
  TWBIni& ini = WBIni();
  // Every palette's file is written before any stale file is removed, so removal never comes ahead
  // of the kept palettes' writes.
  ini.SavePalettes(palettes_);
  const std::vector<std::string> kept = Names();
  for (const std::string& name : loadedNames_) {
    // File names are exact on Linux: a palette renamed in another letter case has a new file.
    if (std::find(kept.begin(), kept.end(), name) == kept.end()) ini.RemovePaletteFile(name);
  }
  // Afterwards the kept names count as loaded, so a second Save removes only names dropped since
  // the first.
  loadedNames_ = kept;
}

}  // namespace hue
