// The command groups of the parent tools' main window. Each group lives in a file of its own and
// adds its commands with TfrmParent::AddCommand; the window runs every installer of the list in
// CommandGroups.cpp once, in order, after building its own menus and before hiding the menus that
// stayed empty. A new group: declare its installer here and add one line to that list.
#pragma once

#include <vector>

namespace hue {

class TfrmParent;

using TCommandInstaller = void (*)(TfrmParent& window);

// The installers of the other files, in the order they run.
std::vector<TCommandInstaller> CommandInstallers();

// SetupCommands.cpp: options, theme and palette editor.
void InstallSetupCommands(TfrmParent& window);

}  // namespace hue
