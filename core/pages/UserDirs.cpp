/*
 * Finds a named XDG user directory by reading the user-dirs.dirs file. XdgUserDir picks the file
 * from XDG_CONFIG_HOME or from HomeFolder's result and reads at most 1 MiB of it. ParseUserDirs
 * splits that text into lines and lets ParseLine accept only quoted absolute or $HOME-relative
 * values. A read failure reported as EHueError gives an empty result instead of an exception.
 */
#include "pages/UserDirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"

namespace hue {
namespace {

void SkipBlanks(std::string_view& s) {
  while (!s.empty() && (s[0] == ' ' || s[0] == '\t'))
    s.remove_prefix(1);
}

// On a mismatch s is left untouched, so a caller can try another prefix.
bool Eat(std::string_view& s, std::string_view prefix) {
  if (s.substr(0, prefix.size()) != prefix) return false;
  s.remove_prefix(prefix.size());
  return true;
}

// One line `XDG_<NAME>_DIR="$HOME/sub"` or `XDG_<NAME>_DIR="/abs"`; empty when it is not one.
std::string ParseLine(std::string_view line, std::string_view name, const std::string& home) {
  SkipBlanks(line);
  // For name PICTURES only XDG_PICTURES_DIR matches; XDG_PICTURESX_DIR fails at "_DIR".
  if (!Eat(line, "XDG_") || !Eat(line, name) || !Eat(line, "_DIR")) return "";
  SkipBlanks(line);
  if (!Eat(line, "=")) return "";
  SkipBlanks(line);
  if (!Eat(line, "\"")) return "";
  std::string dir;
  // After "$HOME" only '/' or the closing quote may follow: "$HOME/Pictures" gives home +
  // "/Pictures", "$HOME" alone gives home, and "$HOMEX" is refused.
  if (Eat(line, "$HOME")) {
    if (home.empty()) return "";
    dir = home;
    if (!line.empty() && line[0] == '/') dir += '/';
    if (!line.empty() && line[0] == '/')
      line.remove_prefix(1);
    else if (line.empty() || line[0] != '"')
      return "";
  } else if (line.empty() || line[0] != '/') {
    return "";  // only absolute or home-relative paths are allowed
  }
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') return dir;
    // A backslash keeps the next character literally, so \" does not end the value; a backslash at
    // the very end is copied as it is.
    if (line[i] == '\\' && i + 1 < line.size()) ++i;
    dir += line[i];
  }
  return "";  // no closing quote
}

}  // namespace

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  // $HOME counts only when absolute; otherwise the password entry of the real user id is asked.
  if (home && home[0] == '/') return home;
  std::vector<char> buf(16384);
  passwd pw{};
  passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found &&
      found->pw_dir && found->pw_dir[0] == '/')
    return found->pw_dir;
  return "";
}

std::string ParseUserDirs(std::string_view text, std::string_view name, const std::string& home) {
  std::string result;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string dir = ParseLine(text.substr(0, end), name, home);
    // A line that does not match keeps the earlier result, so the last valid line for the name
    // wins.
    if (!dir.empty()) result = std::move(dir);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  // Trailing slashes go but a lone "/" stays: "/home/a/Pictures//" becomes "/home/a/Pictures".
  while (result.size() > 1 && result.back() == '/')
    result.pop_back();
  return result;
}

std::string XdgUserDir(std::string_view name) {
  const std::string home = HomeFolder();
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::string file;
  if (config && config[0] == '/')
    file = std::string(config) + "/user-dirs.dirs";
  else if (!home.empty())
    file = home + "/.config/user-dirs.dirs";
  else
    return "";
  try {
    const auto bytes = ReadFileBytes(file, 1 << 20);
    return ParseUserDirs(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), name, home);
  } catch (const EHueError&) {
    return "";
  }
}

}  // namespace hue
