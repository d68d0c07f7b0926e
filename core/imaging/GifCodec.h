// GIF files: the first frame of a GIF87a or GIF89a file read through giflib, and single-frame
// files written with LZW compression by our own writer (GifWriter.cpp), byte for byte as giflib
// would write them.
//
// The reader is hardened for files from anywhere: it walks the file record by record and stops
// after the first frame (later frames are never looked at), checks every size from the headers
// against PictureSizeAllowed before allocating, requires a colour map, an LZW code size of 2 to 8
// and a frame inside the logical screen, and refuses pixels whose index lies outside the palette.
// Every failure is an EHueError whose text names the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "imaging/GifPicture.h"

namespace hue {

// Decodes the first frame of a GIF held in memory into its logical screen. Pixels of the screen
// outside the frame take the transparent index when there is one, else the background index when
// it lies in the palette, else 0. `fileName` only names the file in error texts.
TGifPicture DecodeGif(const std::uint8_t* data, std::size_t size, const std::string& fileName);
inline TGifPicture DecodeGif(const std::vector<std::uint8_t>& bytes, const std::string& fileName) {
  return DecodeGif(bytes.data(), bytes.size(), fileName);
}
// The same first frame as a full-colour picture (GifToSurface32 of DecodeGif, with the
// transparent index drawn as transparentAs when given), decoded a row at a time: it never holds
// the whole picture's indexes beside the colours, so the peak is 4 bytes a pixel, not 5.
TSurface32 DecodeGifToSurface32(const std::vector<std::uint8_t>& bytes, const std::string& fileName,
                                std::optional<TColor> transparentAs = std::nullopt);
// Reads and decodes a GIF file (at most kMaxPictureFileBytes).
TGifPicture ReadGifFile(const std::filesystem::path& path);

// Encodes a picture as a single-frame GIF: GIF89a with a graphic control block when it has a
// transparent index, GIF87a otherwise. The palette is written as the global colour map. Throws
// EHueError for an empty picture or one whose indexes and palette do not match.
std::vector<std::uint8_t> EncodeGif(const TGifPicture& g);
// Encodes and writes the file atomically (WriteFileAtomic).
void WriteGifFile(const std::filesystem::path& path, const TGifPicture& g);

}  // namespace hue
