// What Yes to "add this page to the catalog?" does after a save into the catalog folder.
#pragma once

#include <string>

namespace hue {

// Brings the page file (full name, inside the catalog folder) into the catalog: appends its
// name at the end of the catalog list when it is not there yet. The catalog editor replaces this
// with opening the editor on the page.
void ShowCatalogEditorFor(const std::string& fileName);

}  // namespace hue
