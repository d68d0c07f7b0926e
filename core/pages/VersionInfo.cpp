/*
 * Gives the compiled-in version as dotted text when no file is named or the named file is an
 * existing regular file.
 */
#include "pages/VersionInfo.h"

#include <filesystem>
#include <system_error>

#include "pages/Folders.h"

namespace hue {

std::string GetVersionText(const std::string& fileName) {
  if (!fileName.empty()) {
    std::filesystem::path file(fileName);
    // The bare name is appended by plain concatenation, so ProgramFolder has to end with a
    // separator.
    if (!file.has_parent_path() && !ProgramFolder.empty()) file = ProgramFolder + fileName;
    std::error_code ec;
    // With an error code, a failing check counts as "not a file" instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) return "";
  }
  return std::to_string(kVersion[0]) + "." + std::to_string(kVersion[1]) + "." +
         std::to_string(kVersion[2]) + "." + std::to_string(kVersion[3]);
}

}  // namespace hue
