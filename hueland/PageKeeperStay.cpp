// The stay-colored files of TPageKeeper: a page's coloring kept in the save folder while the
// child turns to other pages, and across runs when "StayColored" is 2.
#include <filesystem>
#include <system_error>

#include "PageKeeper.h"
#include "pages/SaveNames.h"
#include "pages/SettingsStore.h"

namespace hue {

namespace fs = std::filesystem;

namespace {

// Loads a stay-colored file into a layer when it is there. A file that cannot be read (damaged,
// or not a picture) is passed over, so it never keeps the child from the page.
void LoadIfPresent(TPainter& painter, const fs::path& file, bool outline) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) return;
  try {
    painter.LoadFromFile(file, outline);
  } catch (const EHueError&) {
  }
}

// Deletes a file where it exists; one that cannot be deleted stays, without a message.
void RemoveFile(const fs::path& file) {
  std::error_code ec;
  if (fs::is_directory(fs::symlink_status(file, ec))) return;
  fs::remove(file, ec);
}

}  // namespace

std::pair<fs::path, fs::path> TPageKeeper::StayFileNames(int index) const {
  if (!state_.CatalogList || index < 0 || index >= static_cast<int>(state_.CatalogList->size()))
    return {};
  return StayColoredNames(WBIni().SavePath(), (*state_.CatalogList)[index]);
}

void TPageKeeper::SaveStayColored() {
  if (state_.PageIndex == -1 || !state_.PaintChanged || WBIni().StayColored() == 0) return;
  const auto [paint, outline] = StayFileNames(state_.PageIndex);
  if (paint.empty()) return;
  painter_.SaveToFile(paint, false);
  if (state_.OutlineChanged) painter_.SaveToFile(outline, true);
}

void TPageKeeper::RestoreStayColored() {
  if (WBIni().StayColored() == 0) return;
  const auto [paint, outline] = StayFileNames(state_.PageIndex);
  if (paint.empty()) return;
  // The outline first: loading it starts the painter over from that outline.
  LoadIfPresent(painter_, outline, true);
  LoadIfPresent(painter_, paint, false);
}

void TPageKeeper::ClearStayColored() {
  if (state_.PageIndex != -1) DeleteStayFiles(state_.PageIndex);
  state_.PaintChanged = false;
  state_.OutlineChanged = false;
}

void TPageKeeper::DeleteStayFiles(int index) const {
  const auto [paint, outline] = StayFileNames(index);
  if (paint.empty()) return;
  RemoveFile(paint);
  RemoveFile(outline);
}

}  // namespace hue
