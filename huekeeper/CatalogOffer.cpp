/*
 * Answers Yes to the catalog offer by opening the catalog editor with that page.
 */
#include "huekeeper/CatalogOffer.h"

#include "huekeeper/CatalogEditor.h"

namespace hue {

void ShowCatalogEditorFor(const std::string& fileName) {
  ShowCatalogEditor(fileName);
}

}  // namespace hue
