// The icons of the editing tool bar, drawn in code (so they stay crisp at any scale and need no
// picture files): marker, eraser, fill, wash, border, zoom in and zoom out.
#pragma once

#include <QIcon>

namespace hue {

enum class TToolIcon { Marker, Eraser, Fill, Wash, Border, ZoomIn, ZoomOut };

QIcon ToolIcon(TToolIcon which);

}  // namespace hue
