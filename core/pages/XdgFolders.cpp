/*
 * Resolves the XDG base folders and the program's folder inside each. BaseFolder takes the
 * environment variable when it is set, non-empty and absolute; otherwise it joins the fallback
 * onto HomeFolder's result. AppFolder appends the fixed folder name and keeps an empty base empty.
 */
#include "pages/XdgFolders.h"

#include <cstdlib>

#include "pages/UserDirs.h"

namespace hue {

namespace {

constexpr const char* kAppFolder = "hueland";

std::filesystem::path BaseFolder(const char* variable, const char* underHome) {
  // A relative value such as "cfg" is ignored and the home fallback is used instead.
  if (const char* v = std::getenv(variable); v != nullptr && *v != '\0') {
    std::filesystem::path p(v);
    if (p.is_absolute()) return p;
  }
  const std::string home = HomeFolder();
  if (home.empty()) return {};
  return std::filesystem::path(home) / underHome;
}

std::filesystem::path AppFolder(const std::filesystem::path& base) {
  return base.empty() ? base : base / kAppFolder;
}

}  // namespace

std::filesystem::path XdgConfigHome() {
  return BaseFolder("XDG_CONFIG_HOME", ".config");
}
std::filesystem::path XdgDataHome() {
  return BaseFolder("XDG_DATA_HOME", ".local/share");
}
std::filesystem::path XdgStateHome() {
  return BaseFolder("XDG_STATE_HOME", ".local/state");
}

std::filesystem::path UserConfigFolder() {
  return AppFolder(XdgConfigHome());
}
std::filesystem::path UserDataFolder() {
  return AppFolder(XdgDataHome());
}
std::filesystem::path UserStateFolder() {
  return AppFolder(XdgStateHome());
}

}  // namespace hue
