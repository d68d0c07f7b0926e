/*
 * Walks the catalog in one loop whose pass count is fixed by the catalog's starting length, asking
 * the caller's tryShow what became of each entry. Missing entries are erased from the caller's
 * vector as they are met, so the indices passed to tryShow and the returned Index refer to the
 * pruned catalog. CheckPageFile gives the outcome a caller can use before reading a page.
 */
#include "pages/CatalogWalk.h"

#include <algorithm>
#include <system_error>

#include "pages/SettingsStore.h"

namespace hue {

namespace fs = std::filesystem;

namespace {

// Only the first step past either end is handled, and any index below 0 or at or past the count
// lands there: with 3 entries, -1 gives 2 and 3 gives 0.
int Wrap(int index, int count) {
  if (index < 0) return count - 1;
  if (index >= count) return 0;
  return index;
}

}  // namespace

TCatalogWalk WalkCatalog(std::vector<std::string>& catalog, int index, int step,
                         const TPageTry& tryShow) {
  TCatalogWalk walk;
  if (catalog.empty()) return walk;
  int i = Wrap(index, static_cast<int>(catalog.size()));
  // The count is taken before any erasing, so the loop stays bounded while the catalog shrinks.
  const size_t tries = catalog.size();
  for (size_t n = 0; n < tries && !catalog.empty(); ++n) {
    const std::string entry = catalog[i];
    // Coming back to an entry already passed over means every remaining entry has been tried.
    if (std::find(walk.Broken.begin(), walk.Broken.end(), entry) != walk.Broken.end()) break;
    switch (tryShow(entry, i)) {
      case TPageOutcome::poShown:
        walk.Index = i;
        walk.Shown = true;
        return walk;
      case TPageOutcome::poFolderMissing:
        walk.Index = i;
        walk.FolderMissing = true;
        return walk;
      case TPageOutcome::poBroken:
        walk.Broken.push_back(entry);
        i = Wrap(i + (step < 0 ? -1 : 1), static_cast<int>(catalog.size()));
        break;
      case TPageOutcome::poMissing:
        walk.Missing.push_back(entry);
        catalog.erase(catalog.begin() + i);
        // After the erase the next entry has slid into i; only when the last was erased does i
        // move back, e.g. erasing index 2 of 3 leaves i = 1.
        if (i >= static_cast<int>(catalog.size())) i = static_cast<int>(catalog.size()) - 1;
        break;
    }
  }
  walk.Index = catalog.empty() ? -1 : i;
  return walk;
}

TPageOutcome CheckPageFile(const fs::path& folder, const std::string& entry) {
  std::error_code ec;
  // The folder is checked first, so an unreachable folder never makes its entries count as
  // missing.
  if (folder.empty() || !fs::is_directory(folder, ec)) return TPageOutcome::poFolderMissing;
  if (!IsCatalogEntry(entry) || !fs::is_regular_file(folder / entry, ec))
    return TPageOutcome::poMissing;
  return TPageOutcome::poShown;
}

}  // namespace hue
