#include "pages/UserStore.h"

#include <cstdlib>

#include "pages/IniFile.h"

namespace hue {

namespace {

std::filesystem::path EnvFolder(const char* name) {
  const char* v = std::getenv(name);
  if (v == nullptr || *v == '\0') return {};
  std::filesystem::path p(v);
  // XDG base directory rules: a relative XDG_CONFIG_HOME is ignored.
  return p.is_absolute() ? p : std::filesystem::path();
}

}  // namespace

std::filesystem::path UserStoreFileName() {
  std::filesystem::path config = EnvFolder("XDG_CONFIG_HOME");
  if (config.empty()) {
    const std::filesystem::path home = EnvFolder("HOME");
    if (home.empty()) return {};
    config = home / ".config";
  }
  return config / "Hueland" / "registry.ini";
}

std::string ReadUserString(std::string_view keyPath, std::string_view name) {
  const std::filesystem::path file = UserStoreFileName();
  if (file.empty()) return {};
  return TIniFile(file).ReadString(keyPath, name, "");
}

void WriteUserString(std::string_view keyPath, std::string_view name, std::string_view value) {
  const std::filesystem::path file = UserStoreFileName();
  if (file.empty()) return;
  TIniFile(file).WriteString(keyPath, name, value);
}

}  // namespace hue
