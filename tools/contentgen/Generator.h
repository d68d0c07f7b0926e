// The parts of the default content, each written by one function into the program folder.
#pragma once

#include <filesystem>

#include "Output.h"

namespace hue::content {

// Copies the hand-written text files (ini files, language files, the welcome document).
void WriteTextFiles(const TOutput& out, const std::filesystem::path& dataDir);
// The theme: every resolution variant and the shared "Common" folder.
void WriteTheme(const TOutput& out);
// The palettes named in the settings file.
void WritePalettes(const TOutput& out);
// The sample coloring pages and the catalog that lists them.
void WritePages(const TOutput& out);
// The application icons for the desktop: PNG pictures of every size the icon theme asks for
// and a scalable SVG drawing, the same shapes in both.
void WriteAppIcons(const TOutput& out);
// A sheet of every pictogram in its three looks, for looking at the drawing (previews only).
void WritePictogramSheet(const TOutput& out);

}  // namespace hue::content
