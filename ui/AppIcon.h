// The programs' icon for their windows and the desktop.
#pragma once

#include <QIcon>
#include <string>

namespace hue {

// The desktop ids of the programs: the names of their desktop entries and icons.
inline constexpr const char* kHuelandId = "org.hueland.Hueland";
inline constexpr const char* kHuekeeperId = "org.hueland.Huekeeper";
inline constexpr const char* kThumbsmithId = "org.hueland.Thumbsmith";

// The icon of a desktop id from the shipped data ("icons/<id>-<size>.png", every size there
// is), else from the desktop's icon theme; empty when neither has it.
QIcon ApplicationIcon(const std::string& iconId);

// Sets the application's window icon and desktop file name (call after the configuration is
// open, so the shipped data folder is known).
void SetDesktopIdentity(const std::string& desktopId, const std::string& iconId);

}  // namespace hue
