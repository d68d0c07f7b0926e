// Import (Ctrl+I), Paste (Ctrl+V) and "Import a folder...": pictures into the parent tools'
// main window, prepared and converted to line art.
#pragma once

#include <QMimeData>
#include <optional>

#include "imaging/Surface.h"

namespace hue {

class TfrmParent;

// The picture the clipboard's data holds, read through the core's codecs and limits: the bitmap
// kind first, else the first kind in the clipboard's own order that the import reads (SVG too).
// Nothing when there is none. Throws EHueError when the data is damaged or too large.
std::optional<TSurface32> ClipboardPicture(const QMimeData& data);

// The picture becomes the window's new picture: flattened, kept as the conversion's source and
// converted in the conversion dialog (the page is then modified).
void PrepareImported(TfrmParent& window, TSurface32 picture);

}  // namespace hue
