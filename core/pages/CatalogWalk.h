// The walk of the coloring window over its catalog when the child turns a page: which entry is
// shown, which entries are dropped because their page file is gone, and which are passed over
// because their page cannot be read.
//
// The walk is a loop bounded by the catalog's length, so a long run of missing or damaged pages
// never recurses and always ends. Entries are dropped only when the catalog folder is there and
// the page file is not; a folder that cannot be reached (moved, unmounted) stops the walk with
// nothing dropped, so the stored catalog survives until the folder comes back.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace hue {

// What became of one catalog entry when the window tried to show it.
enum class TPageOutcome {
  poShown,          // the page is on screen
  poMissing,        // the catalog folder is there, the page file is not: drop the entry
  poBroken,         // the page file is there but cannot be read: keep it, pass over it
  poFolderMissing,  // the catalog folder itself cannot be reached: stop, drop nothing
};

struct TCatalogWalk {
  // Where the walk ended in the pruned catalog: the entry shown, or the last one tried when none
  // could be shown; -1 when the catalog is (or became) empty.
  int Index = -1;
  bool Shown = false;
  std::vector<std::string> Missing;  // entries dropped, in the order met
  std::vector<std::string> Broken;   // entries passed over, in the order met (each once)
  bool FolderMissing = false;
};

// Tries to show the entry, which is at `index` of the catalog at that moment; returns what became
// of it.
using TPageTry = std::function<TPageOutcome(const std::string& entry, int index)>;

// Walks the catalog from `index` (wrapped: below 0 the last entry, at or past the count the
// first) and tries each entry until one is shown. A missing entry is erased from `catalog`; the
// entry that takes its place is tried next (the new last one when it was the last). A broken
// entry stays and the walk moves on by `step` (+1 or -1), wrapping around. The walk stops at the
// first shown page, when the folder is missing, when it comes back to a broken entry, or when
// the catalog is empty. Every entry is tried at most once.
TCatalogWalk WalkCatalog(std::vector<std::string>& catalog, int index, int step,
                         const TPageTry& tryShow);

// The outcome of a page file before reading it: poFolderMissing when `folder` is not a reachable
// folder, poMissing when the page file `folder` / `entry` is not a regular file there (or the
// entry is not a plain file name), else poShown (meaning: there to be read).
TPageOutcome CheckPageFile(const std::filesystem::path& folder, const std::string& entry);

}  // namespace hue
