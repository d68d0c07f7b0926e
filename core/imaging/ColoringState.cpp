/*
 * Applies the coloring window's rules to a painter: colour positions, the mixer, the dropper, tool
 * sizes, arrow-key pointer moves and the space bar as a button. Colour positions run through the
 * palette blobs first and then the mixer blobs. SelectColorSlot and the two click handlers move
 * colorSlot_ and set the painter's paint colour, and ChosenSlot checks whether that position still
 * holds it. The dropper is filled by PickUpPaint and emptied into a mixer blob. Every change is
 * reported through the On… hooks, and sounds go through Play.
 */
#include "imaging/ColoringState.h"

#include <algorithm>

#include "imaging/ColorModel.h"
#include "imaging/Painter.h"

namespace hue {

// Negative sizes become 0. mixer_ is sized from mixSize_, which works because mixSize_ is declared
// before mixer_; all blobs start empty.
TColoringState::TColoringState(TPainter& painter, int palSize, int mixSize)
    : painter_(painter),
      palSize_(std::max(0, palSize)),
      mixSize_(std::max(0, mixSize)),
      mixer_(static_cast<size_t>(mixSize_), clNoColor) {}

TColor TColoringState::PaletteColor(int i) const {
  // The index is checked against palSize_, not the palette's own length, so blobs past a shorter
  // palette's end give clNoColor at the next line.
  if (!palettes_ || palettes_->Count() == 0 || i < 0 || i >= palSize_) return clNoColor;
  const TPaintPalette& p = palettes_->Items(paletteIndex_);
  return i < p.Count() ? p.Colors(i) : clNoColor;
}

TColor TColoringState::MixerColor(int i) const {
  return i >= 0 && i < mixSize_ ? mixer_[static_cast<size_t>(i)] : clNoColor;
}

void TColoringState::SetMixerColor(int i, TColor c) {
  if (i < 0 || i >= mixSize_) return;
  mixer_[static_cast<size_t>(i)] = c;
  // The hook is called on every set, even when the colour is unchanged.
  if (OnShowMixerBlob) OnShowMixerBlob(i, c);
}

void TColoringState::SelectPalette(int index) {
  if (!palettes_ || palettes_->Count() == 0) return;
  // For example, with 3 palettes, index 3 gives 0 and index -1 gives 2.
  paletteIndex_ = WrapIndex(index, palettes_->Count());
  if (OnShowPalette) OnShowPalette(palettes_->Items(paletteIndex_));
  if (Ready) Play(TSoundEffect::PageTurn);
}

void TColoringState::SelectColorSlot(int index) {
  const int total = palSize_ + mixSize_;
  if (total <= 0) return;
  // Empty mixer blobs are passed over in the direction of travel (forwards when there is none).
  const int direction = index < colorSlot_ ? -1 : 1;
  int slot = index;
  // With palSize_ 12 and mixSize_ 6, moving forward from slot 11 to 12 with every mixer blob empty
  // tries 12 to 17, then wraps to 0, a palette slot, and stops there. With no palette slots and
  // all blobs empty, the loop ends without setting a colour.
  for (int tries = 0; tries < total; ++tries) {
    colorSlot_ = WrapIndex(slot, total);
    const TColor c =
        colorSlot_ < palSize_ ? PaletteColor(colorSlot_) : MixerColor(colorSlot_ - palSize_);
    // A palette slot is always accepted, whatever its colour.
    if (colorSlot_ < palSize_ || c != clNoColor) {
      painter_.SetPaintColor(c);
      return;
    }
    // The step goes from the wrapped position, so going back from 0 reaches total - 1.
    slot = colorSlot_ + direction;
  }
}

void TColoringState::PaletteClickIndex(int index) {
  const TColor c = PaletteColor(index);
  if (c == clNoColor) return;
  const TPaintMode mode = painter_.PaintMode();
  // Only fill and the brushes take the colour, the dropper takes one drop, and the other tools
  // ignore the click.
  if (CarriesPaint(mode)) {
    // The clicked drop is the chosen one: the keys go on from it and its mark moves there.
    colorSlot_ = index;
    painter_.SetPaintColor(c);
  } else if (mode == pmDropper) {
    PickUpPaint(c);
  }
}

int TColoringState::ChosenSlot() const {
  if (colorSlot_ < 0 || colorSlot_ >= palSize_ + mixSize_) return -1;
  TColor c = colorSlot_ < palSize_ ? PaletteColor(colorSlot_) : MixerColor(colorSlot_ - palSize_);
  if (c == 0) c = 1;  // the painter keeps black paint as 1, apart from the lines
  // An empty blob never counts as chosen.
  return c != clNoColor && c == painter_.PaintColor() ? colorSlot_ : -1;
}

void TColoringState::MixerClickIndex(int index, bool mixToBrush) {
  if (index < 0 || index >= mixSize_) return;
  const TColor a = MixerColor(index);
  const bool empty = a == clNoColor;
  const TPaintMode mode = painter_.PaintMode();
  if (CarriesPaint(mode)) {
    // A paint tool on an empty blob does nothing.
    if (!empty) SelectColorSlot(palSize_ + index);
  } else if (mode == pmDropper) {
    // A drop is taken when the dropper is empty or already holds this blob's colour. Otherwise a
    // loaded dropper gives all its drops to the blob; for example, 3 drops mix at 0.5.
    if ((dropperLevel_ == 0 || a == dropperColor_) && !empty) {
      PickUpPaint(a);
    } else if (dropperLevel_ > 0) {
      Play(TSoundEffect::DropperOut);
      // The more drops, the closer the mixture comes to the dropper's colour (1/6 to 5/6).
      SetMixerColor(index,
                    empty ? dropperColor_ : MixColors(a, dropperColor_, dropperLevel_ / 6.0));
      SetDropper(0, clNoColor);
      // With mixToBrush, the new mixture also becomes the paint colour.
      if (mixToBrush) SelectColorSlot(palSize_ + index);
    }
  } else if (mode == pmTap && !empty) {
    Play(TSoundEffect::Wash);
    SetMixerColor(index, clNoColor);
  }
}

void TColoringState::PickUpPaint(TColor c) {
  // A full dropper offered the same colour is left as it is and plays no sound.
  if (c != dropperColor_) {
    Play(TSoundEffect::DropperIn);
    SetDropper(1, c);
  } else if (dropperLevel_ < kMaxDrops) {
    Play(TSoundEffect::DropperIn);
    SetDropper(dropperLevel_ + 1, dropperColor_);
  }
}

void TColoringState::SetDropper(int level, TColor color) {
  // The level is kept between 0 and kMaxDrops (5).
  dropperLevel_ = std::clamp(level, 0, kMaxDrops);
  dropperColor_ = color;
  if (OnShowDropper) OnShowDropper(dropperLevel_, dropperColor_);
}

TToolActed TColoringState::PainterClickAt(const TPoint& pt) {
  switch (painter_.PaintMode()) {
    case pmFill:
      Play(TSoundEffect::Splash);
      return {.PaintChanged = true};
    case pmBrush:
    case pmMBrush:
      Play(TSoundEffect::StrokeUp);
      return {.PaintChanged = true};
    case pmMarker:
    case pmEraser:
      Play(TSoundEffect::StrokeUp);
      return {.PaintChanged = true, .OutlineChanged = true};
    case pmDropper: {
      // Black is the outline (painted black is stored as 1): never picked up.
      const TColor c = painter_.ColorAt(pt);
      if (c != 0 && c != clOutside) PickUpPaint(c);
      return {};
    }
    case pmTap:
      Play(TSoundEffect::Wash);
      painter_.CleanPage();
      return {.Cleaned = true};
  }
  // Reached only for a mode value outside the cases above.
  return {};
}

void TColoringState::PaintColorSet() {
  if (Ready) Play(TSoundEffect::GetPaint);
}

// SelectSizeSpot reads the painter's current mode, not this argument.
void TColoringState::PaintModeSet(TPaintMode mode) {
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
      SelectSizeSpot(kNoSpot);
  }
}

