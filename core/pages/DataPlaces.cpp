#include "pages/DataPlaces.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <system_error>

#include "pages/Folders.h"
#include "pages/XdgFolders.h"

namespace hue {
namespace fs = std::filesystem;
namespace {

constexpr const char* kAppFolder = "hueland";

std::optional<TDataPlaces>& Current() {
  static std::optional<TDataPlaces> places;
  return places;
}

bool IsFolder(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

bool IsFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

TDataPlaces InPlace(const fs::path& programFolder) {
  TDataPlaces p;
  p.ProgramFolder = programFolder;
  p.ShippedFolder = p.ConfigFolder = p.DataFolder = p.StateFolder = programFolder;
  return p;
}

// $XDG_CONFIG_DIRS (absolute entries only; "/etc/xdg" when unset or empty), then /etc.
std::vector<fs::path> HouseholdFolders() {
  std::vector<fs::path> result;
  const char* dirs = std::getenv("XDG_CONFIG_DIRS");
  std::string list = dirs != nullptr && *dirs != '\0' ? dirs : "/etc/xdg";
  size_t start = 0;
  while (start <= list.size()) {
    const size_t end = std::min(list.find(':', start), list.size());
    const fs::path dir(list.substr(start, end - start));
    if (dir.is_absolute()) result.push_back(dir / kAppFolder);
    start = end + 1;
  }
  result.push_back(fs::path("/etc") / kAppFolder);
  return result;
}

// Without a home folder there is no place for the user's files: writes then fail with their
// message instead of landing in the shipped data or in whatever folder the program started from.
fs::path OrNowhere(const fs::path& userFolder) {
  return userFolder.empty() ? fs::path("/nonexistent") / kAppFolder : userFolder;
}

// Copies every regular file of `from` into `to` that `to` does not hold yet.
void CopyMissingFiles(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  fs::create_directories(to, ec);
  if (ec) return;
  for (const auto& entry : fs::directory_iterator(from, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    fs::copy_file(entry.path(), to / entry.path().filename(), fs::copy_options::skip_existing, ec);
  }
}

void SeedFolders(const TDataPlaces& places) {
  std::error_code ec;
  if (!IsFolder(places.DataFolder / "catalog")) {
    CopyMissingFiles(places.ShippedFolder / "catalog", places.DataFolder / "catalog");
    fs::create_directories(places.ConfigFolder, ec);
    fs::copy_file(places.ShippedFolder / "catalog.ini", places.ConfigFolder / "catalog.ini",
                  fs::copy_options::skip_existing, ec);
  }
  if (!IsFolder(places.DataFolder / "palettes"))
    CopyMissingFiles(places.ShippedFolder / "palettes", places.DataFolder / "palettes");
}

}  // namespace

TDataPlaces FindDataPlaces(const fs::path& programFolder) {
  const fs::path shipped = (programFolder / ".." / "share" / kAppFolder).lexically_normal();
  if (IsFile(programFolder / kInPlaceMarker) || !IsFolder(shipped)) return InPlace(programFolder);
  TDataPlaces p;
  p.Installed = true;
  p.ProgramFolder = programFolder;
  p.ShippedFolder = shipped;
  p.ConfigFolder = OrNowhere(UserConfigFolder());
  p.DataFolder = OrNowhere(UserDataFolder());
  p.StateFolder = OrNowhere(UserStateFolder());
  p.HouseholdFolders = HouseholdFolders();
  return p;
}

const TDataPlaces& DataPlaces() {
  // A layout belongs to the program folder it was found for; a program folder set since (as
  // tests do) has the in-place layout until a layout is set for it.
  if (Current() && Current()->ProgramFolder == fs::path(ProgramFolder)) return *Current();
  static TDataPlaces inPlace;
  inPlace = InPlace(fs::path(ProgramFolder));
  return inPlace;
}

void SetDataPlaces(TDataPlaces places) {
  Current() = std::move(places);
}

fs::path ShippedDataFolder() {
  return DataPlaces().ShippedFolder;
}

fs::path CatalogFileName() {
  return DataPlaces().ConfigFolder / "catalog.ini";
}

fs::path PalettesFolder() {
  return DataPlaces().DataFolder / "palettes";
}

fs::path SettingsFileName(const std::string& fileName) {
  return DataPlaces().ConfigFolder / fileName;
}

std::vector<fs::path> SettingsDefaults(const std::string& fileName) {
  const TDataPlaces& places = DataPlaces();
  std::vector<fs::path> result;
  if (!places.Installed) return result;
  for (const fs::path& folder : places.HouseholdFolders)
    if (IsFile(folder / fileName)) result.push_back(folder / fileName);
  result.push_back(places.ShippedFolder / fileName);
  return result;
}

void SeedUserData(const TDataPlaces& places) {
  if (!places.Installed) return;
  try {
    SeedFolders(places);
  } catch (const fs::filesystem_error&) {
    // A folder that cannot be listed is left out; the program reads the shipped defaults.
  }
}

}  // namespace hue
