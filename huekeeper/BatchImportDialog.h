// "Import a folder...": every picture of a folder becomes a page in the catalog folder, with a
// progress bar and a cancel button; the new pages join the catalog and the pictures that could
// not be read are listed at the end.
#pragma once

#include <QString>

namespace hue {

class TfrmParent;

void ImportFolder(TfrmParent& window, const QString& startFolder);

}  // namespace hue
