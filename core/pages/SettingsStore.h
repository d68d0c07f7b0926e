// The settings and catalog store shared by the coloring program and the parent tools.
//
// Options, working folders and the palette list live in the shared settings file, the catalog
// in "catalog.ini" of the program folder, the conversion settings in the parent tools' own ini
// file and the page last shown in the per-user store. Nothing is cached: every accessor reads or
// writes the file at the moment it is called, so what one program writes the other sees the
// next time it asks. Every key is written once, in the tables below, with its default.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "imaging/Palette.h"
#include "pages/IniFile.h"

namespace hue {

// One settings key: where it lives and what a missing or unreadable value gives.
template <class T>
struct TSetting {
  std::string_view Section;
  std::string_view Key;
  T Default;
};

// Section "Coloring" of the shared settings file: the options of the coloring program.
inline constexpr TSetting<bool> kHideTaskbar{"Coloring", "HideTaskbar", true};
inline constexpr TSetting<int> kMaxHistory{"Coloring", "MaxHistory", 10};
inline constexpr TSetting<int> kMixSize{"Coloring", "MixSize", 8};
inline constexpr TSetting<bool> kMixToBrush{"Coloring", "MixToBrush", true};
inline constexpr TSetting<int> kPalSize{"Coloring", "PalSize", 20};
inline constexpr TSetting<std::string_view> kParentPassword{"Coloring", "ParentPassword", ""};
inline constexpr TSetting<bool> kPasswordPrint{"Coloring", "PasswordPrint", false};
inline constexpr TSetting<bool> kPasswordSave{"Coloring", "PasswordSave", false};
inline constexpr TSetting<int> kSaveMode{"Coloring", "SaveMode", 0};  // 0 GIF, 1 BMP
inline constexpr TSetting<bool> kShowPrintDlg{"Coloring", "ShowPrintDlg", true};
inline constexpr TSetting<bool> kShowSaveDlg{"Coloring", "ShowSaveDlg", true};
// 0 don't stay colored, 1 until closed, 2 until cleaned.
inline constexpr TSetting<int> kStayColored{"Coloring", "StayColored", 2};
inline constexpr TSetting<bool> kUseImgCursors{"Coloring", "UseImgCursors", true};

// The ranges the coloring program accepts for the blob counts and the undo depth.
inline constexpr int kMaxBlobCount = 256;
inline constexpr int kMaxUndoDepth = 50;

// Section "Path" of the shared settings file: the working folders, stored with the folder
// placeholders.
inline constexpr TSetting<std::string_view> kCatalogPath{"Path", "Catalog",
                                                         "[MyPicturesFolder]/Hueland/catalog/"};
inline constexpr TSetting<std::string_view> kSavePath{"Path", "Save",
                                                      "[MyPicturesFolder]/Hueland/saved/"};
inline constexpr TSetting<std::string_view> kImportPath{"Path", "Import",
                                                        "[MyPicturesFolder]/Hueland/import/"};
inline constexpr TSetting<std::string_view> kExportPath{"Path", "Export",
                                                        "[MyPicturesFolder]/Hueland/export/"};
// Section "Conversion" of the parent tools' own ini file.
inline constexpr TSetting<int> kThreshold{"Conversion", "Threshold", 20};       // 0..100
inline constexpr TSetting<int> kSatThreshold{"Conversion", "SatThreshold", 0};  // 0, 1 or 2

// The catalog: section "Catalog" of "catalog.ini", one page file name per key, empty values.
inline constexpr const char* kCatalogFileName = "catalog.ini";
inline constexpr const char* kCatalogSection = "Catalog";

// The page last shown, in the per-user store.
inline constexpr const char* kUserKeyPath = "\\Software\\Hueland\\3";
inline constexpr const char* kCurrentPictureValue = "CurrentPicture";

// Typed reads and writes of one key.
bool ReadSetting(const TIniFile& f, const TSetting<bool>& s);
int ReadSetting(const TIniFile& f, const TSetting<int>& s);
std::string ReadSetting(const TIniFile& f, const TSetting<std::string_view>& s);
void WriteSetting(TIniFile& f, const TSetting<bool>& s, bool value);  // "1" or "0"
void WriteSetting(TIniFile& f, const TSetting<int>& s, int value);    // decimal
void WriteSetting(TIniFile& f, const TSetting<std::string_view>& s, std::string_view value);

// Whether a catalog entry is a plain page file name (no folder part), the only kind the programs
// join to the catalog folder.
bool IsCatalogEntry(std::string_view name);

class TWBIni {
 public:
  // Opens "catalog.ini" where the layout in force keeps it (CatalogFileName).
  TWBIni();
  explicit TWBIni(std::filesystem::path catalogFile);
  TWBIni(const TWBIni&) = delete;
  TWBIni& operator=(const TWBIni&) = delete;

