// The coloring window's rules without a window: the command tables, colour positions, the
// dropper and the mixer, what a tool's click does, the size each tool keeps and the arrow keys.
#include <gtest/gtest.h>

#include <algorithm>

#include <utility>
#include <vector>

#include "PainterTestUtil.h"
#include "imaging/ColorModel.h"
#include "imaging/ColoringState.h"

namespace hue {
namespace {

using S = TSoundEffect;
using C = TColoringCommand;
using testgrid::Rows;

constexpr TColor kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000, kYellow = 0x00FFFF;
constexpr int kPal = 4, kMix = 3;

// A canvas with a page, two palettes of four colours and a model wired as the window wires it.
class ColoringStateTest : public ::testing::Test {
 protected:
  // The members are built in the order they are declared, so painter exists before state takes it,
  // and palettes is sized for kPal colours before the two palettes below are added.
  ColoringStateTest() : palettes(kPal), state(painter, kPal, kMix) {
    palettes.Add("One", -1).SetColorList({kRed, kGreen, kBlue, kYellow});
    palettes.Add("Two", -1).SetColorList({0x111111, 0x222222, 0x333333, 0x444444});
    state.SetPalettes(&palettes);
    testpainter::LoadPage(painter, {"....", ".##.", "...."});
    // Tool changes made straight on the painter, as Mode and ToolSizes do, reach the model only
    // through this hook; without it the model would keep the size and lit spot of the previous
    // tool.
    painter.OnSetPaintMode = [this](TPainter&, TPaintMode& m) { state.PaintModeSet(m); };
    state.OnPlay = [this](S e) { sounds.push_back(e); };
    state.OnShowMixerBlob = [this](int i, TColor c) { shownBlobs.emplace_back(i, c); };
    state.OnShowSpots = [this] { ++spotShows; };
    // The palette and first slot are chosen while Ready is still false, so this setup plays no
    // page turn; the clear below drops anything else it played.
    state.SelectPalette(0);
    state.SelectColorSlot(0);
    state.Ready = true;
    sounds.clear();
  }

  // Switches the tool through the painter, then forgets any sound the switch played, so each
  // test's expected sounds cover only the action it checks.
  void Mode(TPaintMode m) {
    painter.SetPaintMode(m);
    sounds.clear();
  }

