// "Catalog > Edit catalog...": the catalog editor from the main window's menu.
#include "huekeeper/CatalogCommands.h"

#include "huekeeper/CatalogEditor.h"
#include "huekeeper/ParentWindow.h"

namespace hue {

void InstallCatalogCommands(TfrmParent& w) {
  w.AddCommand(
      {.Name = "actCatalogEdit", .Caption = QT_TR_NOOP("&Edit catalog..."), .Menu = "Catalog"},
      [] { ShowCatalogEditor(); });
}

}  // namespace hue