  bool HideTaskbar() const { return Read(kHideTaskbar); }
  void SetHideTaskbar(bool v) { Write(kHideTaskbar, v); }
  // The blob counts and the undo depth are clamped into their ranges before any caller
  // allocates by them.
  int MaxHistory() const { return Clamped(kMaxHistory, 0, kMaxUndoDepth); }
  void SetMaxHistory(int v) { Write(kMaxHistory, v); }
  int MixSize() const { return Clamped(kMixSize, 1, kMaxBlobCount); }
  bool MixToBrush() const { return Read(kMixToBrush); }
  void SetMixToBrush(bool v) { Write(kMixToBrush, v); }
  int PalSize() const { return Clamped(kPalSize, 1, kMaxBlobCount); }
  std::string ParentPassword() const { return Read(kParentPassword); }
  void SetParentPassword(std::string_view v) { Write(kParentPassword, v); }
  bool PasswordPrint() const { return Read(kPasswordPrint); }
  void SetPasswordPrint(bool v) { Write(kPasswordPrint, v); }
  bool PasswordSave() const { return Read(kPasswordSave); }
  void SetPasswordSave(bool v) { Write(kPasswordSave, v); }
  int SaveMode() const { return Read(kSaveMode); }
  void SetSaveMode(int v) { Write(kSaveMode, v); }
  bool ShowPrintDlg() const { return Read(kShowPrintDlg); }
  void SetShowPrintDlg(bool v) { Write(kShowPrintDlg, v); }
  bool ShowSaveDlg() const { return Read(kShowSaveDlg); }
  void SetShowSaveDlg(bool v) { Write(kShowSaveDlg, v); }
  int StayColored() const { return Read(kStayColored); }
  void SetStayColored(int v) { Write(kStayColored, v); }
  bool UseImgCursors() const { return Read(kUseImgCursors); }
  void SetUseImgCursors(bool v) { Write(kUseImgCursors, v); }

  // Any flag or count of the shared settings file by its key, as the accessors above read and
  // write it (without their clamping).
  bool Get(const TSetting<bool>& s) const { return Read(s); }
  int Get(const TSetting<int>& s) const { return Read(s); }
  void Set(const TSetting<bool>& s, bool v) { Write(s, v); }
  void Set(const TSetting<int>& s, int v) { Write(s, v); }
  // A folder by its key: as stored, and stored with the placeholders put back.
  std::string RawFolder(const TSetting<std::string_view>& s) const { return Read(s); }
  void SetFolder(const TSetting<std::string_view>& s, std::string_view v) { WriteFolder(s, v); }

  // The folders as stored, placeholders kept (what the options dialog shows).
  std::string RawCatalogPath() const { return Read(kCatalogPath); }
  std::string RawSavePath() const { return Read(kSavePath); }
  std::string RawImportPath() const { return Read(kImportPath); }
  std::string RawExportPath() const { return Read(kExportPath); }
  // The folders ready for use: placeholders expanded, "\" read as "/", always ending with "/"
  // so that a file name can be appended. An empty stored folder gives the default.
  std::string CatalogPath() const { return ReadFolder(kCatalogPath); }
  std::string SavePath() const { return ReadFolder(kSavePath); }
  std::string ImportPath() const { return ReadFolder(kImportPath); }
  std::string ExportPath() const { return ReadFolder(kExportPath); }
  // Stores a folder with the placeholders put back.
  void SetCatalogPath(std::string_view v) { WriteFolder(kCatalogPath, v); }
  void SetSavePath(std::string_view v) { WriteFolder(kSavePath, v); }
  void SetImportPath(std::string_view v) { WriteFolder(kImportPath, v); }
  void SetExportPath(std::string_view v) { WriteFolder(kExportPath, v); }

  // The catalog entries in file order (list cleared first). An entry with a folder part is left
  // out: every caller joins entries to the catalog folder.
  void ReadCatalog(std::vector<std::string>& list) const;
  // Replaces the whole catalog by the list, in list order, in one write. Entries that cannot be
  // stored as catalog keys (a folder part, "=", a line break, ...) are left out.
  void WriteCatalog(const std::vector<std::string>& list);
  // Removes just these entries (letter case ignored) from the catalog as the file holds it now,
  // re-read under the file's lock, so entries another program added meanwhile stay. Throws
  // EHueError when the file cannot be written. Lines the programs do not use (hand-written ones
  // with a folder part, comments) stay as they are.
  void RemoveFromCatalog(const std::vector<std::string>& names);
  // Whether the page file name is a catalog entry, letter case ignored.
  bool InCatalog(std::string_view name) const;

  // The catalog entry shown when the coloring program last closed; empty when unknown.
  std::string CurrentPicture() const;
  void SetCurrentPicture(std::string_view name);

  // Adds the palettes of the palette list (only the enabled ones when onlyEnabled) to the
  // collection, with their colours.
  void LoadPalettes(TPaintPalettes& palettes, bool onlyEnabled) const;
  // Stores the palette list and every palette's colours.
  void SavePalettes(const TPaintPalettes& palettes);
  // Removes the colour file of a palette the list no longer holds; a missing file, or a name
  // that cannot be a palette name, is left alone.
  void RemovePaletteFile(const std::string& name);

  const TIniFile& CatalogFile() const { return catalog_; }

 private:
  template <class T>
  auto Read(const TSetting<T>& s) const -> decltype(ReadSetting(std::declval<TIniFile&>(), s)) {
    return ReadSetting(Settings(), s);
  }
  template <class T, class V>
  void Write(const TSetting<T>& s, V v) {
    WriteSetting(Settings(), s, v);
  }
  int Clamped(const TSetting<int>& s, int low, int high) const;
  std::string ReadFolder(const TSetting<std::string_view>& s) const;
  void WriteFolder(const TSetting<std::string_view>& s, std::string_view folder);
  // The shared settings file of the global IniSet, looked up at each use.
  static TIniFile& Settings();

  TIniFile catalog_;
};

// The parent tools' conversion settings.
class TWBParentIni {
 public:
  int Threshold() const;
  void SetThreshold(int v);
  int SatThreshold() const;
  void SetSatThreshold(int v);
};

// The single instances, created on first use; FreeWBIni frees both at program end.
TWBIni& WBIni();
TWBParentIni& WBParentIni();
void FreeWBIni();

}  // namespace hue