  TPainter painter;
  TPaintPalettes palettes;
  TColoringState state;
  std::vector<S> sounds;
  // Filled by OnShowMixerBlob, so back() is the last blob the model asked the window to redraw.
  std::vector<std::pair<int, TColor>> shownBlobs;  // mixer blobs shown: index, colour
  // Counts OnShowSpots calls.
  int spotShows = 0;
};

// --- The command tables -----------------------------------------------------------------------

struct THotSpotRow {
  int id;
  TCommandCall call;
};

class HotSpotTable : public ::testing::TestWithParam<THotSpotRow> {};

TEST_P(HotSpotTable, IdGivesCommand) {
  EXPECT_EQ(HotSpotCommand(GetParam().id), GetParam().call) << "id " << GetParam().id;
}

// Ids 11 to 17 are the seven size spots, so id 11 + n gives SizeSpot n. From 18 each id is a tool,
// 18 plus the tool's value, so 21 is the dropper and 24 the tap. The ids just outside the table,
// -1 and 25, give the empty call.
INSTANTIATE_TEST_SUITE_P(
    Ids, HotSpotTable,
    ::testing::Values(THotSpotRow{-1, {}}, THotSpotRow{0, {C::Stop}}, THotSpotRow{1, {C::PrevPage}},
                      THotSpotRow{2, {C::NextPage}}, THotSpotRow{3, {C::PrevPalette}},
                      THotSpotRow{4, {C::NextPalette}}, THotSpotRow{5, {C::Save}},
                      THotSpotRow{6, {C::Print}}, THotSpotRow{7, {C::Info}},
                      THotSpotRow{8, {C::Undo}}, THotSpotRow{9, {C::ZoomOut}},
                      THotSpotRow{10, {C::ZoomIn}}, THotSpotRow{11, {C::SizeSpot, 0}},
                      THotSpotRow{17, {C::SizeSpot, 6}}, THotSpotRow{18, {C::Tool, pmFill}},
                      THotSpotRow{21, {C::Tool, pmDropper}}, THotSpotRow{24, {C::Tool, pmTap}},
                      THotSpotRow{25, {}}));

struct TKeyRow {
  const char* name;
  int vk;
  TKeyShift shift;
  TCommandCall down;
};

class KeyTable : public ::testing::TestWithParam<TKeyRow> {};

TEST_P(KeyTable, KeyGivesCommand) {
  EXPECT_EQ(KeyDownCommand(GetParam().vk, GetParam().shift), GetParam().down) << GetParam().name;
}

// Flags default to false, so kNone is no modifier and no mouse button held.
constexpr TKeyShift kNone{}, kShift{.Shift = true}, kCtrl{.Ctrl = true},
    kCtrlShift{.Shift = true, .Ctrl = true}, kCtrlAlt{.Ctrl = true, .Alt = true},
    kCtrlButton{.Ctrl = true, .MouseButton = true};

// Ctrl alone picks the letter commands; the same letter without Ctrl, with an extra Shift or Alt,
// or with a mouse button held gives nothing. On the arrows Shift only sets the fast flag, the
// third field of the call.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyTable,
    ::testing::Values(
        TKeyRow{"Enter", vkReturn, kNone, {C::NextTool}},
        TKeyRow{"Esc", vkEscape, kNone, {C::Undo}},
        TKeyRow{"Space", vkSpace, kNone, {C::PressSpace}},
        TKeyRow{"Page Up", vkPrior, kNone, {C::PrevPage}},
        TKeyRow{"Page Down", vkNext, kNone, {C::NextPage}},
        TKeyRow{"Left", vkLeft, kNone, {C::MoveLeft, 0, false}},
        TKeyRow{"Shift+Left is fast", vkLeft, kShift, {C::MoveLeft, 0, true}},
        TKeyRow{"Down", vkDown, kNone, {C::MoveDown}}, TKeyRow{"Ctrl+S", vkS, kCtrl, {C::Save}},
        TKeyRow{"plain S", vkS, kNone, {}}, TKeyRow{"Ctrl+Shift+S", vkS, kCtrlShift, {}},
        TKeyRow{"Ctrl+Alt+P", vkP, kCtrlAlt, {}}, TKeyRow{"Ctrl+P", vkP, kCtrl, {C::Print}},
        TKeyRow{"Ctrl+Z with a button held", vkZ, kCtrlButton, {}},
        TKeyRow{"Ctrl+Z", vkZ, kCtrl, {C::Undo}}, TKeyRow{"numeric +", vkAdd, kNone, {C::ZoomIn}},
        TKeyRow{"= +", vkOemPlus, kNone, {C::ZoomIn}},
        TKeyRow{"numeric -", vkSubtract, kNone, {C::ZoomOut}},
        TKeyRow{"- _", vkOemMinus, kNone, {C::ZoomOut}}, TKeyRow{"F2", vkF2, kNone, {C::Info}},
        TKeyRow{", <", vkOemComma, kNone, {C::PrevColor}},
        TKeyRow{". >", vkOemPeriod, kNone, {C::NextColor}},
        TKeyRow{"/ ?", vkOem2, kNone, {C::NextMixMode}},
        TKeyRow{"[ {", vkOem4, kNone, {C::PrevPalette}},
        TKeyRow{"] }", vkOem6, kNone, {C::NextPalette}}, TKeyRow{"A", 'A', kNone, {}}));

// Release events matter only where a press started something lasting: Space ends the press, and an
// arrow stops its axis, keeping the Shift flag. Enter, whose press already acted, gives the empty
// call.
TEST(KeyUpTable, OnlySpaceAndArrowsAnswer) {
  EXPECT_EQ(KeyUpCommand(vkSpace, kNone), (TCommandCall{C::ReleaseSpace}));
  EXPECT_EQ(KeyUpCommand(vkRight, kShift), (TCommandCall{C::StopLeftRight, 0, true}));
  EXPECT_EQ(KeyUpCommand(vkUp, kNone), (TCommandCall{C::StopUpDown}));
  EXPECT_EQ(KeyUpCommand(vkReturn, kNone), TCommandCall{});
}

// --- The dropper and the mixer ----------------------------------------------------------------

struct TMixerRow {
  const char* name;
  TColor blob;
  int drops;
  TColor dropper;
  bool mixToBrush;
  TColor blobAfter;
  int dropsAfter;
  std::vector<S> played;
};

class MixerWithDropper : public ColoringStateTest,
                         public ::testing::WithParamInterface<TMixerRow> {};

TEST_P(MixerWithDropper, MixesOrTakesPaint) {
  const TMixerRow& r = GetParam();
  // In the dropper tool a mixer click either empties the dropper into the blob or draws a drop
  // from it.
  Mode(pmDropper);
  state.SetMixerColor(2, r.blob);
  // SetDropper takes the drop count first, then the colour.
  state.SetDropper(r.drops, r.dropper);
  const TColor paintBefore = painter.PaintColor();
  state.MixerClickIndex(2, r.mixToBrush);
  EXPECT_EQ(state.MixerColor(2), r.blobAfter);
  EXPECT_EQ(state.DropperLevel(), r.dropsAfter);
  // After the click the dropper either is empty and has no colour, or still holds drops of the
  // blob's original colour.
  EXPECT_EQ(state.DropperColor(), r.dropsAfter == 0 ? clNoColor : r.blob);
  EXPECT_EQ(sounds, r.played);
  // A mixture becomes the paint colour exactly when MixToBrush is on.
  const bool mixed = r.played == std::vector<S>{S::DropperOut} && r.mixToBrush;
  EXPECT_EQ(painter.PaintColor(), mixed ? r.blobAfter : paintBefore);
  // Slots 0 to 3 are palette One's colours and slots 4 to 6 the mixer blobs, so mixer blob 2 is
  // slot kPal + 2 = 6.
  EXPECT_EQ(state.ColorSlot(), mixed ? kPal + 2 : 0);
}

// The dropper mixes drops/6 of its colour into a coloured blob: 3 drops give 0.5, 1 gives 1/6 and
// 5 give 5/6. Into an empty blob its colour goes as it is. An empty dropper, or one holding the
// blob's colour, draws one drop; at 5 drops of the same colour it is full and nothing happens.
INSTANTIATE_TEST_SUITE_P(
    Rows, MixerWithDropper,
    ::testing::Values(
        TMixerRow{
            "empty blob, empty dropper: nothing", clNoColor, 0, clNoColor, true, clNoColor, 0, {}},
        TMixerRow{
            "3 blue into an empty blob", clNoColor, 3, kBlue, true, kBlue, 0, {S::DropperOut}},
        TMixerRow{"3 blue into a red blob",
                  kRed,
                  3,
                  kBlue,
                  true,
                  MixColors(kRed, kBlue, 0.5),
                  0,
                  {S::DropperOut}},
        TMixerRow{"1 green into a red blob",
                  kRed,
                  1,
                  kGreen,
                  true,
                  MixColors(kRed, kGreen, 1 / 6.0),
                  0,
                  {S::DropperOut}},
        TMixerRow{"5 blue into red, MixToBrush off",
                  kRed,
                  5,
                  kBlue,
                  false,
                  MixColors(kRed, kBlue, 5 / 6.0),
                  0,
                  {S::DropperOut}},
        TMixerRow{
            "empty dropper takes from red", kRed, 0, clNoColor, true, kRed, 1, {S::DropperIn}},
        TMixerRow{"2 red take another red", kRed, 2, kRed, true, kRed, 3, {S::DropperIn}},
        TMixerRow{"5 red on red: full, nothing", kRed, 5, kRed, true, kRed, 5, {}}));

struct TPickRow {
  int drops;
  TColor dropper;
  TColor picked;
  int dropsAfter;
  TColor dropperAfter;
  bool played;
};

class PickUpPaint : public ColoringStateTest, public ::testing::WithParamInterface<TPickRow> {};

// A colour the dropper already holds adds one drop, up to 5. Another colour restarts at one drop
// of the new colour. A full dropper given its own colour stays silent.
TEST_P(PickUpPaint, FillsDropByDrop) {
  const TPickRow& r = GetParam();
  state.SetDropper(r.drops, r.dropper);
  state.PickUpPaint(r.picked);
  EXPECT_EQ(state.DropperLevel(), r.dropsAfter);
  EXPECT_EQ(state.DropperColor(), r.dropperAfter);
  // The dropper's pointer images follow one another, one per drop level, from index 3 for an empty
  // dropper.
  EXPECT_EQ(state.DropperCursor(), 3 + r.dropsAfter);
  EXPECT_EQ(sounds, r.played ? std::vector<S>{S::DropperIn} : std::vector<S>{});
}

INSTANTIATE_TEST_SUITE_P(Rows, PickUpPaint,
                         ::testing::Values(TPickRow{0, clNoColor, kRed, 1, kRed, true},
                                           TPickRow{2, kRed, kRed, 3, kRed, true},
                                           TPickRow{5, kGreen, kGreen, 5, kGreen, false},
                                           TPickRow{5, kGreen, kYellow, 1, kYellow, true}));

// The marker leaves a mixer blob as it is, while the tap washes it out and asks the window to
// redraw it empty.
TEST_F(ColoringStateTest, TapEmptiesAMixerBlobAndMarkerLeavesIt) {
  state.SetMixerColor(1, kBlue);
  Mode(pmMarker);
  state.MixerClickIndex(1, true);
  EXPECT_EQ(state.MixerColor(1), kBlue);
  Mode(pmTap);
  state.MixerClickIndex(1, true);
  EXPECT_EQ(state.MixerColor(1), clNoColor);
  EXPECT_EQ(sounds, std::vector<S>{S::Wash});
  EXPECT_EQ(shownBlobs.back(), std::make_pair(1, clNoColor));
}

// --- Palettes and colour positions ------------------------------------------------------------

struct TSlotRow {
  const char* name;
  std::vector<TColor> mixer;
  int from;
  int to;
  // The slot is counted over palette and mixer together, 0 to kPal + kMix - 1.
  int slot;  // where it lands
  TColor paint;
};

class ColorSlots : public ColoringStateTest, public ::testing::WithParamInterface<TSlotRow> {};

// The first selection places the position; the second is one step from it, and the step direction
// decides which way empty mixer blobs are passed over.
TEST_P(ColorSlots, SkipEmptyMixerBlobsInTheDirectionOfTravel) {
  const TSlotRow& r = GetParam();
  for (int i = 0; i < kMix; ++i)
    state.SetMixerColor(i, r.mixer[static_cast<size_t>(i)]);
  state.SelectColorSlot(r.from);
  state.SelectColorSlot(r.to);
  EXPECT_EQ(state.ColorSlot(), r.slot) << r.name;
  EXPECT_EQ(painter.PaintColor(), r.paint) << r.name;
}

// E marks an empty mixer blob in the rows below.
constexpr TColor E = clNoColor;
// Going back from 0 to -1 lands on the last filled mixer blob, or slot 3 if every blob is empty.
// Going forward past slot 3 lands on the next filled blob, as with 3 to 4 reaching slot 5. Past
// the last filled blob it wraps to 0, as with 4 to 5 when only blob 4 holds paint.
INSTANTIATE_TEST_SUITE_P(
    Rows, ColorSlots,
    ::testing::Values(
        TSlotRow{"back from 0 to the last mixer blob", {kRed, E, kGreen}, 0, -1, 6, kGreen},
        TSlotRow{"back from 0 over empty ones", {kRed, E, E}, 0, -1, 4, kRed},
        TSlotRow{"back from 0, empty mixer: last palette blob", {E, E, E}, 0, -1, 3, kYellow},
        TSlotRow{"forward past the palette, empty mixer: wraps to 0", {E, E, E}, 3, 4, 0, kRed},
        TSlotRow{"forward skips an empty blob", {E, kBlue, E}, 3, 4, 5, kBlue},
        TSlotRow{"forward off the end wraps", {kRed, E, E}, 4, 5, 0, kRed}));

TEST_F(ColoringStateTest, PalettesWrapAndPlayOnceReady) {
  std::vector<int> shown;
  state.OnShowPalette = [&](const TPaintPalette& p) {
    shown.push_back(static_cast<int>(p.Colors(0)));
  };
  // With two palettes, 2 wraps to 0 and -1 wraps to 1. Each selection redraws and plays a page
  // turn, even the first, which lands on the palette already shown.
  state.SelectPalette(2);
  state.SelectPalette(-1);
  EXPECT_EQ(state.PaletteIndex(), 1);
  // Each palette shows its first colour: palette One's kRed, which is 0xFF, then palette Two's
  // 0x111111.
  EXPECT_EQ(shown, (std::vector<int>{0xFF, 0x111111}));
  EXPECT_EQ(state.PaletteColor(0), 0x111111u);
  EXPECT_EQ(sounds, (std::vector<S>{S::PageTurn, S::PageTurn}));
  // Once Ready is false a palette change is silent.
  state.Ready = false;
  state.SelectPalette(0);
  EXPECT_EQ(sounds.size(), 2u);
}

struct TPaletteClickRow {
  TPaintMode mode;
  bool paints;  // the blob's colour becomes the paint colour
  int drops;    // drops in the dropper afterwards
};

class PaletteClick : public ColoringStateTest,
                     public ::testing::WithParamInterface<TPaletteClickRow> {};

TEST_P(PaletteClick, ActsByTool) {
  const TPaletteClickRow& r = GetParam();
  Mode(r.mode);
  // Blob 2 of palette One is kBlue; the paint starts as kRed from slot 0.
  state.PaletteClickIndex(2);
  EXPECT_EQ(painter.PaintColor(), r.paints ? kBlue : kRed);
  EXPECT_EQ(state.DropperLevel(), r.drops);
  // A click that takes the colour moves the keyboard's position, and the mark, to the blob.
  EXPECT_EQ(state.ColorSlot(), r.paints ? 2 : 0);
  EXPECT_EQ(state.ChosenSlot(), r.paints ? 2 : 0);
  // A palette click is accepted exactly in the tools where it changes something: the paint colour,
  // or the dropper's drops.
  EXPECT_EQ(PaletteTakesClicks(r.mode), r.paints || r.drops > 0);
}

// The mark shows the blob whose colour is in use: it follows the keys and the mixer, and goes
// when the blob at the position no longer holds the paint colour.
TEST_F(ColoringStateTest, ChosenSlotFollowsKeysAndClicksWhileItsBlobHoldsThePaint) {
  EXPECT_EQ(state.ChosenSlot(), 0);
  state.SelectColorSlot(state.ColorSlot() - 1);  // "," from the first drop: the last drop
  EXPECT_EQ(state.ChosenSlot(), kPal - 1) << "the empty mixer dishes are passed over";
  state.SetMixerColor(1, kGreen);
  state.MixerClickIndex(1, true);
  // Mixer blob 1 is slot kPal + 1 = 5.
  EXPECT_EQ(state.ChosenSlot(), kPal + 1);
  state.SetMixerColor(1, clNoColor);  // washed out
  // Washing the blob out leaves the paint green, but no blob at the position holds it any more, so
  // the mark goes.
  EXPECT_EQ(state.ChosenSlot(), -1);
  state.SelectColorSlot(0);
  state.SelectPalette(1);  // another palette: the paint stays red, no drop there holds it
  EXPECT_EQ(state.ChosenSlot(), -1);
  // Palette Two's blob 3 becomes the paint, and the mark follows it.
  state.PaletteClickIndex(3);
  EXPECT_EQ(state.ChosenSlot(), 3);
}

// The fill, brush and masked brush take the blob's colour; the dropper draws one drop; the marker,
// eraser and tap leave both as they were.
INSTANTIATE_TEST_SUITE_P(
    Rows, PaletteClick,
    ::testing::Values(TPaletteClickRow{pmFill, true, 0}, TPaletteClickRow{pmBrush, true, 0},
                      TPaletteClickRow{pmMBrush, true, 0}, TPaletteClickRow{pmDropper, false, 1},
                      TPaletteClickRow{pmMarker, false, 0}, TPaletteClickRow{pmEraser, false, 0},
                      TPaletteClickRow{pmTap, false, 0}));

// --- A tool acted on the page -----------------------------------------------------------------

struct TActedRow {
  TPaintMode mode;
  TPoint at;
  TToolActed acted;
  std::vector<S> played;
  int drops;
};

class ToolActed : public ColoringStateTest, public ::testing::WithParamInterface<TActedRow> {};

TEST_P(ToolActed, ReportsWhatChanged) {
  const TActedRow& r = GetParam();
  Mode(r.mode);
  // The result says what changed: paint, outline, or a cleaned page.
  EXPECT_EQ(state.PainterClickAt(r.at), r.acted);
  EXPECT_EQ(sounds, r.played);
  EXPECT_EQ(state.DropperLevel(), r.drops);
}

// The page loaded by the fixture is 4 x 3 with '#' at (1,1) and (2,1), so (9,9) lies outside it.
// The fill splashes and the stroke tools play a stroke's end. Only the marker and eraser also
// report an outline change. The dropper draws one drop from a plain cell.
INSTANTIATE_TEST_SUITE_P(
    Rows, ToolActed,
    ::testing::Values(
        TActedRow{pmFill, {0, 0}, {.PaintChanged = true}, {S::Splash}, 0},
        TActedRow{pmBrush, {0, 0}, {.PaintChanged = true}, {S::StrokeUp}, 0},
        TActedRow{pmMBrush, {0, 0}, {.PaintChanged = true}, {S::StrokeUp}, 0},
        TActedRow{
            pmMarker, {0, 0}, {.PaintChanged = true, .OutlineChanged = true}, {S::StrokeUp}, 0},
        TActedRow{
            pmEraser, {0, 0}, {.PaintChanged = true, .OutlineChanged = true}, {S::StrokeUp}, 0},
        TActedRow{pmDropper, {0, 0}, {}, {S::DropperIn}, 1},
        TActedRow{pmDropper, {1, 1}, {}, {}, 0},  // the black outline: nothing picked up
        TActedRow{pmDropper, {9, 9}, {}, {}, 0},  // outside the page
        TActedRow{pmTap, {0, 0}, {.Cleaned = true}, {S::Wash}, 0}));

// The fill puts green at (0,0) first, so the tap has paint to wash back to white, and the wash
// must leave a step to undo.
TEST_F(ColoringStateTest, TapCleansThePageUndoably) {
  painter.SetPaintColor(kGreen);
  Mode(pmFill);
  painter.MouseDown(TMouseButton::Left, 0, 0);
  painter.MouseUp(TMouseButton::Left, 0, 0);
  Mode(pmTap);
  state.PainterClickAt({0, 0});
  EXPECT_EQ(painter.ColorAt({0, 0}), 0xFFFFFFu);
  EXPECT_TRUE(painter.CanUndo());
}

// --- Tools and sizes --------------------------------------------------------------------------

struct TSizeStep {
  enum { Tool, Spot } kind;
  int value;
  int brushSize;   // the painter's brush size afterwards
  int activeSpot;  // the lit size hot spot afterwards
};

class ToolSizes : public ColoringStateTest,
                  public ::testing::WithParamInterface<std::vector<TSizeStep>> {};

// A step either switches the tool through the painter, reaching the model via OnSetPaintMode, or
// chooses a size spot; after each step both the brush size and the lit spot are checked.
TEST_P(ToolSizes, EachToolKeepsItsSize) {
  int step = 0;
  for (const TSizeStep& s : GetParam()) {
    if (s.kind == TSizeStep::Tool)
      painter.SetPaintMode(static_cast<TPaintMode>(s.value));
    else
      state.SelectSizeSpot(s.value);
    EXPECT_EQ(painter.BrushSize(), s.brushSize) << "step " << step;
    EXPECT_EQ(state.ActiveSizeSpot(), s.activeSpot) << "step " << step;
    ++step;
  }
}

using T = TSizeStep;
// Size spots map to brush sizes: spot 0 gives 2, spot 2 gives 6, spot 4 gives 12 and spot 6 gives
// 30. A tool without a size leaves the brush size where it was and lights no spot.
INSTANTIATE_TEST_SUITE_P(
    Sequences, ToolSizes,
    ::testing::Values(
        // The marker starts at "Size0" (2), the brush at "Size4" (12), the eraser at "Size2" (6).
        std::vector<T>{{T::Tool, pmMarker, 2, 0},
                       {T::Tool, pmBrush, 12, 4},
                       {T::Tool, pmEraser, 6, 2},
                       {T::Tool, pmFill, 6, kNoSpot}},
        // A size chosen for the brush stays the brush's, also for the masked brush.
        std::vector<T>{{T::Tool, pmBrush, 12, 4},
                       {T::Spot, 6, 30, 6},
                       {T::Tool, pmMarker, 2, 0},
                       {T::Tool, pmMBrush, 30, 6}},
        // In a tool without a size a size spot only puts the lit one out.
        std::vector<T>{{T::Tool, pmBrush, 12, 4},
                       {T::Tool, pmFill, 12, kNoSpot},
                       {T::Spot, 3, 12, kNoSpot},
                       {T::Tool, pmBrush, 12, 4}}));

// There are seven tools, so seven steps from the starting fill come back to it, with one
// tool-change sound per step.
TEST_F(ColoringStateTest, EnterSevenTimesReturnsAndPlaysEachChange) {
  for (int i = 0; i < 7; ++i)
    state.NextPaintMode();
  EXPECT_EQ(painter.PaintMode(), pmFill);
  EXPECT_EQ(sounds, std::vector<S>(7, S::ToolChange));
}

TEST_F(ColoringStateTest, MixModeCycles) {
  std::vector<TPaintMixMode> seen;
  for (int i = 0; i < 3; ++i) {
    state.NextMixMode();
    seen.push_back(painter.MixMode());
  }
  // From the starting mode, three steps pass darken and lighten and come back to over.
  EXPECT_EQ(seen, (std::vector<TPaintMixMode>{mmDarken, mmLighten, mmOver}));
}

TEST(ToolCursors, EachToolHasItsCursorAndTheDropperShowsItsDrops) {
  // Indexed by the tool's value from pmFill to pmTap; with no drops the dropper's pointer is 3,
  // and the marker, eraser and tap follow from 9.
  const int expected[] = {0, 1, 2, 3, 9, 10, 11};
  for (int m = pmFill; m <= pmTap; ++m)
    EXPECT_EQ(ToolCursorIndex(static_cast<TPaintMode>(m), 0), expected[m]);
  // The dropper's index is 3 plus its drops, so 5 drops give 8.
  EXPECT_EQ(ToolCursorIndex(pmDropper, 5), 8);
}

// --- Keyboard pointer -------------------------------------------------------------------------

TEST_F(ColoringStateTest, ArrowKeysMoveDiagonallyAndStopAxisByAxis) {
  struct TStep {
    TCommandCall call;
    TPoint move;
  };
  // The fast step stays the same on every event, while the first slow step grows by one for each
  // repeat of a held arrow.
  const int f = kKeyStepFast, s0 = kKeyStepFirst;
  const TStep steps[] = {
      {{C::MoveLeft, 0, true}, {-f, 0}},       // Shift: a jump
      {{C::MoveUp, 0, true}, {-f, -f}},        // both held: diagonal
      {{C::StopLeftRight, 0, true}, {0, -f}},  // one released: one more step on the other
      {{C::StopUpDown, 0, false}, {0, 0}},    {{C::MoveDown, 0, false}, {0, s0}},
      {{C::MoveDown, 0, false}, {0, s0 + 1}},  // held: faster
      {{C::MoveRight, 0, false}, {s0, s0}},    // another arrow as well: slowly again
  };
  // Each call returns the offset the pointer moves for that key event, computed from both axes'
  // held state.
  for (const TStep& s : steps)
    EXPECT_EQ(state.ArrowCommand(s.call), s.move);
}

// A held arrow starts at a few pixels a step and speeds up to the limit; let go and pressed
// again, it starts slowly again.
TEST_F(ColoringStateTest, HeldArrowSpeedsUpToALimit) {
  std::vector<int> steps;
  // Thirty repeats of the held key are enough for the step to reach kKeyStepMax.
  for (int i = 0; i < 30; ++i)
    steps.push_back(state.ArrowCommand({C::MoveRight}).X);
  EXPECT_EQ(steps.front(), kKeyStepFirst);
  EXPECT_EQ(steps[1], kKeyStepFirst + 1);
  EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end()));
  EXPECT_EQ(steps.back(), kKeyStepMax);
  // Releasing the axis gives no movement and resets its speed, so the next press starts at
  // kKeyStepFirst.
  EXPECT_EQ(state.ArrowCommand({C::StopLeftRight}), (TPoint{0, 0}));
  EXPECT_EQ(state.ArrowCommand({C::MoveRight}).X, kKeyStepFirst);
}

