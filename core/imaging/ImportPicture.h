// Reading pictures for import into the parent tools: any supported picture file becomes one
// opaque full-colour picture, transparent parts blended onto white paper.
//
// This is not the coloring program's buffer loader (LoadBuffer), which reads only the kinds a
// page or theme uses and keeps its own rules; the import reads more kinds and flattens alpha.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "imaging/Surface.h"

namespace hue {

// The picture kinds the import reads, as lower-case extensions with their dot.
const std::vector<std::string>& ImportExtensions();
// Whether the file's extension (letter case ignored) is one of ImportExtensions.
bool IsImportPicture(const std::filesystem::path& fileName);
// The extension in upper case, dot included (".JPG"); empty when there is none.
std::string UpperExtension(const std::filesystem::path& fileName);

// Loads a picture file by its extension: ".GIF" (first frame), ".JPG", ".JPEG", ".BMP", ".PNG"
// (alpha blended onto white) and ".ICO" (the largest, deepest entry, alpha blended onto white).
// Metafiles (".EMF", ".WMF") and any other extension throw EHueError naming the file, as do
// files that are missing, too large, damaged or hostile (the codecs' own checks and limits).
TSurface32 LoadImportPicture(const std::filesystem::path& fileName);
// LoadImportPicture, then FitIntoArea: reduced to fit into the area when it is larger. A JPEG
// photo is decoded at a reduced scale first when that still covers the fitted size
// (DecodeJpegForArea): about the same picture for a fraction of the work.
TSurface32 LoadImportPictureFitted(const std::filesystem::path& fileName, int areaWidth,
                                   int areaHeight);
// The same, giving the picture's own size (before fitting) in fullWidth and fullHeight: what a
// preview shows of a picture it draws small.
TSurface32 LoadImportPictureFitted(const std::filesystem::path& fileName, int areaWidth,
                                   int areaHeight, int& fullWidth, int& fullHeight);

// The same for bytes in memory whose kind is told by an upper-case extension such as ".PNG".
// `name` names the picture in error texts.
TSurface32 DecodeImportPicture(const std::vector<std::uint8_t>& bytes, std::string_view kind,
                               const std::string& name);

// The kind of picture bytes by their signature (".PNG", ".GIF", ".JPG", ".BMP", ".ICO"), or an
// empty text when they are none of these. Serves pictures without a file name (the clipboard).
std::string SniffPictureKind(const std::vector<std::uint8_t>& bytes);

// Colours (0x00RRGGBB, not premultiplied) with one opacity byte a pixel blended onto white:
// each channel becomes (c a + 255 (255 - a)) / 255, rounded down. No alpha leaves the colours.
void FlattenOntoWhite(TSurface32& pixels, const std::vector<std::uint8_t>& alpha);

}  // namespace hue
