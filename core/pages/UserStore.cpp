/*
 * Keeps per-user values in one profile file in the state folder. StoreFile opens a fresh TIniFile
 * on every call and names the older file under the config home as a fallback. Reading and writing
 * both stop early when no store file name can be formed.
 */
#include "pages/UserStore.h"

#include "pages/IniFile.h"
#include "pages/XdgFolders.h"

namespace hue {

namespace {

// Where earlier versions kept the store; read while the new file lacks a value.
std::filesystem::path OldStoreFileName() {
  const std::filesystem::path config = XdgConfigHome();
  // An empty config home yields an empty path, which StoreFile then leaves out of the fallback
  // list.
  return config.empty() ? config : config / "Hueland" / "registry.ini";
}

TIniFile StoreFile() {
  std::vector<std::filesystem::path> old;
  if (!OldStoreFileName().empty()) old.push_back(OldStoreFileName());
  return TIniFile(UserStoreFileName(), std::move(old));
}

}  // namespace

std::filesystem::path UserStoreFileName() {
  const std::filesystem::path state = UserStateFolder();
  return state.empty() ? state : state / "registry.ini";
}

std::string ReadUserString(std::string_view keyPath, std::string_view name) {
  if (UserStoreFileName().empty()) return {};
  return StoreFile().ReadString(keyPath, name, "");
}

void WriteUserString(std::string_view keyPath, std::string_view name, std::string_view value) {
  if (UserStoreFileName().empty()) return;
  StoreFile().WriteString(keyPath, name, value);
}

}  // namespace hue
