// TfrmPalettes, "Coloring Book: Palettes": the parent chooses which palettes the coloring program
// offers (a check mark each) and in which order, makes, copies, renames and deletes palettes,
// and edits, drags and adjusts their colours. The rules live in TPaletteEditorModel; this window
// shows the model and forwards what the parent does. Nothing is stored before OK.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <functional>
#include <memory>
#include <string>

#include "controls/BitButton.h"
#include "huekeeper/PaletteGrid.h"
#include "pages/PaletteEditorModel.h"

namespace hue {

class TfrmPalettes : public QDialog {
  Q_OBJECT

 public:
  // The editor with every stored palette.
  explicit TfrmPalettes(QWidget* parent = nullptr);
  ~TfrmPalettes() override;

  TPaletteEditorModel& Model() { return *model_; }

  // The list refilled from the model, entry `index` current.
  void RefreshPalettes(int index);
  // New (copyFrom -1) and Copy: asks for a name until a usable one is given or the prompt is
  // cancelled.
  void NewPalette(int copyFrom);
  void RenamePalette();
  void DeletePalette();
  void MovePaletteUp();
  void MovePaletteDown();
  void AdjustColors();
  // The colour dialog for the grid's current cell.
  void EditCurrentColor();
  // OK: stores everything and closes; a failed write keeps the editor open with its changes.
  void SavePalettes();

  QLabel* lblCatalog;
  QListWidget* lbPalettes;
  TWBitBtn* btnCopy;
  TWBitBtn* btnNew;
  TWBitBtn* btnRename;
  TWBitBtn* btnDelete;
  TWBitBtn* btnUp;
  TWBitBtn* btnDown;
  TWBitBtn* btnAdjust;
  QScrollArea* grdScroll;
  TPaletteGrid* grdPalette;
  TWBitBtn* btnOK;
  TWBitBtn* btnCancel;

 private:
  void BuildLayout();
  void ConnectControls();
  void SelectPalette(int index);
  // The grid and the current palette's swatch show changed colours.
  void ColorsChanged();
  void UpdateButtons();
  // Asks for a palette name and hands it to `use`; a name `use` refuses (its message shown) is
  // asked for again. False when the prompt was cancelled.
  bool AskName(const char* captionKey, const char* promptKey, const QString& initial,
               const std::function<void(const std::string&)>& use);

  std::unique_ptr<TPaletteEditorModel> model_;
};

// ShowPaletteEditor: runs the editor; true when it was closed with OK.
bool ShowPaletteEditor(QWidget* parent = nullptr);

}  // namespace hue