void TColoringState::NextPaintMode() {
  painter_.SetPaintMode(NextTool(painter_.PaintMode()));
}

void TColoringState::NextMixMode() {
  // After mmLighten the mode goes back to value 0.
  painter_.SetMixMode(static_cast<TPaintMixMode>((painter_.MixMode() + 1) % (mmLighten + 1)));
}

bool TColoringState::SizeSpotsAvailable() const {
  return ToolHasSize(painter_.PaintMode());
}

void TColoringState::SelectSizeSpot(int spot) {
  // activeSizeSpot_ is cleared first, so choosing kNoSpot lights nothing and leaves the brush size
  // unchanged.
  if (spot < kNoSpot || spot >= kSizeSpotCount) spot = kNoSpot;
  activeSizeSpot_ = kNoSpot;
  switch (painter_.PaintMode()) {
    case pmBrush:
    case pmMBrush:
      // The brush and the masked brush share one size spot.
      brushSizeSpot_ = spot;
      break;
    case pmMarker:
      markerSizeSpot_ = spot;
      break;
    case pmEraser:
      eraserSizeSpot_ = spot;
      break;
    default:
      ShowSpots();
      return;
  }
  if (spot != kNoSpot) {
    activeSizeSpot_ = spot;
    // For example, spot 4 sets a 12-pixel brush.
    painter_.SetBrushSize(kSizeSpotPixels[static_cast<size_t>(spot)]);
  }
  ShowSpots();
}

TPoint TColoringState::KeyMoveMouse(int dx, int dy, bool fast) {
  // Another set of held arrows (one pressed or released) starts slowly again.
  if (dx != keyMoveX_ || dy != keyMoveY_) keySteps_ = 0;
  keyMoveX_ = dx;
  keyMoveY_ = dy;
  if (dx == 0 && dy == 0) return {};
  const int step = KeyStep(keySteps_, fast);
  // Steps of 0, 1, 2 … give 3, 4, 5 … pixels, up to 24 pixels from 21 steps on.
  keySteps_ = std::min(keySteps_ + 1, kKeyStepMax);
  return {dx * step, dy * step};
}

TPoint TColoringState::ArrowCommand(const TCommandCall& call) {
  using C = TColoringCommand;
  // Each command changes only its own axis and keeps the other. Pressing up while holding left
  // gives (-1, -1) and restarts the slow steps.
  switch (call.What) {
    case C::MoveLeft:
      return KeyMoveMouse(-1, keyMoveY_, call.Fast);
    case C::MoveUp:
      return KeyMoveMouse(keyMoveX_, -1, call.Fast);
    case C::MoveRight:
      return KeyMoveMouse(1, keyMoveY_, call.Fast);
    case C::MoveDown:
      return KeyMoveMouse(keyMoveX_, 1, call.Fast);
    case C::StopLeftRight:
      return KeyMoveMouse(0, keyMoveY_, call.Fast);
    case C::StopUpDown:
      return KeyMoveMouse(keyMoveX_, 0, call.Fast);
    default:
      return {};
  }
}

bool TColoringState::PressSpace() {
  // A second press while the bar is down returns false, so only one press is sent per hold.
  if (spaceDown_) return false;
  spaceDown_ = true;
  return true;
}

bool TColoringState::ReleaseSpace() {
  // True only when a press was recorded.
  const bool was = spaceDown_;
  spaceDown_ = false;
  return was;
}

}  // namespace hue
