/*
 * Makes both sides absolute and normalised by the same steps, so FileInFolder reduces to an exact
 * string comparison.
 */
#include "pages/FolderMatch.h"

#include <algorithm>
#include <filesystem>

namespace hue {
namespace {

std::filesystem::path Normal(std::string name) {
  std::replace(name.begin(), name.end(), '\\', '/');
  std::filesystem::path p(name);
  if (p.is_relative()) {
    std::error_code ec;
    const auto here = std::filesystem::current_path(ec);
    // When the current folder cannot be read, a relative name stays relative and is only
    // normalised.
    if (!ec) p = here / p;
  }
  return p.lexically_normal();
}

std::string WithoutTrailingSlash(std::string s) {
  // A lone "/" is kept so the root stays a folder name; "/a/" becomes "/a".
  while (s.size() > 1 && s.back() == '/')
    s.pop_back();
  return s;
}

}  // namespace

std::string NormalFolderOf(const std::string& fileName) {
  if (fileName.empty()) return {};
  return WithoutTrailingSlash(Normal(fileName).parent_path().string());
}

std::string NormalFolder(const std::string& folder) {
  if (folder.empty()) return {};
  return WithoutTrailingSlash(Normal(folder).string());
}

bool FileInFolder(const std::string& fileName, const std::string& folder) {
  // An empty side never matches, even though both normalisers return empty text for it.
  if (fileName.empty() || folder.empty()) return false;
  return NormalFolderOf(fileName) == NormalFolder(folder);
}

}  // namespace hue
