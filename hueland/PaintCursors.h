// The coloring window's twelve colour cursors and the three standard pointers of the theme.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "ColorCursor.h"
#include "CursorTable.h"
#include "WindowTheme.h"

namespace hue {

// 0 Fill, 1 Brush, 2 MBrush, 3..8 Dropper0..Dropper5, 9 Marker, 10 Eraser, 11 Tap; cursor i is
// number i + 1 of the cursor table.
inline constexpr int kColorCursorCount = 12;
extern const std::array<const char*, kColorCursorCount> kColorCursorNames;

// The platform families the cursor pictures were drawn for.
enum class TPlatformFamily { Win32s, Windows9x, WindowsNT, Unix };
// The family this program runs on (never one of the older consumer family here).
TPlatformFamily CurrentPlatformFamily();
// "98" on the older consumer family (below the NT family), else empty: the suffix of the cursor
// pictures' base names.
std::string CursorNameSuffix(TPlatformFamily family);

class TPaintCursors {
 public:
  TPaintCursors() = default;
  TPaintCursors(const TPaintCursors&) = delete;
  TPaintCursors& operator=(const TPaintCursors&) = delete;

  // CreateCursors: reads "UseImgCursors" (WBIni). When it is set, builds the twelve cursors
  // (table numbers 1..12) from the theme's "Cursors" files base + "M.bmp" and base + "C.bmp",
  // base = name + CursorNameSuffix, hot spot from the theme point "CursorPoint" + base and colour
  // point from "ColorPoint" + base. In any case replaces the hand, arrow and no-entry pointers
  // from wb_hand.cur, wb_arrow.cur and wb_no.cur (a file that cannot be read leaves Qt's own).
  // A missing picture: "File not found" warning + EAbort; pictures of different sizes: EHueError.
  void Create(const TGfxTheme& theme);
  bool UseImgCursors() const { return useImgCursors_; }
  // Recolours cursor index (0..11) from its master at its colour point and rebuilds it. Nothing
  // happens without colour cursors or for an index out of range.
  void Recolor(int index, TColor color);
  // Gives cursor index (0..11) the mix-mode badge and rebuilds it when that changes it.
  void SetBadge(int index, TMixBadge badge);

  // The cursor of an index; null without colour cursors.
  TColorCursor* Cursor(int index) const;
  TPoint ColorPoint(int index) const;

 private:
  bool useImgCursors_ = false;
  std::array<std::unique_ptr<TColorCursor>, kColorCursorCount> cursors_;
  std::array<TPoint, kColorCursorCount> colorPoints_{};
};

}  // namespace hue
