// TColoringState: the rules of the coloring window, without the window.
//
// Which palette is shown and which colour position the keyboard is on, the mixer's blobs, the
// dropper with its drops, what the window does when a tool acted on the page, which size each
// tool keeps and which hot spots are lit, the pointer moves of the arrow keys and the space bar
// as a mouse button. The model drives the canvas (TPainter) directly; what only a window can do
// (sounds, pointers, blob pictures, hot spot pictures) it asks for through the hooks below, and
// the window draws the state it reads back. Everything runs on the user-interface thread.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "imaging/Basics.h"
#include "imaging/ColoringCommands.h"
#include "imaging/PaintModes.h"
#include "imaging/Palette.h"

namespace hue {

class TPainter;

// The sound effects of the coloring window, in the theme's order.
enum class TSoundEffect {
  DropperIn,
  DropperOut,
  Splash,
  StrokeUp,
  GetPaint,
  Wash,
  PageTurn,
  ToolChange,
  Undo
};
inline constexpr int kSoundEffectCount = 9;

// Brush sizes in pixels of the hot spots "Size0" to "Size6".
inline constexpr std::array<int, kSizeSpotCount> kSizeSpotPixels = {2, 4, 6, 8, 12, 20, 30};
inline constexpr int kMaxDrops = 5;
inline constexpr int kNoSpot = -1;

// A position wrapped over count places: below 0 gives the last, at or past the count the first.
// (Not a modulo: two steps past the end still give the first.)
constexpr int WrapIndex(int index, int count) {
  if (index < 0) return count - 1;
  if (index >= count) return 0;
  return index;
}

// The tool after this one: fill, brush, masked brush, dropper, marker, eraser, tap, fill.
constexpr TPaintMode NextTool(TPaintMode mode) {
  return static_cast<TPaintMode>((static_cast<int>(mode) + 1) % (pmTap + 1));
}

// The tools that take a colour from the palette and the mixer.
constexpr bool CarriesPaint(TPaintMode mode) {
  return mode == pmFill || mode == pmBrush || mode == pmMBrush;
}
// Whether a click on the palette (or the mixer) can do anything in this tool; where it cannot,
// the window shows the no-entry pointer over it.
constexpr bool PaletteTakesClicks(TPaintMode mode) {
  return mode != pmMarker && mode != pmEraser && mode != pmTap;
}
constexpr bool MixerTakesClicks(TPaintMode mode) {
  return mode != pmMarker && mode != pmEraser;
}
// The tools that draw with a size; for the others (fill, dropper, tap) the size hot spots are
// shown unavailable.
constexpr bool ToolHasSize(TPaintMode mode) {
  return mode == pmBrush || mode == pmMBrush || mode == pmMarker || mode == pmEraser;
}

// The mark a tool's pointer carries for the mix mode: none when paint goes over, a moon while it
// darkens, a sun while it lightens; only the tools that lay paint (the others ignore the mode).
enum class TMixBadge { None, Darken, Lighten };
constexpr TMixBadge MixBadge(TPaintMode tool, TPaintMixMode mix) {
  if (!CarriesPaint(tool) || mix == mmOver) return TMixBadge::None;
  return mix == mmDarken ? TMixBadge::Darken : TMixBadge::Lighten;
}

// The colour cursor index (0 to 11) that shows a tool; the dropper's (3 to 8) shows its drops.
constexpr int ToolCursorIndex(TPaintMode mode, int dropperLevel) {
  constexpr int kCursors[] = {0, 1, 2, -1, 9, 10, 11};
  return mode == pmDropper ? 3 + dropperLevel : kCursors[mode];
}

// The pointer step of the arrow keys, in pixels: a held arrow starts at a few pixels and speeds up
// by one pixel with every repeated step, up to a limit; Shift jumps a long way at once. Steps
// counts the steps taken before this one since the held arrows last changed.
inline constexpr int kKeyStepFirst = 3, kKeyStepMax = 24, kKeyStepFast = 40;
constexpr int KeyStep(int steps, bool fast) {
  if (fast) return kKeyStepFast;
  return steps < kKeyStepMax - kKeyStepFirst ? kKeyStepFirst + steps : kKeyStepMax;
}

// What a tool that acted on the page changed.
struct TToolActed {
  bool PaintChanged = false;
  bool OutlineChanged = false;
  bool Cleaned = false;  // the page was cleaned: its stay-colored files go
  friend bool operator==(const TToolActed&, const TToolActed&) = default;
};

class TColoringState {
 public:
  // Colour positions 0 to palSize-1 are the palette blobs, palSize to palSize+mixSize-1 the
  // mixer blobs. The painter must outlive the model.
  TColoringState(TPainter& painter, int palSize, int mixSize);

  // --- What the window is asked to do ------------------------------------------------------
  std::function<void(TSoundEffect)> OnPlay;
  // The palette shown changed: show its colours in the palette blobs.
  std::function<void(const TPaintPalette&)> OnShowPalette;
  // A mixer blob changed colour (clNoColor: emptied).
  std::function<void(int index, TColor color)> OnShowMixerBlob;
  // The dropper changed (level 0: empty).
  std::function<void(int level, TColor color)> OnShowDropper;
  // The lit tool or size hot spot changed.
  std::function<void()> OnShowSpots;

