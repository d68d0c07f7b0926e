/*
 * Returns the compiled-in version as dotted text, or empty when a named file is not an existing
 * regular file.
 */
#include "pages/VerInfoU.h"

#include <filesystem>
#include <system_error>

namespace hue {

std::string GetVersionText(const std::string& fileName) {
  if (!fileName.empty()) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fileName, ec)) return "";
  }
  return std::to_string(kVersion[0]) + "." + std::to_string(kVersion[1]) + "." +
         std::to_string(kVersion[2]) + "." + std::to_string(kVersion[3]);
}

}  // namespace hue
