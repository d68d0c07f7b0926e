// Where the programs find their shipped data and where they keep what they write.
//
// Two layouts, told apart by the program folder (the folder of the running program file):
//
// - In place: the program folder holds the marker file "hueland-in-place" (the build writes it
//   beside the programs), or there is no installed data folder "../share/hueland" next to it.
//   Everything is read from and written to the program folder, as in a developer's build folder.
// - Installed: the program folder is "<prefix>/bin" and "<prefix>/share/hueland" holds the
//   shipped data, which is only ever read. What the programs write lives in the user's XDG
//   folders: the programs' ini files, the shared settings and the catalog list in
//   $XDG_CONFIG_HOME/hueland, palettes and pages in $XDG_DATA_HOME/hueland, working state in
//   $XDG_STATE_HOME/hueland. An ini file the user has not written yet reads through to the
//   household's file (the same name in each $XDG_CONFIG_DIRS/hueland, then /etc/hueland) and
//   then to the shipped one.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace hue {

inline constexpr const char* kInPlaceMarker = "hueland-in-place";

struct TDataPlaces {
  bool Installed = false;
  std::filesystem::path ProgramFolder;  // the programs themselves
  std::filesystem::path ShippedFolder;  // read-only data: themes, language files, defaults
  std::filesystem::path ConfigFolder;   // programs' ini files, shared settings, catalog.ini
  std::filesystem::path DataFolder;     // palettes and the catalog's page files
  std::filesystem::path StateFolder;    // working state (stay-colored files, the current page)
  // Household folders whose ini files stand between the user's and the shipped ones, most
  // important first (empty in place).
  std::vector<std::filesystem::path> HouseholdFolders;
};

// The layout for a program folder, from the file system and the environment. In place every
// folder is the program folder. Installed, a user folder that cannot be told (no home folder)
// becomes "/nonexistent/hueland", so writes fail with their message and never land in the
// shipped data or the current folder.
TDataPlaces FindDataPlaces(const std::filesystem::path& programFolder);

// The layout in force: set when the program's configuration opens (see TIniSet); until then, and
// whenever ProgramFolder has changed since, the in-place layout of ProgramFolder.
const TDataPlaces& DataPlaces();
void SetDataPlaces(TDataPlaces places);

// The files and folders the programs use, under the layout in force.
std::filesystem::path ShippedDataFolder();  // read-only data
std::filesystem::path CatalogFileName();    // "catalog.ini", written by the catalog editor
std::filesystem::path PalettesFolder();     // "palettes", one ini file per palette
// A program's own ini file or the shared settings file, by file name ("Hueland.ini",
// "settings.ini"): where it is written.
std::filesystem::path SettingsFileName(const std::string& fileName);
// The files a settings file reads through to, most important first: the household's files that
// exist, then the shipped one (empty in place).
std::vector<std::filesystem::path> SettingsDefaults(const std::string& fileName);

// The first start of a user in the installed layout: copies the shipped sample pages into
// DataFolder/catalog with the shipped catalog list when the user has no catalog folder yet, and
// the shipped palettes when the user has no palettes folder. Existing files are never replaced;
// a copy that fails is left out (the program then reads the shipped defaults or shows its
// message). Does nothing in place.
void SeedUserData(const TDataPlaces& places);

}  // namespace hue
