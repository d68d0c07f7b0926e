// The texts of the gallery window's status line, in the chosen language: how many pictures the
// folder holds, how far a run got and what it made.
#pragma once

#include <QString>
#include <string>

#include "pages/GalleryJob.h"

namespace hue {

// "3 GIF pictures, 1 selected", or that the folder holds none.
QString FileCountText(int pictures, int selected);
// While a run works on picture `done` + 1 of `total`.
QString ProgressText(const std::string& name, int done, int total);
// After a run: what was written, the number of pictures that could not be read (the first
// `listed` of them by name) and "Done: " before it all.
QString ResultText(const TGalleryResult& result, size_t listed);

}  // namespace hue
