#include "pages/Folders.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "pages/DataPlaces.h"
#include "pages/StrUtil.h"
#include "pages/UserDirs.h"

namespace hue {
namespace fs = std::filesystem;
namespace {

std::string WithoutTrailingSeparator(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/')
    folder.pop_back();
  return folder;
}

bool IsFolder(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

std::string CurrentFolder() {
  std::error_code ec;
  const fs::path cwd = fs::current_path(ec);
  return ec ? std::string(".") : WithoutTrailingSeparator(cwd.string());
}

// ProgramFolder without its trailing separator ("/" gives an empty text).
std::string ProgramFolderBare() {
  std::string program = ProgramFolder;
  if (!program.empty() && program.back() == '/') program.pop_back();
  return program;
}

// The data folder without its trailing separator, or empty when it is the program folder (in a
// build folder, where "[ProgramFolder]" already stands for it).
std::string DataFolderBare() {
  const std::string data = WithoutTrailingSeparator(DataPlaces().DataFolder.string());
  return data == ProgramFolderBare() ? ProgramFolderBare() : data;
}

}  // namespace

std::string ProgramFileName() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.string();
}

void InitFolders() {
  const std::string exe = ProgramFileName();
  ProgramFolder = exe.empty() ? CurrentFolder() + "/" : fs::path(exe).parent_path().string();
  if (ProgramFolder.empty() || ProgramFolder.back() != '/') ProgramFolder += '/';
  MyDocumentsFolder = GetSpecialFolder(CSIDL_PERSONAL);
  MyPicturesFolder = GetSpecialFolder(CSIDL_MYPICTURES);
}

void ClearFolders() {
  ProgramFolder.clear();
  MyPicturesFolder.clear();
  MyDocumentsFolder.clear();
}

std::string GetSpecialFolder(int csidl) {
  const char* xdgName = csidl == CSIDL_MYPICTURES ? "PICTURES"
                        : csidl == CSIDL_PERSONAL ? "DOCUMENTS"
                                                  : nullptr;
  if (!xdgName) return CurrentFolder();
  const std::string home = WithoutTrailingSeparator(HomeFolder());
  // A user directory set to the home folder itself means "disabled" in the XDG convention.
  const std::string xdg = XdgUserDir(xdgName);
  if (IsFolder(xdg) && xdg != home) return xdg;
  // ~/Pictures or ~/Documents even before it exists: whoever writes there creates it. The
  // current directory is no place for a child's pictures (it may be any folder the program was
  // started from) and is taken only when there is no home folder at all.
  if (!home.empty()) return home + (csidl == CSIDL_MYPICTURES ? "/Pictures" : "/Documents");
  return CurrentFolder();
}

std::string ExpandFolders(std::string_view text) {
  std::string s = ReplaceTextIgnoreCase(text, "[ProgramFolder]", ProgramFolderBare());
  s = ReplaceTextIgnoreCase(s, "[DataFolder]", DataFolderBare());
  s = ReplaceTextIgnoreCase(s, "[MyPicturesFolder]", MyPicturesFolder);
  return ReplaceTextIgnoreCase(s, "[MyDocumentsFolder]", MyDocumentsFolder);
}

std::string CollapseFolders(std::string_view text) {
  // The program folder "/" has nothing left without its separator and is not looked for.
  std::string s = ReplaceTextIgnoreCase(text, ProgramFolderBare(), "[ProgramFolder]");
  if (DataPlaces().Installed) s = ReplaceTextIgnoreCase(s, DataFolderBare(), "[DataFolder]");
  s = ReplaceTextIgnoreCase(s, MyPicturesFolder, "[MyPicturesFolder]");
  return ReplaceTextIgnoreCase(s, MyDocumentsFolder, "[MyDocumentsFolder]");
}

void CheckFileExists(const std::string& fileName) {
  std::error_code ec;
  if (!fileName.empty() && fs::is_regular_file(fileName, ec)) return;
  const fs::path full = fs::absolute(fileName, ec).lexically_normal();
  ShowUserError(UserText("File not found \"%1\""), {ec ? fileName : full.string()});
}

}  // namespace hue