  // Sounds of palette turns and new paint colours play only once the window is ready.
  bool Ready = false;

  // --- Palettes and colour positions ------------------------------------------------------
  // The palettes to choose from (may be empty; must outlive the model or be replaced).
  void SetPalettes(const TPaintPalettes* palettes) { palettes_ = palettes; }
  int PalSize() const { return palSize_; }
  int MixSize() const { return mixSize_; }
  int PaletteIndex() const { return paletteIndex_; }
  int ColorSlot() const { return colorSlot_; }
  // The colour of palette blob i, or of mixer blob i; clNoColor when empty or out of range.
  TColor PaletteColor(int i) const;
  TColor MixerColor(int i) const;
  void SetMixerColor(int i, TColor c);

  // Shows palette Index, wrapped over the palettes; plays PageTurn once ready.
  void SelectPalette(int index);
  // Moves the keyboard's colour position to Index (wrapped) and makes its colour the paint
  // colour; empty mixer blobs are passed over in the direction of travel.
  void SelectColorSlot(int index);
  // The colour position whose blob holds the paint colour in use, to be marked; -1 when the
  // paint colour lies in no blob at the keyboard's position (another palette is shown, the
  // blob was washed out). A palette click moves the position to the clicked blob.
  int ChosenSlot() const;
  // A click on palette blob Index / mixer blob Index, in the painter's current tool.
  void PaletteClickIndex(int index);
  void MixerClickIndex(int index, bool mixToBrush);

  // --- The dropper ------------------------------------------------------------------------
  int DropperLevel() const { return dropperLevel_; }
  TColor DropperColor() const { return dropperColor_; }
  int DropperCursor() const { return 3 + dropperLevel_; }
  // One more drop of c (a new colour empties the dropper first; a full dropper takes no more).
  void PickUpPaint(TColor c);
  void SetDropper(int level, TColor color);

  // --- The painter's events ---------------------------------------------------------------
  // A tool acted at pt (the painter's OnClickAt).
  TToolActed PainterClickAt(const TPoint& pt);
  // The painter's OnSetPaintColor.
  void PaintColorSet();
  // The painter's OnSetPaintMode: the tool's size is shown and set, ToolChange plays.
  void PaintModeSet(TPaintMode mode);
  void NextPaintMode();
  void NextMixMode();

  // --- Tools and sizes --------------------------------------------------------------------
  // The size hot spot (0 to 6) each tool keeps: the brushes', the marker's, the eraser's.
  int BrushSizeSpot() const { return brushSizeSpot_; }
  int MarkerSizeSpot() const { return markerSizeSpot_; }
  int EraserSizeSpot() const { return eraserSizeSpot_; }
  // The size hot spot shown lit, kNoSpot when the tool has no size.
  int ActiveSizeSpot() const { return activeSizeSpot_; }
  // Whether the size hot spots can be used in the current tool (else they look unavailable).
  bool SizeSpotsAvailable() const;
  // Chooses size spot (0 to 6, or kNoSpot) for the current tool and sets its brush size; in a
  // tool without a size it only puts the lit size out.
  void SelectSizeSpot(int spot);
  // The colour cursor index of a tool (the dropper's shows its drops).
  int ToolCursor(TPaintMode mode) const { return ToolCursorIndex(mode, dropperLevel_); }

  // --- Keyboard pointer -------------------------------------------------------------------
  int KeyMoveX() const { return keyMoveX_; }
  int KeyMoveY() const { return keyMoveY_; }
  // Remembers the direction of the arrow keys and returns how far the pointer moves ((0, 0) when
  // no arrow is held): KeyStep of the steps taken in this direction so far.
  TPoint KeyMoveMouse(int dx, int dy, bool fast);
  // The pointer move of an arrow key command (MoveLeft ... StopUpDown).
  TPoint ArrowCommand(const TCommandCall& call);
  // The space bar as the left button: true when the press (or release) must be sent.
  bool SpaceDown() const { return spaceDown_; }
  bool PressSpace();
  bool ReleaseSpace();

 private:
  void Play(TSoundEffect e) {
    if (OnPlay) OnPlay(e);
  }
  void ShowSpots() {
    if (OnShowSpots) OnShowSpots();
  }

  TPainter& painter_;
  const TPaintPalettes* palettes_ = nullptr;
  int palSize_;
  int mixSize_;
  int paletteIndex_ = 0;
  int colorSlot_ = -1;
  std::vector<TColor> mixer_;
  int dropperLevel_ = 0;
  TColor dropperColor_ = clNoColor;
  int brushSizeSpot_ = 4;
  int markerSizeSpot_ = 0;
  int eraserSizeSpot_ = 2;
  int activeSizeSpot_ = kNoSpot;
  int keyMoveX_ = 0;
  int keyMoveY_ = 0;
  int keySteps_ = 0;  // steps taken since the held arrows last changed
  bool spaceDown_ = false;
};

}  // namespace hue
