// The coloring window's colours and tools: the window's side of TColoringState (sounds,
// pointers, blob pictures and lit hot spots) and the painter's events forwarded to it.
#include <QCursor>

#include "PaintWindow.h"
#include "hueland/CursorTable.h"
#include "pages/SettingsStore.h"
#include "ui/EntryGuard.h"
#include "ui/PaintBlobs.h"
#include "ui/PainterWidget.h"

namespace hue {

// Hands the palettes to the coloring state and routes its callbacks to this window, so every
// sound, palette, mixer, dropper or hot-spot change the state makes shows here. The lambdas
// capture this, so they are valid only while the window lives.
void TfrmPaint::ConnectColoring() {
  TColoringState& c = *coloring_;
  c.SetPalettes(palettes_.get());
  c.OnPlay = [this](TSoundEffect e) { Play(e); };
  // Palette and mixer changes both re-mark the chosen blob, because one chosen slot index spans
  // both.
  c.OnShowPalette = [this](const TPaintPalette& p) {
    palette_->SetPalette(p);
    ShowChosenColor();
  };
  c.OnShowMixerBlob = [this](int i, TColor color) {
    mixer_->SetBlobColor(i, color);
    ShowChosenColor();
  };
  c.OnShowDropper = [this](int level, TColor color) { ShowDropper(level, color); };
  c.OnShowSpots = [this] { ShowSpots(); };
}

void TfrmPaint::MixerClickIndex(int index) {
  // The mix-to-brush option is read at every click, so a changed setting applies to the next
  // click.
  coloring_->MixerClickIndex(index, WBIni().MixToBrush());
}

// Only with image pointers: a level above 0 recolours the dropper pointer, and the visible pointer
// switches only while the dropper tool is active.
void TfrmPaint::ShowDropper(int level, TColor color) {
  if (!cursors_.UseImgCursors()) return;
  if (level > 0) cursors_.Recolor(coloring_->DropperCursor(), color);
  if (Painter().PaintMode() == pmDropper) SetCursor(coloring_->DropperCursor());
}

void TfrmPaint::ShowSpots() {
  const int tool = Painter().PaintMode();
  const int size = coloring_->ActiveSizeSpot();
  for (int i = 0; i < HotSpots().Count(); ++i) {
    THotSpot& s = HotSpots().Items(i);
    // Tool spots run from pcFill to pcTap in paint-mode order, so the spot at pcFill + 2 lights
    // when the mode is 2.
    if (s.Id >= pcFill && s.Id <= pcTap) s.SetActive(s.Id - pcFill == tool);
    // Size spots are the ids from pcSize0 to just below pcFill; none lights under kNoSpot, and all
    // are disabled when sizes are unavailable.
    if (s.Id >= pcSize0 && s.Id < pcFill) {
      s.SetActive(size != kNoSpot && s.Id - pcSize0 == size);
      s.SetEnabled(coloring_->SizeSpotsAvailable());
    }
  }
}

void TfrmPaint::PainterClickAt(const TPoint& pt) {
  const TToolActed acted = coloring_->PainterClickAt(pt);
  // Flags are only set here, never cleared; a clean also drops the keeper's stay-colored record.
  if (acted.PaintChanged) state_.PaintChanged = true;
  if (acted.OutlineChanged) state_.OutlineChanged = true;
  if (acted.Cleaned) keeper_->ClearStayColored();
}

void TfrmPaint::PainterMouseUp() {
  sounds_.StopAndRewind(TSoundEffect::StrokeUp);
}

void TfrmPaint::ShowChosenColor() {
  const int slot = coloring_->ChosenSlot();
  const int pal = coloring_->PalSize();
  // Slots below PalSize are palette blobs, the rest mixer blobs: with PalSize 12, slot 14 marks
  // mixer blob 2 and clears the palette mark; a negative slot clears both.
  palette_->SetMarkedBlob(slot >= 0 && slot < pal ? slot : -1);
  mixer_->SetMarkedBlob(slot >= pal ? slot - pal : -1);
}

void TfrmPaint::PainterSetPaintColor(TColor color) {
  coloring_->PaintColorSet();
  ShowChosenColor();
  if (!cursors_.UseImgCursors()) return;
  for (int i = 0; i < 3; ++i)
    cursors_.Recolor(i, color);
  // The controls take the rebuilt pointer when it is set again.
  SetCursor(coloring_->ToolCursor(Painter().PaintMode()));
  NudgePointer();
}

void TfrmPaint::PainterSetPaintMode(TPaintMode mode) {
  if (cursors_.UseImgCursors()) SetCursor(coloring_->ToolCursor(mode));
  coloring_->PaintModeSet(mode);
}

void TfrmPaint::SelectSizeSpot(THotSpot* spot) {
  // A null spot clears the size choice; otherwise the spot's offset from pcSize0 is the size
  // index.
  coloring_->SelectSizeSpot(spot ? spot->Id - pcSize0 : kNoSpot);
}

void TfrmPaint::SetCursor(int index) {
  // Pointer indexes here count from 0 and AppCursor's from 1. The mixer and palette show the "No"
  // pointer in modes that ignore their clicks.
  const QCursor cursor = AppCursor(index + 1);
  const TPaintMode mode = Painter().PaintMode();
  const QCursor no = StdCursor(TStdCursor::No);
  painterWidget_->setCursor(cursor);
  mixer_->setCursor(MixerTakesClicks(mode) ? cursor : no);
  palette_->setCursor(PaletteTakesClicks(mode) ? cursor : no);
}

void TfrmPaint::NextPaintMode() {
  coloring_->NextPaintMode();
  NudgePointer();
}

void TfrmPaint::NextMixMode() {
  coloring_->NextMixMode();
  ShowMixMode();
  if (!cursors_.UseImgCursors()) return;
  SetCursor(coloring_->ToolCursor(Painter().PaintMode()));
  NudgePointer();
}

void TfrmPaint::ShowMixMode() {
  for (const TPaintMode tool : {pmFill, pmBrush, pmMBrush})
    cursors_.SetBadge(ToolCursorIndex(tool, 0), MixBadge(tool, Painter().MixMode()));
}

void TfrmPaint::NudgePointer() {
  // A pointer set to where it is makes the window system show the control's current cursor.
  QCursor::setPos(QCursor::pos());
}

}  // namespace hue
