/*
 * Implements the settings store. TWBIni passes each option straight through to the shared settings
 * file of the global IniSet, which it fetches anew on every call, and it owns the catalog file
 * itself. Folder values are stored with placeholders collapsed and read back expanded with a
 * trailing slash. Catalog keys pass through IsCatalogEntry on every read and write. TWBParentIni
 * does the same for the conversion keys of the program's own ini file, and both objects are
 * created lazily by WBIni and WBParentIni and destroyed together by FreeWBIni.
 */
#include "pages/SettingsStore.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "pages/DataPlaces.h"
#include "pages/Folders.h"
#include "pages/PaletteFiles.h"
#include "pages/StrUtil.h"
#include "pages/ThemeConfig.h"
#include "pages/UserStore.h"

namespace hue {

namespace {

// Owned here so FreeWBIni can destroy them; they are null until first requested and again after
// FreeWBIni.
std::unique_ptr<TWBIni> gWBIni;
std::unique_ptr<TWBParentIni> gWBParentIni;

// The files of the global configuration, looked up at each use.
TIniFile& SharedSettingsFile() {
  return IniSet().SettingsIni;
}
TIniFile& ProgramSettingsFile() {
  return IniSet().AppIni;
}
// Palette files lie in "palettes" under the data folder (the program folder in a build).
std::filesystem::path PaletteRoot() {
  return PalettesFolder().parent_path();
}

}  // namespace

bool ReadSetting(const TIniFile& f, const TSetting<bool>& s) {
  return f.ReadBool(s.Section, s.Key, s.Default);
}
int ReadSetting(const TIniFile& f, const TSetting<int>& s) {
  return f.ReadInteger(s.Section, s.Key, s.Default);
}
std::string ReadSetting(const TIniFile& f, const TSetting<std::string_view>& s) {
  return f.ReadString(s.Section, s.Key, s.Default);
}
void WriteSetting(TIniFile& f, const TSetting<bool>& s, bool value) {
  f.WriteBool(s.Section, s.Key, value);
}
void WriteSetting(TIniFile& f, const TSetting<int>& s, int value) {
  f.WriteInteger(s.Section, s.Key, value);
}
void WriteSetting(TIniFile& f, const TSetting<std::string_view>& s, std::string_view value) {
  f.WriteString(s.Section, s.Key, value);
}

// A name is kept only when TIniText accepts it as a key, it has no leading or trailing blanks (so
// " a.png" fails), it is not "." or "..", and it holds neither "/" nor "\".
bool IsCatalogEntry(std::string_view name) {
  return TIniText::ValidKey(name) && name == Trim(name) && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string_view::npos;
}

TWBIni::TWBIni() : TWBIni(CatalogFileName()) {}

TWBIni::TWBIni(std::filesystem::path catalogFile) : catalog_(std::move(catalogFile)) {}

TIniFile& TWBIni::Settings() {
  return SharedSettingsFile();
}

int TWBIni::Clamped(const TSetting<int>& s, int low, int high) const {
  return std::clamp(Read(s), low, high);
}

std::string TWBIni::ReadFolder(const TSetting<std::string_view>& s) const {
  // Read with an empty default rather than s.Default, so a key that is present but blank, such as
  // "Save=  ", also falls back to the default.
  std::string folder = Settings().ReadString(s.Section, s.Key, "");
  if (Trim(folder).empty()) {
    folder = ExpandFolders(SlashPath(std::string(s.Default)));
  } else {
    // "\" is a separator in what the file holds, never in the real folders the placeholders
    // stand for (a Linux folder name may contain one).
    folder = ExpandFolders(SlashPath(folder));
  }
  // Ensures a trailing slash so a file name can be appended: ".../saved" becomes ".../saved/".
  if (folder.back() != '/') folder += '/';
  return folder;
}

void TWBIni::WriteFolder(const TSetting<std::string_view>& s, std::string_view folder) {
  Write(s, CollapseFolders(std::string(folder)));
}

void TWBIni::ReadCatalog(std::vector<std::string>& list) const {
  list.clear();
  // Hand-written keys with a folder part stay in the file but are skipped here.
  for (std::string& key : catalog_.ReadSection(kCatalogSection)) {
    if (IsCatalogEntry(key)) list.push_back(std::move(key));
  }
}

void TWBIni::WriteCatalog(const std::vector<std::string>& list) {
  std::vector<TIniEntry> entries;
  for (const std::string& name : list) {
    if (IsCatalogEntry(name)) entries.push_back({name, ""});
  }
  // Erasing the section before refilling it makes the file hold exactly the filtered list, in its
  // order, whatever it held before.
  catalog_.Update([&](TIniText& text) {
    text.Erase(kCatalogSection);
    text.ReplaceSection(kCatalogSection, entries);
  });
}

void TWBIni::RemoveFromCatalog(const std::vector<std::string>& names) {
  // With nothing to remove, the file is not touched.
  if (names.empty()) return;
  catalog_.Update([&](TIniText& text) {
    for (const std::string& name : names)
      if (IsCatalogEntry(name)) text.Delete(kCatalogSection, name);
  });
}

bool TWBIni::InCatalog(std::string_view name) const {
  std::vector<std::string> list;
  ReadCatalog(list);
  return std::any_of(list.begin(), list.end(),
                     [&](const std::string& entry) { return SameText(entry, name); });
}

std::string TWBIni::CurrentPicture() const {
  return ReadUserString(kUserKeyPath, kCurrentPictureValue);
}

void TWBIni::SetCurrentPicture(std::string_view name) {
  WriteUserString(kUserKeyPath, kCurrentPictureValue, name);
}

void TWBIni::LoadPalettes(TPaintPalettes& palettes, bool onlyEnabled) const {
  LoadPaletteList(Settings(), PaletteRoot(), palettes, onlyEnabled);
}

void TWBIni::SavePalettes(const TPaintPalettes& palettes) {
  SavePaletteList(Settings(), PaletteRoot(), palettes);
}

void TWBIni::RemovePaletteFile(const std::string& name) {
  // Invalid names stop here, before any path is built from them; removal errors are dropped.
  if (!IsValidPaletteName(name)) return;
  std::error_code ec;
  std::filesystem::remove(PaletteFileName(PaletteRoot(), name), ec);
}

int TWBParentIni::Threshold() const {
  return ReadSetting(ProgramSettingsFile(), kThreshold);
}
void TWBParentIni::SetThreshold(int v) {
  WriteSetting(ProgramSettingsFile(), kThreshold, v);
}
int TWBParentIni::SatThreshold() const {
  return ReadSetting(ProgramSettingsFile(), kSatThreshold);
}
void TWBParentIni::SetSatThreshold(int v) {
  WriteSetting(ProgramSettingsFile(), kSatThreshold, v);
}

TWBIni& WBIni() {
  if (!gWBIni) gWBIni = std::make_unique<TWBIni>();
  return *gWBIni;
}

TWBParentIni& WBParentIni() {
  if (!gWBParentIni) gWBParentIni = std::make_unique<TWBParentIni>();
  return *gWBParentIni;
}

void FreeWBIni() {
  gWBIni.reset();
  gWBParentIni.reset();
}

}  // namespace hue
