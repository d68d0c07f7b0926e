// The three looks of a button: resting, under the mouse, pressed (or the chosen tool).
#pragma once

#include <QPainter>
#include <QRectF>

#include "Pictograms.h"

namespace hue::content {

enum class ELook { Normal = 0, Hover = 1, Pressed = 2 };

// Draws a rounded button tile with its pictogram into box (the whole picture of the button,
// which keeps a margin for the shadow). pictoScale is the pictogram's share of the tile.
void DrawTile(QPainter& p, const QRectF& box, ELook look, EPicto picto, double pictoScale = 0.74);

// A pill-shaped dialog button with a pictogram at its left end; its label is a text area of the
// theme drawn over the free right part.
void DrawPill(QPainter& p, const QRectF& box, ELook look, EPicto picto);

// The margin a button picture keeps around its tile for the shadow, for a tile of that size.
double TileMargin(double side);

}  // namespace hue::content
