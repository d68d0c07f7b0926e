// A recording host and helpers for the painter canvas tests.
#pragma once

#include <vector>

#include "PictureGrid.h"
#include "imaging/Painter.h"

namespace hue::testpainter {

// Records what the canvas asks of its control.
class TRecordingHost : public TPainterHost {
 public:
  void SetCapture(bool on) override { captures.push_back(on); }
  void InvalidateRect(const TRect& r) override { rects.push_back(r); }
  void InvalidateAll() override { ++wholeRepaints; }
  void SetControlSize(int w, int h) override { size = {w, h}; }

  std::vector<bool> captures;
  std::vector<TRect> rects;
  int wholeRepaints = 0;
  TPoint size{-1, -1};
};

// A canvas showing a page written as text, with the given tool and colour.
inline void LoadPage(TPainter& p, const testgrid::Rows& rows) {
  p.AssignPicture(testgrid::Make32(rows), true);
}

inline testgrid::Rows Paint(const TPainter& p) {
  return testgrid::ToRows(p.PaintLayer());
}
inline testgrid::Rows Outline(const TPainter& p) {
  return testgrid::ToRows(p.OutlineLayer());
}

}  // namespace hue::testpainter
