// The page's scroll box as a child uses it: wide scroll bars in the theme's colours, Shift with
// the wheel scrolling sideways, and a zoomed page dragged along with the right mouse button.
#pragma once

#include <QObject>
#include <QPoint>
#include <optional>

#include "pages/Folders.h"

class QScrollArea;

namespace hue {

class TGfxTheme;

// The look of the scroll bars, from the theme's "ScrollBar" section.
struct TScrollBarLook {
  int Width = 28;             // "Width": the thickness of a bar, in theme pixels
  unsigned Track = 0xDCF4FF;  // "Color": the groove (a TColor, red in the low byte)
  unsigned Thumb = 0x3D8AFF;  // "ThumbColor": the part a child grabs
  unsigned Edge = 0x55333B;   // "EdgeColor": the thumb's outline
  static TScrollBarLook FromTheme(const TGfxTheme& theme);
};

class TPageScrollBox : public QObject {
 public:
  // Styles the box's bars and watches the page widget inside it (set it before) and its view.
  TPageScrollBox(QScrollArea& box, const TScrollBarLook& look);
  ~TPageScrollBox() override;

  // The thickness of the bars, for laying the box out.
  TScrollBarSizes BarSizes() const { return {look_.Width, look_.Width}; }
  // True while the right button drags the page.
  bool Panning() const { return grab_.has_value(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  bool CanScroll() const;
  void ScrollBy(int dx, int dy);

  QScrollArea& box_;
  TScrollBarLook look_;
  std::optional<QPoint> grab_;  // the pointer's screen position at the last pan step
};

}  // namespace hue
