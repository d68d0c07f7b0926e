/*
 * Builds file names in the save folder by string concatenation with savePath, and finds free
 * numbers by trying 1 up to kMaxSaveNumber in order. NumberedSaveName only tests names, while
 * WriteNumberedSave creates each candidate exclusively and moves on when it is taken.
 */
#include "pages/SaveNames.h"

#include <cstdio>

#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"
#include "pages/SettingsStore.h"

namespace hue {

namespace fs = std::filesystem;

std::filesystem::path SaveFileName(const std::string& savePath, std::string_view base, int n,
                                   std::string_view ext) {
  char number[16];
  std::snprintf(number, sizeof number, "%.3d", n);
  // savePath is joined as text, not with operator/, so it must end with its separator.
  std::string name = savePath;
  name.append(base).append(".").append(number).append(ext);
  return fs::path(name);
}

std::filesystem::path NumberedSaveName(const std::string& savePath, std::string_view base,
                                       std::string_view ext, const TFileExists& exists) {
  if (!IsCatalogEntry(base)) throw EHueError(UserText("The picture has no name to save it under."));
  for (int n = 1; n <= kMaxSaveNumber; ++n) {
    fs::path candidate = SaveFileName(savePath, base, n, ext);
    std::error_code ec;
    // symlink_status counts a link as taken even when its target is missing.
    const bool taken = exists ? exists(candidate) : fs::exists(fs::symlink_status(candidate, ec));
    if (!taken) return candidate;
  }
  throw EHueError::Fmt(UserText("The folder %1 holds too many saved pictures of \"%2\"."),
                       {savePath, std::string(base)});
}

std::filesystem::path WriteNumberedSave(const std::string& savePath, std::string_view base,
                                        std::string_view ext,
                                        const std::vector<std::uint8_t>& bytes) {
  if (!IsCatalogEntry(base)) throw EHueError(UserText("The picture has no name to save it under."));
  if (bytes.empty()) throw EHueError(UserText("There is no picture to save."));
  // Leftovers of writes a crash interrupted, in the folder about to be written.
  static bool swept = false;
  // The sweep runs once per process, in the folder of the first save only.
  if (!swept) {
    RemoveStaleTempFiles(fs::path(savePath), kStaleTempSeconds);
    swept = true;
  }
  for (int n = 1; n <= kMaxSaveNumber; ++n) {
    fs::path candidate = SaveFileName(savePath, base, n, ext);
    // A candidate WriteFileExclusive does not create is skipped for the next number.
    if (WriteFileExclusive(candidate, bytes.data(), bytes.size())) return candidate;
  }
  throw EHueError::Fmt(UserText("The folder %1 holds too many saved pictures of \"%2\"."),
                       {savePath, std::string(base)});
}

std::pair<std::filesystem::path, std::filesystem::path> StayColoredNames(
    const std::string& savePath, std::string_view entry) {
  // An entry that is not plain yields two empty paths.
  if (!IsCatalogEntry(entry)) return {};
  fs::path paint(entry);
  paint.replace_extension(".gif");
  fs::path outline(entry);
  outline.replace_extension(".Mask.gif");
  return {fs::path(savePath + paint.string()), fs::path(savePath + outline.string())};
}

}  // namespace hue
