/*
 * Places tooltips and follows pointer and key input over one window's hot spots and text areas.
 * PlaceHint tries four places, each clamped into the window, and keeps the one covering the least
 * obstacle area, with a heavy penalty for covering the element itself. TGfxTracker keeps the
 * hovered spot, the hovered area and the tooltip's owner between events; MouseDown runs MouseMove
 * first so hover is current, and MouseUp clicks only elements that are still hovered.
 */
#include "PointerTracker.h"

#include <algorithm>

namespace hue {

TPoint HintPosition(const TRect& element, int hintWidth, int hintHeight, int windowHeight) {
  // Integer arithmetic: an element from 100 to 200 wide with a 60 pixel hint gives left
  // (100+200-60)/2 = 120. With Top 280 and Bottom 320 the centre is 300; in a 500 high window that
  // is past 250, so a 20 high hint goes above at 280-20-4 = 256.
  const int left = (element.Left + element.Right - hintWidth) / 2;
  const int centre = (element.Top + element.Bottom) / 2;
  const int top = centre > windowHeight / 2 ? element.Top - hintHeight - 4 : element.Bottom + 2;
  return {left, top};
}

namespace {

// The area of r that the obstacles cover (overlaps among obstacles counted twice).
long long CoveredArea(const TRect& r, const TRect& element, const std::vector<TRect>& obstacles) {
  long long area = 0;
  for (const TRect& o : obstacles) {
    // The element's own rectangle is skipped by equality, so covering it counts only through the
    // penalty in PlaceHint.
    if (o == element) continue;
    const TRect i = IntersectRect(r, o);
    if (!i.IsEmpty()) area += static_cast<long long>(i.Width()) * i.Height();
  }
  return area;
}

// Moves the tooltip's top-left corner so that the whole tooltip lies inside the window, as far
// as it can.
TPoint Inside(TPoint p, int w, int h, TClientSize window) {
  // When the hint is wider than the window, the max with 0 wins: window 300, width 400 gives
  // min(p, -100), then 0, so it sticks out on the right.
  p.X = std::max(0, std::min(p.X, window.Width - w));
  p.Y = std::max(0, std::min(p.Y, window.Height - h));
  return p;
}

}  // namespace

TPoint PlaceHint(const TRect& element, int hintWidth, int hintHeight, TClientSize window,
                 const std::vector<TRect>& obstacles) {
  const TPoint first = HintPosition(element, hintWidth, hintHeight, window.Height);
  // Vertically centres the hint on the element for the right and left places.
  const int middleY = (element.Top + element.Bottom - hintHeight) / 2;
  const bool above = first.Y < element.Top;
  const TPoint candidates[] = {
      first,
      {first.X, above ? element.Bottom + 2 : element.Top - hintHeight - 4},
      {element.Right + 4, middleY},
      {element.Left - hintWidth - 4, middleY},
  };
  TPoint best{};
  long long bestArea = -1;
  // Only a strictly smaller area replaces the best, so on equal areas the earlier place in the
  // list wins.
  for (TPoint c : candidates) {
    c = Inside(c, hintWidth, hintHeight, window);
    const TRect r{c.X, c.Y, c.X + hintWidth, c.Y + hintHeight};
    // 2^40 is added when the clamped place overlaps the element, so a place clear of the element
    // wins unless its obstacle overlap alone reaches 2^40 square pixels.
    const long long area =
        CoveredArea(r, element, obstacles) + (IntersectRect(r, element).IsEmpty() ? 0 : 1LL << 40);
    if (bestArea < 0 || area < bestArea) {
      best = c;
      bestArea = area;
    }
    if (area == 0) break;
  }
  return best;
}

void TGfxTracker::ShowHint(const void* owner, const std::string& text, const TRect& r) {
  // An element without hint text leaves hintOwner_ unchanged; MouseMove then hides the old tooltip
  // because its owner is no longer under the pointer.
  if (text.empty()) return;
  hintOwner_ = owner;
  host_.ShowHintFor(text, r);
}

THotSpot* TGfxTracker::MouseDown(TPoint pt) {
  MouseMove(pt);
  THotSpot* spot = spots_.HotSpotAt(pt.X, pt.Y);
  // A disabled spot is returned but not pressed, so MouseUp never clicks it.
  if (spot && spot->Enabled()) spot->SetState(THotSpot::kPressed);
  return spot;
}

void TGfxTracker::MouseMove(TPoint pt) {
  THotSpot* spot = spots_.HotSpotAt(pt.X, pt.Y);
  TTextArea* area = areas_.AreaAt(pt.X, pt.Y);
  // States and tooltips change only when the element under the pointer changes, not on every move.
  if (hoverSpot_ != spot) {
    if (hoverSpot_) hoverSpot_->SetState(THotSpot::kNormal);
    if (spot) {
      if (spot->Enabled()) spot->SetState(THotSpot::kHighlighted);
      ShowHint(spot, spot->Hint, spot->BoundsRect());
    }
  }
  if (hoverArea_ != area) {
    if (hoverArea_) hoverArea_->SetHighlighted(false);
    if (area) {
      if (area->IsLink()) area->SetHighlighted(true);
      ShowHint(area, area->Hint, area->Rect);
    }
  }
  hoverSpot_ = spot;
  hoverArea_ = area;
  // A tooltip stays only while its element is under the pointer.
  if (!spot && !area) {
    hintOwner_ = nullptr;
    host_.HideHint();
  } else if (hintOwner_ && hintOwner_ != spot && hintOwner_ != area) {
    hintOwner_ = nullptr;
    host_.HideHint();
  }
  // The hand shows over enabled hot spots and link text areas.
  host_.SetHandCursor((spot && spot->Enabled()) || (area && area->IsLink()));
}

void TGfxTracker::MouseUp(TPoint pt) {
  THotSpot* spot = spots_.HotSpotAt(pt.X, pt.Y);
  // Moving off the spot resets it to normal in MouseMove, so a click needs the press and the
  // release on the same spot.
  if (spot && spot == hoverSpot_ && spot->State == THotSpot::kPressed) {
    spot->SetState(THotSpot::kHighlighted);
    spot->Click();
  }
  TTextArea* area = areas_.AreaAt(pt.X, pt.Y);
  if (area && area == hoverArea_) area->Click();
}

bool TGfxTracker::KeyPress(char32_t ch) {
  bool clicked = false;
  // One key can click both a hot spot and a text area when both carry it.
  if (THotSpot* spot = spots_.ByKey(ch); spot && spot->Enabled()) {
    spot->Click();
    clicked = true;
  }
  if (TTextArea* area = areas_.ByKey(ch)) {
    area->Click();
    clicked = true;
  }
  return clicked;
}

}  // namespace hue
