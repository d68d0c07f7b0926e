// Theme pictures (backgrounds, hot spot pictures) read through the core's codecs.
#pragma once

#include <QImage>
#include <filesystem>

namespace hue {

// Reads a theme picture: GIF (first frame; its transparent colour becomes transparent), BMP or
// JPEG, told apart by the file's first bytes. A missing file (or an empty name) gives a null
// image, and so does a file that cannot be read (damaged, of another kind, too large).
QImage LoadThemePicture(const std::filesystem::path& file);

}  // namespace hue