TEST_F(ColoringStateTest, HeldSpaceGivesOnePressAndOneRelease) {
  // A press counts only once until the release, so a key's auto-repeat does not press again. A
  // release counts only once too.
  EXPECT_TRUE(state.PressSpace());
  EXPECT_FALSE(state.PressSpace());  // auto-repeat
  EXPECT_TRUE(state.ReleaseSpace());
  EXPECT_FALSE(state.ReleaseSpace());
}

// The size spots are available exactly in the tools where choosing one lights it.
class SizeSpotsAvailable : public ColoringStateTest,
                           public ::testing::WithParamInterface<std::pair<TPaintMode, bool>> {};

TEST_P(SizeSpotsAvailable, OnlyInToolsWithASize) {
  const auto [mode, available] = GetParam();
  painter.SetPaintMode(mode);
  EXPECT_EQ(state.SizeSpotsAvailable(), available);
  // In a tool without sizes a chosen spot stays unlit, matching SizeSpotsAvailable.
  state.SelectSizeSpot(5);
  EXPECT_EQ(state.ActiveSizeSpot(), available ? 5 : kNoSpot);
}

INSTANTIATE_TEST_SUITE_P(Tools, SizeSpotsAvailable,
                         ::testing::Values(std::pair{pmFill, false}, std::pair{pmBrush, true},
                                           std::pair{pmMBrush, true}, std::pair{pmDropper, false},
                                           std::pair{pmMarker, true}, std::pair{pmEraser, true},
                                           std::pair{pmTap, false}));

