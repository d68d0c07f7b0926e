// The XDG user directories ("user-dirs.dirs") and the home folder.
#pragma once

#include <string>
#include <string_view>

namespace hue {

// The home folder: $HOME when it is an absolute path, else the password database's entry;
// empty when neither tells.
std::string HomeFolder();

// The folder the user-dirs.dirs file gives for `name` ("PICTURES", "DOCUMENTS", ...) as written,
// with "$HOME" resolved; empty when the file or the line is missing or malformed. The file is
// $XDG_CONFIG_HOME/user-dirs.dirs ($XDG_CONFIG_HOME only when absolute), else
// ~/.config/user-dirs.dirs. When several lines name the same folder, the last one counts.
std::string XdgUserDir(std::string_view name);

// The same lookup on the text of a user-dirs.dirs file, given the home folder.
std::string ParseUserDirs(std::string_view text, std::string_view name, const std::string& home);

}  // namespace hue
