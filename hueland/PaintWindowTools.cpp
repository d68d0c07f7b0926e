// The coloring window's colours and tools: palettes, colour positions, the dropper and the
// mixer, what the window does when a tool acted, and switching tools and brush sizes.
#include <QCursor>

#include "PaintRules.h"
#include "PaintWindow.h"
#include "hueland/CursorTable.h"
#include "imaging/ColorModel.h"
#include "pages/SettingsStore.h"
#include "ui/PaintBlobs.h"
#include "ui/PainterWidget.h"

namespace hue {
namespace {

constexpr int kMaxDrops = 5;

bool CarriesPaint(TPaintMode mode) {
  return mode == pmFill || mode == pmBrush || mode == pmMBrush;
}

bool IsSizeSpot(const THotSpot& s) {
  return s.Id >= pcSize0 && s.Id < pcFill;
}

bool IsToolSpot(const THotSpot& s) {
  return s.Id >= pcFill && s.Id <= pcTap;
}

}  // namespace

void TfrmPaint::SelectPalette(int index) {
  if (palettes_->Count() == 0) return;
  paletteIndex_ = WrapIndex(index, palettes_->Count());
  palette_->SetPalette(palettes_->Items(paletteIndex_));
  if (ready_) Play(TSoundEffect::PageTurn);
}

void TfrmPaint::SelectColorSlot(int index) {
  const int total = palSize_ + mixSize_;
  if (total <= 0) return;
  // Empty mixer blobs are passed over in the direction of travel (forwards when there is none).
  const int direction = index < colorSlot_ ? -1 : 1;
  int slot = index;
  for (int tries = 0; tries < total; ++tries) {
    colorSlot_ = WrapIndex(slot, total);
    if (colorSlot_ < palSize_) {
      Painter().SetPaintColor(palette_->BlobColor(colorSlot_));
      return;
    }
    const TColor c = mixer_->BlobColor(colorSlot_ - palSize_);
    if (c != clNoColor) {
      Painter().SetPaintColor(c);
      return;
    }
    slot = colorSlot_ + direction;
  }
}

void TfrmPaint::PaletteClickIndex(int index) {
  const TColor c = palette_->BlobColor(index);
  if (c == clNoColor) return;
  const TPaintMode mode = Painter().PaintMode();
  if (CarriesPaint(mode))
    Painter().SetPaintColor(c);
  else if (mode == pmDropper)
    PickUpPaint(c);
}

void TfrmPaint::PickUpPaint(TColor c) {
  if (c != dropperColor_) {
    Play(TSoundEffect::DropperIn);
    SetDropper(1, c);
  } else if (dropperLevel_ < kMaxDrops) {
    Play(TSoundEffect::DropperIn);
    SetDropper(dropperLevel_ + 1, dropperColor_);
  }
}

void TfrmPaint::SetDropper(int level, TColor color) {
  dropperLevel_ = level;
  dropperColor_ = color;
  dropperCursor_ = 3 + level;
  if (!cursors_.UseImgCursors()) return;
  if (level > 0) cursors_.Recolor(dropperCursor_, color);
  if (Painter().PaintMode() == pmDropper) SetCursor(dropperCursor_);
}

void TfrmPaint::MixerClickIndex(int index) {
  const TColor a = mixer_->BlobColor(index);
  const bool empty = a == clNoColor;
  switch (Painter().PaintMode()) {
    case pmFill:
    case pmBrush:
    case pmMBrush:
      if (!empty) SelectColorSlot(palSize_ + index);
      return;
    case pmDropper:
      if ((dropperLevel_ == 0 || a == dropperColor_) && !empty) {
        PickUpPaint(a);
      } else if (dropperLevel_ > 0) {
        Play(TSoundEffect::DropperOut);
        // The more drops, the closer the mixture comes to the dropper's colour (1/6 to 5/6).
        const TColor mixed =
            empty ? dropperColor_ : MixColors(a, dropperColor_, dropperLevel_ / 6.0);
        mixer_->SetBlobColor(index, mixed);
        SetDropper(0, clNoColor);
        if (WBIni().MixToBrush()) SelectColorSlot(palSize_ + index);
      }
      return;
    case pmTap:
      if (!empty) {
        Play(TSoundEffect::Wash);
        mixer_->SetBlobColor(index, clNoColor);
      }
      return;
    case pmMarker:
    case pmEraser:
      return;
  }
}

void TfrmPaint::PainterClickAt(const TPoint& pt) {
  switch (Painter().PaintMode()) {
    case pmFill:
      Play(TSoundEffect::Splash);
      state_.PaintChanged = true;
      return;
    case pmBrush:
    case pmMBrush:
      Play(TSoundEffect::StrokeUp);
      state_.PaintChanged = true;
      return;
    case pmMarker:
    case pmEraser:
      Play(TSoundEffect::StrokeUp);
      state_.PaintChanged = true;
      state_.OutlineChanged = true;
      return;
    case pmDropper: {
      // Black is the outline (painted black is stored as 1): never picked up.
      const TColor c = Painter().ColorAt(pt);
      if (c != 0 && c != clOutside) PickUpPaint(c);
      return;
    }
    case pmTap:
      Play(TSoundEffect::Wash);
      Painter().CleanPage();
      keeper_->ClearStayColored();
      return;
  }
}

void TfrmPaint::PainterMouseUp() {
  sounds_.StopAndRewind(TSoundEffect::StrokeUp);
}

void TfrmPaint::PainterSetPaintColor(TColor color) {
  if (ready_) Play(TSoundEffect::GetPaint);
  if (!cursors_.UseImgCursors()) return;
  for (int i = 0; i < 3; ++i)
    cursors_.Recolor(i, color);
  // The controls take the rebuilt pointer when it is set again.
  SetCursor(ToolCursor(Painter().PaintMode()));
  NudgePointer();
}

void TfrmPaint::PainterSetPaintMode(TPaintMode mode) {
  if (cursors_.UseImgCursors()) SetCursor(ToolCursor(mode));
  for (int i = 0; i < HotSpots().Count(); ++i) {
    THotSpot& s = HotSpots().Items(i);
    if (IsToolSpot(s)) s.SetActive(s.Id - pcFill == mode);
  }
  Play(TSoundEffect::ToolChange);
  switch (mode) {
    case pmBrush:
    case pmMBrush:
      SelectSizeSpot(brushSizeSpot_);
      return;
    case pmMarker:
      SelectSizeSpot(markerSizeSpot_);
      return;
    case pmEraser:
      SelectSizeSpot(eraserSizeSpot_);
      return;
    default:
      SelectSizeSpot(nullptr);
  }
}

void TfrmPaint::SelectSizeSpot(THotSpot* spot) {
  for (int i = 0; i < HotSpots().Count(); ++i) {
    THotSpot& s = HotSpots().Items(i);
    if (IsSizeSpot(s)) s.SetActive(false);
  }
  switch (Painter().PaintMode()) {
    case pmBrush:
    case pmMBrush:
      brushSizeSpot_ = spot;
      break;
    case pmMarker:
      markerSizeSpot_ = spot;
      break;
    case pmEraser:
      eraserSizeSpot_ = spot;
      break;
    default:
      return;
  }
  if (!spot) return;
  spot->SetActive(true);
  Painter().SetBrushSize(kSizeSpotPixels.at(static_cast<size_t>(spot->Id - pcSize0)));
}

void TfrmPaint::SetCursor(int index) {
  const QCursor cursor = AppCursor(index + 1);
  const TPaintMode mode = Painter().PaintMode();
  painterWidget_->setCursor(cursor);
  const bool mixerRefuses = mode == pmMarker || mode == pmEraser;
  mixer_->setCursor(mixerRefuses ? StdCursor(TStdCursor::No) : cursor);
  palette_->setCursor(mixerRefuses || mode == pmTap ? StdCursor(TStdCursor::No) : cursor);
}

void TfrmPaint::NextPaintMode() {
  Painter().SetPaintMode(NextTool(Painter().PaintMode()));
  NudgePointer();
}

void TfrmPaint::NudgePointer() {
  // A pointer set to where it is makes the window system show the control's current cursor.
  QCursor::setPos(QCursor::pos());
}

int TfrmPaint::ToolCursor(TPaintMode mode) const {
  return ToolCursorIndex(mode, dropperCursor_);
}

}  // namespace hue