// The pointers of the tools that lay paint carry the mix mode; the others never do.
struct TBadgeRow {
  TPaintMode tool;
  TPaintMixMode mix;
  TMixBadge badge;
};
class MixBadges : public ::testing::TestWithParam<TBadgeRow> {};

TEST_P(MixBadges, ShowTheModeOnThePaintTools) {
  EXPECT_EQ(MixBadge(GetParam().tool, GetParam().mix), GetParam().badge);
}

// Only the fill, brush and masked brush carry a badge, and mmOver shows none even there.
INSTANTIATE_TEST_SUITE_P(Rows, MixBadges,
                         ::testing::Values(TBadgeRow{pmFill, mmOver, TMixBadge::None},
                                           TBadgeRow{pmFill, mmDarken, TMixBadge::Darken},
                                           TBadgeRow{pmBrush, mmLighten, TMixBadge::Lighten},
                                           TBadgeRow{pmMBrush, mmDarken, TMixBadge::Darken},
                                           TBadgeRow{pmDropper, mmDarken, TMixBadge::None},
                                           TBadgeRow{pmMarker, mmLighten, TMixBadge::None},
                                           TBadgeRow{pmEraser, mmDarken, TMixBadge::None},
                                           TBadgeRow{pmTap, mmLighten, TMixBadge::None}));

}  // namespace
}  // namespace hue
