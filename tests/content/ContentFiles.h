// Access to the generated program folder for the content tests.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pages/IniFile.h"

namespace hue::test {

// The program folder the build filled.
std::filesystem::path ProgramDir();
// The program folder's shared settings file.
TIniFile Settings();
// One resolution variant of the installed theme.
struct TThemeVariant {
  std::string res;
  std::filesystem::path folder;  // the variant's folder
  int minWidth = 0, minHeight = 0;
};
// Every variant the settings list under "ThemeRes", with the theme template of "System".
std::vector<TThemeVariant> ThemeVariants();
// The folder a theme element takes its files from: its section's "Path", else the variant's.
std::filesystem::path ElementFolder(const TThemeVariant& v, const std::string& section);

}  // namespace hue::test
