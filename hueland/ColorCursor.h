// TColorCursor: a pointer made from a mask picture and a colour picture of the theme, installed in
// the application's cursor table under its number, with one region recolourable on demand.
//
// The pictures follow the platform's pointer rules: where the mask is black the colour picture
// is shown; where the mask is white a black colour pixel is transparent and any other colour
// would invert the screen there. A picture pointer cannot invert what lies beneath it, so such
// pixels are shown in their colour.
#pragma once

#include <QCursor>
#include <filesystem>
#include <optional>
#include <string>

#include "imaging/Basics.h"
#include "imaging/ColoringState.h"
#include "imaging/Surface.h"

namespace hue {

class TColorCursor {
 public:
  explicit TColorCursor(int cursorId) : CursorId(cursorId) {}
  // Removes its pointer from the cursor table when it installed one.
  ~TColorCursor();
  TColorCursor(const TColorCursor&) = delete;
  TColorCursor& operator=(const TColorCursor&) = delete;

  // Each file must exist ("File not found" warning naming it, then EAbort); a file that is not a
  // readable bitmap throws EHueError. The mask is read as a 1-bit picture (white = set bit).
  void LoadMask(const std::string& fileName);
  // Reads the colour picture and keeps a copy of it as the master of every recolouring.
  void LoadColor(const std::string& fileName);
  void SetHotSpot(TPoint p);
  // Makes the pointer from the two pictures and installs it in the cursor table under CursorId.
  // Pictures of different sizes throw EHueError "Error creating cursor %d: Mask/Color not same
  // size (%dx%d / %dx%d)" with CursorId, the mask's width and height, the colour's width and
  // height.
  void Build();
  // The colour picture := the master, with the region of the pixel's exact colour 4-connected to
  // p painted in `color` (system colours resolved first); then Build when rebuild is set.
  void Recolor(TPoint p, TColor color, bool rebuild);

  // The pointer built last, for a picture of it (a null picture before the first Build).
  const std::optional<QCursor>& Handle() const { return handle_; }
  // The picture the pointer shows: ARGB, transparent where the mask lets the screen through;
  // with a badge, widened to the right to carry it beside the tool's picture.
  QImage CursorImage() const;
  // The mix-mode badge the pointer carries (None: the plain picture); takes effect on Build.
  TMixBadge Badge = TMixBadge::None;

  TSurface1 MaskBitmap;
  TSurface32 ColorBitmap;
  TSurface32 ColorMaster;
  const int CursorId;
  int HotSpotX = 0;
  int HotSpotY = 0;
  int ColorWidth = 0, ColorHeight = 0;
  int MaskWidth = 0, MaskHeight = 0;

 private:
  std::optional<QCursor> handle_;
};

}  // namespace hue
