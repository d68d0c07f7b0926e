// The theme's pictograms: large, simple pictures a child understands without reading.
#pragma once

#include <QPainter>
#include <QRectF>

namespace hue::content {

enum class EPicto {
  Stop,
  PrevPic,
  NextPic,
  PrevPal,
  NextPal,
  Save,
  Print,
  Info,
  Undo,
  ZoomOut,
  ZoomIn,
  Size0,
  Size1,
  Size2,
  Size3,
  Size4,
  Size5,
  Size6,
  Fill,
  Brush,
  MBrush,
  Dropper,
  Marker,
  Eraser,
  Tap,
  Play,
  Help,
  Parent,
  Web,
  Check,
  Cross
};

// Draws a pictogram into box (square or not: it is centred in the largest square inside).
void DrawPictogram(QPainter& p, const QRectF& box, EPicto picto);

}  // namespace hue::content
