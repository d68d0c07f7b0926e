// Version text of the programs.
#pragma once

#include <string>

namespace hue {

// The version compiled into the programs: four numbers (major, minor, release, build).
inline constexpr int kVersion[4] = {3, 7, 0, 0};

// The version of a program file as "major.minor.release.build". An empty name means the running
// program; a name without a folder is taken from ProgramFolder. Every program of the set carries
// the same compiled-in version, so a program file of ours (or the running program) gives "3.7.0.0";
// a file without version information (one that does not exist) gives an empty text.
std::string GetVersionText(const std::string& fileName = "");

}  // namespace hue
