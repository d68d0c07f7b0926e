/*
 * Turns window input into TCommandCall values: HotSpotCommand decodes a hot spot id by its range,
 * and the two key functions switch on a virtual-key code, so that key-down starts pointer moves
 * and space presses and key-up ends them. kPaintCommandNames gives each id's element suffix in
 * TPaintCommand order.
 */
#include "imaging/ColoringCommands.h"

namespace hue {

const char* const kPaintCommandNames[kPaintCommandCount] = {
    "Stop",    "PrevPic", "NextPic", "PrevPal", "NextPal", "Save",   "Print", "Info",  "Undo",
    "ZoomOut", "ZoomIn",  "Size0",   "Size1",   "Size2",   "Size3",  "Size4", "Size5", "Size6",
    "Fill",    "Brush",   "MBrush",  "Dropper", "Marker",  "Eraser", "Tap"};

TCommandCall HotSpotCommand(int id) {
  using C = TColoringCommand;
  // This table is indexed by id for ids 0..10, so its order must match TPaintCommand from pcStop
  // to pcZoomIn.
  static constexpr C kPlain[] = {C::Stop,        C::PrevPage, C::NextPage, C::PrevPalette,
                                 C::NextPalette, C::Save,     C::Print,    C::Info,
                                 C::Undo,        C::ZoomOut,  C::ZoomIn};
  if (id >= 0 && id < pcSize0) return {kPlain[id]};
  // Arg is the offset from the first id of the range: id 13 gives SizeSpot 2, and id 20 gives Tool
  // 2.
  if (id >= pcSize0 && id < pcFill) return {C::SizeSpot, id - pcSize0};
  if (id >= pcFill && id <= pcTap) return {C::Tool, id - pcFill};
  return {};
}

TCommandCall KeyDownCommand(int vk, TKeyShift shift) {
  using C = TColoringCommand;
  // Only the letter shortcuts check this; every other key fires whatever modifiers are held.
  const bool exactlyCtrl = shift.Ctrl && !shift.Shift && !shift.Alt && !shift.MouseButton;
  switch (vk) {
    case vkReturn:
      return {C::NextTool};
    case vkEscape:
      return {C::Undo};
    case vkSpace:
      return {C::PressSpace};
    case vkPrior:
      return {C::PrevPage};
    case vkNext:
      return {C::NextPage};
    case vkLeft:
      // Holding Shift asks for the fast move.
      return {C::MoveLeft, 0, shift.Shift};
    case vkUp:
      return {C::MoveUp, 0, shift.Shift};
    case vkRight:
      return {C::MoveRight, 0, shift.Shift};
    case vkDown:
      return {C::MoveDown, 0, shift.Shift};
    case vkP:
      return exactlyCtrl ? TCommandCall{C::Print} : TCommandCall{};
    case vkS:
      return exactlyCtrl ? TCommandCall{C::Save} : TCommandCall{};
    case vkZ:
      return exactlyCtrl ? TCommandCall{C::Undo} : TCommandCall{};
    case vkAdd:
    case vkOemPlus:
      return {C::ZoomIn};
    case vkSubtract:
    case vkOemMinus:
      return {C::ZoomOut};
    case vkF2:
      return {C::Info};
    case vkOemComma:
      return {C::PrevColor};
    case vkOemPeriod:
      return {C::NextColor};
    case vkOem2:
      return {C::NextMixMode};
    case vkOem4:
      return {C::PrevPalette};
    case vkOem6:
      return {C::NextPalette};
    default:
      return {};
  }
}

TCommandCall KeyUpCommand(int vk, TKeyShift shift) {
  using C = TColoringCommand;
  switch (vk) {
    case vkSpace:
      return {C::ReleaseSpace};
    case vkLeft:
    case vkRight:
      // Left and right share one stop command, and so do up and down.
      return {C::StopLeftRight, 0, shift.Shift};
    case vkUp:
    case vkDown:
      return {C::StopUpDown, 0, shift.Shift};
    default:
      return {};
  }
}

}  // namespace hue
