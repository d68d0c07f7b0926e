// What the elements of a skinned window need from the window that holds them.
//
// Hot spots and text areas are plain objects; they ask their window to repaint the rectangle they
// occupy, and the mouse tracker asks it to show or hide the tooltip and to change the pointer.
// TfrmBaseGfx implements this; tests use a recorder.
#pragma once

#include <string>

#include "imaging/Basics.h"

namespace hue {

// Modal results of the themed windows, with the values the platform's dialogs use.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;
inline constexpr int mrYes = 6;
inline constexpr int mrNo = 7;

class TGfxHost {
 public:
  virtual ~TGfxHost() = default;
  // Repaints the rectangle (window client coordinates of the theme) over the background, without
  // erasing it first.
  virtual void InvalidateRect(const TRect& r) = 0;
  // Shows the tooltip with Text near the element rectangle R; nothing for an empty Text.
  virtual void ShowHintFor(const std::string& text, const TRect& r) = 0;
  // Hides the tooltip and puts the default pointer back.
  virtual void HideHint() = 0;
  // The hand pointer (over something clickable) or the default one.
  virtual void SetHandCursor(bool hand) = 0;
};

}  // namespace hue
