// Where and how palettes are stored.
//
// The palette list is section "Palettes" of the shared settings file: one line per palette in
// list order, the key its name, the value "1" when enabled and "0" when not (only the value 1
// counts as enabled). The colours of a palette are in the file "palettes/" + name + ".ini" of the
// program folder, section "Pal": key i (1 .. colour count, decimal) holds colour i - 1 as "$"
// and six upper-case hexadecimal digits, blue, green, red from left to right ($0000FF is red).
// Reading takes "$" hexadecimal or decimal; a missing file, key or non-number gives black.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "imaging/Basics.h"
#include "imaging/Palette.h"
#include "pages/IniFile.h"

namespace hue {

inline constexpr const char* kPaletteListSection = "Palettes";
inline constexpr const char* kPaletteColorSection = "Pal";

// programFolder/palettes/name.ini; the name must pass IsValidPaletteName.
std::filesystem::path PaletteFileName(const std::filesystem::path& programFolder,
                                      const std::string& name);

// "$" and the colour's low 24 bits as six upper-case hexadecimal digits.
std::string PaletteColorText(TColor c);

// The first `count` colours of a palette file (black where missing or not a number).
std::vector<TColor> ReadPaletteColors(const TIniFile& file, int count);
// Writes keys 1 .. colors.size() in one write; other keys of the file stay.
void WritePaletteColors(TIniFile& file, const std::vector<TColor>& colors);

// Adds the palettes listed in `settings` to the collection, in list order, with their colours
// and enabled marks; with onlyEnabled, palettes not enabled are skipped. A line whose name
// cannot be a palette name, or repeats an earlier one in other letter case, is skipped.
void LoadPaletteList(const TIniFile& settings, const std::filesystem::path& programFolder,
                     TPaintPalettes& palettes, bool onlyEnabled);
// Writes every palette's colours to its file, then replaces the palette list in one write.
void SavePaletteList(TIniFile& settings, const std::filesystem::path& programFolder,
                     const TPaintPalettes& palettes);

}  // namespace hue
