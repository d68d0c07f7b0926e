// SVG drawings for the import: checked for anything that reaches outside the file or grows
// without bound, then drawn onto white at the size of the theme's page area.
#pragma once

#include <QByteArray>
#include <string>

#include "imaging/Surface.h"
#include "pages/PageArea.h"

namespace hue {

// Larger SVG files are refused before they are read.
inline constexpr qint64 kMaxSvgFileBytes = 8 << 20;
// The most elements and the deepest nesting an imported drawing may have.
inline constexpr int kMaxSvgElements = 200000;
inline constexpr int kMaxSvgDepth = 100;

// Why the drawing cannot be imported, or an empty text when it can: a document type (entity
// declarations), a reference to another file or address (href, url(...), @import), too many
// elements, too deep a nesting, or XML that is not well formed.
QString SvgRefusal(const QByteArray& svg);

// The drawing fitted into the area (its proportions kept, area 1000 x 1000 when none is known),
// on white. Throws EHueError naming the drawing when it is refused or cannot be drawn.
TSurface32 RenderSvg(const QByteArray& svg, const std::string& name, TPageArea area);
// Reads the file (at most kMaxSvgFileBytes) and renders it.
TSurface32 LoadSvgPicture(const std::string& fileName, TPageArea area);

// Any picture the import takes, by extension: SVG drawings here, the rest by LoadImportPicture.
TSurface32 LoadAnyImportPicture(const std::string& fileName, TPageArea area);
// The same fitted into the area (FitIntoArea); photos are decoded no larger than that needs
// (LoadImportPictureFitted).
TSurface32 LoadAnyImportPictureFitted(const std::string& fileName, TPageArea area);
bool IsAnyImportPicture(const std::string& fileName);

}  // namespace hue
