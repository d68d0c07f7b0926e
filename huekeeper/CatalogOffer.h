// What Yes to "add this page to the catalog?" does after a save into the catalog folder.
#pragma once

#include <string>

namespace hue {

// Brings the page file (full name, inside the catalog folder) into the catalog: opens the catalog
// editor with the page at the top of the catalog list.
void ShowCatalogEditorFor(const std::string& fileName);

}  // namespace hue
