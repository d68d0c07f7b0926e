/*
 * Builds the coloring window's colour cursors and standard pointers from theme files, and keeps
 * each colour cursor's colour point for later recolouring. Create fills both arrays together and
 * may be called again: it frees the old cursors first. Until Create runs, or when "UseImgCursors"
 * is off, every cursor slot is null, so Recolor, SetBadge and Cursor do nothing or give null.
 * Recolor and SetBadge reach a cursor only through Cursor, which checks the index range.
 */
#include "PaintCursors.h"

#include "pages/SettingsStore.h"

namespace hue {

const std::array<const char*, kColorCursorCount> kColorCursorNames = {
    "Fill",     "Brush",    "MBrush",   "Dropper0", "Dropper1", "Dropper2",
    "Dropper3", "Dropper4", "Dropper5", "Marker",   "Eraser",   "Tap"};

// Always Unix here, so CursorNameSuffix gives an empty suffix and base names stay plain, e.g.
// "Fill".
TPlatformFamily CurrentPlatformFamily() {
  return TPlatformFamily::Unix;
}

std::string CursorNameSuffix(TPlatformFamily family) {
  // Only Win32s and Windows9x take "98": "Fill" becomes "Fill98", read from "Fill98M.bmp" and
  // "Fill98C.bmp".
  const bool older = family == TPlatformFamily::Win32s || family == TPlatformFamily::Windows9x;
  return older ? "98" : "";
}

void TPaintCursors::Create(const TGfxTheme& theme) {
  for (auto& c : cursors_)
    c.reset();  // frees the cursors of an earlier call before their numbers are taken again
  // With image cursors off, the colour points stay default and no stale point from an earlier call
  // survives.
  colorPoints_ = {};
  useImgCursors_ = WBIni().UseImgCursors();
  if (useImgCursors_) {
    const std::string suffix = CursorNameSuffix(CurrentPlatformFamily());
    for (int i = 0; i < kColorCursorCount; ++i) {
      const std::string base = kColorCursorNames[i] + suffix;
      // Table numbers start at 1: index 0 (Fill) is cursor 1, index 11 (Tap) is cursor 12.
      auto c = std::make_unique<TColorCursor>(i + 1);
      c->LoadMask(theme.File("Cursors", base + "M.bmp").string());
      c->LoadColor(theme.File("Cursors", base + "C.bmp").string());
      // Negative theme values count from the picture's right or bottom edge.
      const TClientSize picture{c->ColorWidth, c->ColorHeight};
      c->SetHotSpot(theme.Point("CursorPoint" + base, picture));
      c->Build();
      // Read against the colour picture's size, like the hot spot, so both accept negative edge
      // offsets.
      colorPoints_[i] = theme.Point("ColorPoint" + base, picture);
      cursors_[i] = std::move(c);
    }
  }
  // The standard pointers load whether or not colour cursors are used.
  LoadStdCursor(TStdCursor::HandPoint, theme.File("Cursors", "wb_hand.cur"));
  LoadStdCursor(TStdCursor::Arrow, theme.File("Cursors", "wb_arrow.cur"));
  LoadStdCursor(TStdCursor::No, theme.File("Cursors", "wb_no.cur"));
}

void TPaintCursors::Recolor(int index, TColor color) {
  TColorCursor* c = Cursor(index);
  if (c) c->Recolor(colorPoints_[index], color, true);
}

void TPaintCursors::SetBadge(int index, TMixBadge badge) {
  TColorCursor* c = Cursor(index);
  // An unchanged badge skips the rebuild.
  if (!c || c->Badge == badge) return;
  c->Badge = badge;
  c->Build();
}

TColorCursor* TPaintCursors::Cursor(int index) const {
  // Index -1 or 12 gives null, which Recolor and SetBadge treat as nothing to do.
  return index >= 0 && index < kColorCursorCount ? cursors_[index].get() : nullptr;
}

TPoint TPaintCursors::ColorPoint(int index) const {
  return index >= 0 && index < kColorCursorCount ? colorPoints_[index] : TPoint{};
}

}  // namespace hue
