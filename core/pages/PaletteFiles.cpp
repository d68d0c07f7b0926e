/*
 * Maps palettes to files: the list of names and enabled marks lives in one section of the settings
 * file, and each palette's colours in its own ini file under the palettes folder. LoadPaletteList
 * reads the list and then each listed palette's file; SavePaletteList writes every palette file
 * before replacing the list.
 */
#include "pages/PaletteFiles.h"

#include <cstdio>

#include "pages/StrUtil.h"

namespace hue {

std::filesystem::path PaletteFileName(const std::filesystem::path& programFolder,
                                      const std::string& name) {
  return programFolder / "palettes" / (name + ".ini");
}

std::string PaletteColorText(TColor c) {
  char text[16];
  // The mask drops the top byte, so 0xFF prints as "$0000FF".
  std::snprintf(text, sizeof text, "$%06X", static_cast<unsigned>(c & 0xFFFFFFu));
  return text;
}

std::vector<TColor> ReadPaletteColors(const TIniFile& file, int count) {
  const TIniText text = file.ReadText();
  // A negative count gives an empty list; the text is read once and then searched per key.
  std::vector<TColor> colors(static_cast<size_t>(std::max(count, 0)), 0);
  for (size_t i = 0; i < colors.size(); ++i) {
    const auto v = text.Find(kPaletteColorSection, std::to_string(i + 1));
    if (v) colors[i] = static_cast<TColor>(StrToIntDef(*v, 0));
  }
  return colors;
}

void WritePaletteColors(TIniFile& file, const std::vector<TColor>& colors) {
  file.Update([&](TIniText& text) {
    for (size_t i = 0; i < colors.size(); ++i) {
      text.Set(kPaletteColorSection, std::to_string(i + 1), PaletteColorText(colors[i]));
    }
  });
}

void LoadPaletteList(const TIniFile& settings, const std::filesystem::path& programFolder,
                     TPaintPalettes& palettes, bool onlyEnabled) {
  for (const TIniEntry& line : settings.ReadSectionValues(kPaletteListSection)) {
    // Only exactly 1 enables, so "2" or "yes" counts as disabled.
    const bool enabled = StrToIntDef(line.Value, 0) == 1;
    if (!enabled && onlyEnabled) continue;
    // Names come from a file: one that could lead outside the palettes folder, or that the
    // collection already holds, is left out instead of stopping the whole list.
    if (!IsValidPaletteName(line.Key) || palettes.IndexOf(line.Key) >= 0) continue;
    TPaintPalette& palette = palettes.Add(line.Key, -1);
    const TIniFile file(PaletteFileName(programFolder, line.Key));
    // The colour count comes from the new palette, so a file with more keys gives only the first
    // ones.
    palette.SetColorList(ReadPaletteColors(file, palette.Count()));
    palette.SetEnabled(enabled);
  }
}

void SavePaletteList(TIniFile& settings, const std::filesystem::path& programFolder,
                     const TPaintPalettes& palettes) {
  std::vector<TIniEntry> list;
  for (int i = 0; i < palettes.Count(); ++i) {
    const TPaintPalette& palette = palettes.Items(i);
    TIniFile file(PaletteFileName(programFolder, palettes.Names(i)));
    WritePaletteColors(file, palette.ColorList());
    list.push_back({palettes.Names(i), palette.Enabled() ? "1" : "0"});
  }
  settings.WriteSectionValues(kPaletteListSection, list);
}

}  // namespace hue
