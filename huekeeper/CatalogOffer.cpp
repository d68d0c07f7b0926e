#include "huekeeper/CatalogOffer.h"

#include <filesystem>
#include <vector>

#include "pages/SettingsStore.h"

namespace hue {

void ShowCatalogEditorFor(const std::string& fileName) {
  const std::string name = std::filesystem::path(fileName).filename().string();
  if (name.empty() || WBIni().InCatalog(name)) return;
  std::vector<std::string> list;
  WBIni().ReadCatalog(list);
  list.push_back(name);
  WBIni().WriteCatalog(list);
}

}  // namespace hue
