// The names of the files the coloring program writes into its save folder: numbered saved
// pictures and the stay-colored files of a catalog entry.
//
// The save folder is SavePath as the settings give it (ending with a path separator). Names are
// built only from plain catalog entries and plain base names, so nothing is ever written or
// deleted outside that folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hue {

// The highest sequence number tried for a saved picture. A folder already holding that many
// pictures of one page gets no further one (see NumberedSaveName).
inline constexpr int kMaxSaveNumber = 99999;

// The name of saved picture n: savePath + base + "." + n with at least three digits,
// zero-filled + ext ("dog", 7, ".gif" -> "dog.007.gif"; 1000 -> "dog.1000.gif").
std::filesystem::path SaveFileName(const std::string& savePath, std::string_view base, int n,
                                   std::string_view ext);

// The first name SaveFileName(savePath, base, n, ext) for n = 1, 2, ... for which `exists` is
// false, so a number freed by deleting its file is used again. `exists` defaults to "is there a
// file system entry of that name". Throws EHueError when base is not a plain file name (empty,
// ".", ".." or holding a folder separator) or when every number up to kMaxSaveNumber is taken.
using TFileExists = std::function<bool(const std::filesystem::path&)>;
std::filesystem::path NumberedSaveName(const std::string& savePath, std::string_view base,
                                       std::string_view ext, const TFileExists& exists = {});

// Writes a new saved picture under the first free number, as NumberedSaveName, but creates the
// file exclusively (WriteFileExclusive): when another program takes a number at the same moment,
// the next one is taken, so no saved picture is ever replaced. Returns the file's name. Throws
// EHueError as NumberedSaveName, and naming the file when it cannot be written.
std::filesystem::path WriteNumberedSave(const std::string& savePath, std::string_view base,
                                        std::string_view ext,
                                        const std::vector<std::uint8_t>& bytes);

// The stay-colored files of a catalog entry as older versions of the program kept them, in the
// save folder (read once, see StayColored.h): the paint file is savePath + entry with its
// extension replaced by ".gif", the outline file the same with ".Mask.gif" ("dog.wbx" ->
// "dog.gif", "dog.Mask.gif"). Both empty when the entry is not a plain catalog entry
// (IsCatalogEntry: an absolute name, a folder part or ".." would lead outside the folder).
std::pair<std::filesystem::path, std::filesystem::path> StayColoredNames(
    const std::string& savePath, std::string_view entry);

}  // namespace hue
