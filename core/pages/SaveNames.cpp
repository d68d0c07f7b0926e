#include "pages/SaveNames.h"

#include <cstdio>

#include "imaging/ErrorReport.h"
#include "pages/SettingsStore.h"

namespace hue {

namespace fs = std::filesystem;

std::filesystem::path SaveFileName(const std::string& savePath, std::string_view base, int n,
                                   std::string_view ext) {
  char number[16];
  std::snprintf(number, sizeof number, "%.3d", n);
  std::string name = savePath;
  name.append(base).append(".").append(number).append(ext);
  return fs::path(name);
}

std::filesystem::path NumberedSaveName(const std::string& savePath, std::string_view base,
                                       std::string_view ext, const TFileExists& exists) {
  if (!IsCatalogEntry(base)) throw EHueError("The picture has no name to save it under.");
  for (int n = 1; n <= kMaxSaveNumber; ++n) {
    fs::path candidate = SaveFileName(savePath, base, n, ext);
    std::error_code ec;
    const bool taken = exists ? exists(candidate) : fs::exists(fs::symlink_status(candidate, ec));
    if (!taken) return candidate;
  }
  throw EHueError(FormatText("The folder %s holds too many saved pictures of \"%s\".",
                             {savePath, std::string(base)}));
}

std::pair<std::filesystem::path, std::filesystem::path> StayColoredNames(
    const std::string& savePath, std::string_view entry) {
  if (!IsCatalogEntry(entry)) return {};
  fs::path paint(entry);
  paint.replace_extension(".gif");
  fs::path outline(entry);
  outline.replace_extension(".Mask.gif");
  return {fs::path(savePath + paint.string()), fs::path(savePath + outline.string())};
}

}  // namespace hue
