// The per-user store that stands in for the registry: one profile file in the user's state
// folder ($XDG_STATE_HOME, or ~/.local/state when that is unset or not absolute),
// "hueland/registry.ini"; a value that file lacks is still read from where earlier versions kept
// it ($XDG_CONFIG_HOME/Hueland/registry.ini). A registry key path is a section of that file and a
// value name a key, so the programs keep their per-user values under the same names as on the
// desktop they came from. Like everything in the settings files, nothing is cached.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace hue {

// The store's file, or an empty path when neither XDG_STATE_HOME nor the home folder names a
// folder.
std::filesystem::path UserStoreFileName();

// The string value `name` under `keyPath`; empty when the store, the key or the value is missing.
std::string ReadUserString(std::string_view keyPath, std::string_view name);

// Stores the string (line breaks become blanks), creating the file and its folder when missing.
// Does nothing when there is no configuration folder; throws EHueError when the file cannot be
// written.
void WriteUserString(std::string_view keyPath, std::string_view name, std::string_view value);

}  // namespace hue
