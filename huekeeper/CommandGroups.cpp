/*
 * Keeps the ordered list of command-group installers and runs each one once against the parent
 * window. The order of the list is the order in which the groups add their commands.
 */
#include "huekeeper/CommandGroups.h"

#include "huekeeper/ParentWindow.h"

namespace hue {

std::vector<TCommandInstaller> CommandInstallers() {
  std::vector<TCommandInstaller> installers;
  // One line per group: installers.push_back(&InstallSomeCommands);
  installers.push_back(&InstallSetupCommands);
  installers.push_back(&InstallImportCommands);
  installers.push_back(&InstallGapCommands);
  installers.push_back(&InstallCatalogCommands);
  return installers;
}

// Each installer gets this window and adds its commands with AddCommand.
void TfrmParent::InstallCommandGroups() {
  for (TCommandInstaller install : CommandInstallers())
    install(*this);
}

}  // namespace hue
