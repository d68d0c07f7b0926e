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
// ImportCommands.cpp: import, paste and import of a folder.
void InstallImportCommands(TfrmParent& window);
// GapCommands.cpp: the gap check in editing mode.
void InstallGapCommands(TfrmParent& window);
// CatalogCommands.cpp: the catalog editor.
void InstallCatalogCommands(TfrmParent& window);

}  // namespace hue
