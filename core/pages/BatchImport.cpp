/*
 * Drives the batch import. FolderPictures lists the candidate files. RunBatchImport takes each
 * picture in turn, picks an unused page name with FreePageName, and builds and saves the page with
 * MakePage. The failure of one picture is recorded and the batch moves on.
 */
#include "pages/BatchImport.h"

#include <algorithm>
#include <utility>

#include "imaging/ErrorReport.h"
#include "imaging/GapCheck.h"
#include "imaging/LineArt.h"
#include "imaging/PictureFit.h"
#include "pages/PageFile.h"
#include "pages/SettingsStore.h"

namespace hue {
namespace {

namespace fs = std::filesystem;

// The picture's stem with the characters a catalog key cannot hold replaced.
std::string PageStem(const fs::path& picture) {
  // For example, the stem " .a=b " becomes "a_b", and a stem left empty becomes "page".
  std::string stem = picture.stem().string();
  for (char& c : stem)
    if (c == '=' || c == ';' || c == '[' || c == ']' || c == '/' || c == '\\' ||
        static_cast<unsigned char>(c) < 32)
      c = '_';
  while (!stem.empty() && (stem.front() == ' ' || stem.front() == '.'))
    stem.erase(stem.begin());
  while (!stem.empty() && stem.back() == ' ')
    stem.pop_back();
  return stem.empty() ? "page" : stem;
}

void MakePage(const fs::path& picture, const fs::path& target, const TBatchSettings& settings,
              const TPictureLoader& load) {
  TSurface32 art = load(picture);
  if (settings.Area.Width > 0 && settings.Area.Height > 0)
    art = FitIntoArea(std::move(art), settings.Area.Width, settings.Area.Height);
  // Converts in place, with art as both source and destination.
  ConvertToLineArt(art, settings.Threshold, settings.GrayMode, art);
  TSurface1 outline = OutlineOf(art);
  if (settings.CloseGapsUpTo > 0) CloseGaps(outline, FindGaps(outline, settings.CloseGapsUpTo));
  TWBGraphic page;
  page.AssignPicture(outline);
  // The title uses the unaltered stem, not the one cleaned by PageStem.
  page.SetTitle(picture.stem().string());
  page.SaveToFile(target.string());
}

}  // namespace

std::vector<fs::path> FolderPictures(const fs::path& folder,
                                     const std::function<bool(const fs::path&)>& accepts) {
  std::vector<fs::path> files;
  std::error_code ec;
  // A listing error ends the listing with the files found so far, and an entry whose kind cannot
  // be read is skipped.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (it->is_regular_file(kind) && accepts(it->path())) files.push_back(it->path());
  }
  // Sorted by path comparison, so the order does not depend on the directory iteration.
  std::sort(files.begin(), files.end());
  return files;
}

fs::path FreePageName(const fs::path& folder, const fs::path& picture) {
  const std::string stem = PageStem(picture);
  std::error_code ec;
  for (int n = 1;; ++n) {
    // For example, with "Cat.wbx" already present, "Cat.png" gets "Cat (2).wbx". Each page is
    // saved before the next name is chosen, so pictures with the same stem in one batch get
    // distinct names.
    const std::string name = n == 1 ? stem + ".wbx" : stem + " (" + std::to_string(n) + ").wbx";
    const fs::path p = folder / name;
    // fs::exists with an error code reports false when the check itself fails.
    if (IsCatalogEntry(name) && !fs::exists(p, ec)) return p;
  }
}

TBatchResult RunBatchImport(const std::vector<fs::path>& pictures, const fs::path& catalogFolder,
                            const TBatchSettings& settings, const TPictureLoader& load,
                            const TBatchProgress& progress) {
  TBatchResult result;
  const int total = static_cast<int>(pictures.size());
  for (int i = 0; i < total; ++i) {
    // Called with i pictures done. Returning false stops before pictures[i] and keeps the pages
    // already written.
    if (progress && !progress(i, total, pictures[i])) {
      result.Cancelled = true;
      break;
    }
    try {
      const fs::path target = FreePageName(catalogFolder, pictures[i]);
      MakePage(pictures[i], target, settings, load);
      result.Pages.push_back(target);
    } catch (const EHueError& e) {
      // Only these three exception kinds are recorded; any other exception leaves RunBatchImport.
      result.Failed.push_back({pictures[i], ShownText(e)});
    } catch (const EAbort&) {
      result.Failed.push_back({pictures[i], ShownUserText(UserText("cannot be saved"))});
    } catch (const std::bad_alloc&) {
      result.Failed.push_back({pictures[i], ShownUserText(UserText("not enough memory"))});
    }
  }
  // The final report carries an empty path and is skipped after a cancel.
  if (progress && !result.Cancelled) progress(total, total, {});
  return result;
}

}  // namespace hue
