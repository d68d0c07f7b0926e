// The pictures of the colour cursors and of the three pointer files, 32 x 32 pixels.
#pragma once

#include <QImage>
#include <QPoint>
#include <string>
#include <vector>

namespace hue::content {

// The grey of the part of a colour cursor that takes the paint colour. The coloring program
// flood-fills it from the cursor's colour point, so nothing else in a picture has this grey.
inline const QRgb kCursorPaint = qRgb(200, 200, 200);

struct TCursorArt {
  std::string name;  // "Fill", "Brush", ..., "Dropper3", ..., "Tap"
  QImage image;      // 32 x 32 ARGB
  QPoint hotSpot;
  bool recolored;  // whether the coloring program recolours it
};

// The twelve colour cursors in the coloring window's order.
std::vector<TCursorArt> ColorCursors();

// The three pointers: "wb_hand", "wb_arrow" and "wb_no".
std::vector<TCursorArt> PointerCursors();

// The pixel from which a cursor's paint region is recoloured: the first pixel, in rows from the
// top, that has the paint grey, and so have its four neighbours. (-1, -1) when there is none.
QPoint PaintPoint(const QImage& image);

}  // namespace hue::content
