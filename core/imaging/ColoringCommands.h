// The commands of the coloring window and the two tables that choose them: the command hot spots
// (by id) and the keyboard (by virtual-key code and shift state). The window maps its toolkit's
// keys to virtual-key codes and runs the command; nothing here knows a window.
#pragma once

#include "imaging/PaintModes.h"

namespace hue {

enum class TColoringCommand {
  None,
  Stop,         // close the window
  PrevPage,     // MovePage(-1)
  NextPage,     // MovePage(+1)
  PrevPalette,  // SelectPalette(PaletteIndex - 1)
  NextPalette,  // SelectPalette(PaletteIndex + 1)
  Save,
  Print,
  Info,  // the page information box
  Undo,  // UndoPaint
  ZoomOut,
  ZoomIn,
  SizeSpot,  // SelectSizeSpot(Arg: 0 to 6 for "Size0" to "Size6")
  Tool,      // PaintMode := Arg (a TPaintMode)
  NextTool,  // NextPaintMode
  PressSpace,
  ReleaseSpace,
  MoveLeft,  // the arrow keys move the pointer (Fast: Shift held)
  MoveUp,
  MoveRight,
  MoveDown,
  StopLeftRight,  // an arrow key released
  StopUpDown,
  PrevColor,  // SelectColorSlot(ColorSlot - 1)
  NextColor,  // SelectColorSlot(ColorSlot + 1)
  NextMixMode,
};

struct TCommandCall {
  TColoringCommand What = TColoringCommand::None;
  int Arg = 0;        // the size spot or the tool
  bool Fast = false;  // pointer moves: 8 pixels a step instead of 1
  friend bool operator==(const TCommandCall&, const TCommandCall&) = default;
};

// The hot spot ids of the window's commands, in table order.
enum TPaintCommand : int {
  pcStop = 0,
  pcPrevPic,
  pcNextPic,
  pcPrevPal,
  pcNextPal,
  pcSave,
  pcPrint,
  pcInfo,
  pcUndo,
  pcZoomOut,
  pcZoomIn,
  pcSize0,      // ids 11 to 17: "Size0" to "Size6"
  pcFill = 18,  // ids 18 to 24: the tools in TPaintMode order
  pcTap = 24,
};
inline constexpr int kPaintCommandCount = 25;
inline constexpr int kSizeSpotCount = 7;
// The element suffixes of the commands, by id.
extern const char* const kPaintCommandNames[kPaintCommandCount];

// The command of hot spot id; None for ids outside the table.
TCommandCall HotSpotCommand(int id);

// The shift state of a key press, as far as the key table cares.
struct TKeyShift {
  bool Shift = false;
  bool Ctrl = false;
  bool Alt = false;
  bool MouseButton = false;  // a mouse button is held
};

// Virtual-key codes of the keys the window answers.
enum TVirtualKey : int {
  vkReturn = 13,
  vkEscape = 27,
  vkSpace = 32,
  vkPrior = 33,
  vkNext = 34,
  vkLeft = 37,
  vkUp = 38,
  vkRight = 39,
  vkDown = 40,
  vkP = 80,
  vkS = 83,
  vkZ = 90,
  vkAdd = 107,
  vkSubtract = 109,
  vkF2 = 113,
  vkOemPlus = 187,
  vkOemComma = 188,
  vkOemMinus = 189,
  vkOemPeriod = 190,
  vkOem2 = 191,  // "/ ?"
  vkOem4 = 219,  // "[ {"
  vkOem6 = 221,  // "] }"
};

// What a key press does (None: not a key of the table; the hot keys of the theme may take it).
// Ctrl+P, Ctrl+S and Ctrl+Z need exactly Ctrl: no Shift, no Alt, no mouse button.
TCommandCall KeyDownCommand(int vk, TKeyShift shift);
// What a key release does. Auto-repeated releases are not releases and never reach this table.
TCommandCall KeyUpCommand(int vk, TKeyShift shift);

}  // namespace hue
