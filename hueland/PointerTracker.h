// The mouse and keyboard rules of a skinned window, without the window.
//
// TGfxTracker follows the pointer over the hot spots and text areas of one window: hover and
// press states, the click rule (a hot spot is clicked only when the button goes down and comes up
// on it), the tooltip and the hand pointer, and hot keys. The window forwards its events in
// theme client coordinates; leaving the window is a move to (-1, -1).
#pragma once

#include <vector>

#include "ElementHost.h"
#include "Hotspots.h"
#include "TextAreas.h"

namespace hue {

class TGfxTracker {
 public:
  TGfxTracker(TGfxHost& host, THotSpots& spots, TTextAreas& areas)
      : host_(host), spots_(spots), areas_(areas) {}

  // A button went down: hover follows the point first, then the hot spot there (if any) is
  // pressed. Returns that hot spot, or nullptr.
  THotSpot* MouseDown(TPoint pt);
  // The pointer moved: hover states, tooltip and pointer shape follow the elements under it.
  void MouseMove(TPoint pt);
  // A button came up: the hovered hot spot under the point that is still pressed goes back to
  // highlighted and is clicked; then the hovered text area under the point is clicked.
  void MouseUp(TPoint pt);
  void MouseLeave() { MouseMove({-1, -1}); }
  // A typed character: the first hot spot with that hot key is clicked (its state unchanged),
  // then the first text area with it. Returns true when something was clicked.
  bool KeyPress(char32_t ch);

  THotSpot* HoverSpot() const { return hoverSpot_; }
  TTextArea* HoverArea() const { return hoverArea_; }
  // Forgets the element the tooltip belongs to (the window hid the tooltip on its own).
  void HintHidden() { hintOwner_ = nullptr; }

 private:
  void ShowHint(const void* owner, const std::string& text, const TRect& r);

  TGfxHost& host_;
  THotSpots& spots_;
  TTextAreas& areas_;
  THotSpot* hoverSpot_ = nullptr;
  TTextArea* hoverArea_ = nullptr;
  const void* hintOwner_ = nullptr;  // the element whose tooltip is on screen
};

// Where a tooltip of the given size goes for an element rectangle, in the window's client
// coordinates: centred horizontally on the element; above it (4 pixels apart) when the element's
// centre line lies below half of the window's height, else below it (2 pixels apart).
TPoint HintPosition(const TRect& element, int hintWidth, int hintHeight, int windowHeight);

// Where a tooltip goes so that it covers no other element: the HintPosition first, then the
// other side, then right and left of the element (each moved inside the window when it sticks
// out), taking the first that overlaps none of the obstacles; when every place overlaps
// something, the one that covers the least of them. Obstacles are the other elements' rectangles
// in client coordinates; the element itself may be among them.
TPoint PlaceHint(const TRect& element, int hintWidth, int hintHeight, TClientSize window,
                 const std::vector<TRect>& obstacles);

}  // namespace hue
