// The XDG base directories of the current user and the coloring book's own folders inside them.
//
// Each base directory is its environment variable when that holds an absolute path (the XDG
// rules ignore relative ones), else the standard folder under the home folder. A result is empty
// when neither the variable nor the home folder tells. Nothing is created here.
#pragma once

#include <filesystem>

namespace hue {

std::filesystem::path XdgConfigHome();  // $XDG_CONFIG_HOME, else ~/.config
std::filesystem::path XdgDataHome();    // $XDG_DATA_HOME, else ~/.local/share
std::filesystem::path XdgStateHome();   // $XDG_STATE_HOME, else ~/.local/state

// The coloring book's folder inside each of them ("hueland"); empty when the base is unknown.
std::filesystem::path UserConfigFolder();
std::filesystem::path UserDataFolder();
std::filesystem::path UserStateFolder();

}  // namespace hue
