// Turning every picture of a folder into a coloring page in the catalog folder: each picture is
// loaded, fitted into the page area, converted to line art with the current settings, its gaps
// closed, and saved as a page titled after its file name. Pictures that cannot be read are
// listed with the reason; a page is written whole or not at all.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "imaging/Surface.h"
#include "pages/PageArea.h"

namespace hue {

struct TBatchSettings {
  int Threshold = 20;
  int GrayMode = 0;
  int CloseGapsUpTo = 0;  // 0 leaves gaps open
  TPageArea Area;         // pictures larger than this are reduced to fit
};

struct TBatchFailure {
  std::filesystem::path Picture;
  std::string Reason;
};

struct TBatchResult {
  std::vector<std::filesystem::path> Pages;  // the page files written, in picture order
  std::vector<TBatchFailure> Failed;
  bool Cancelled = false;
};

// Reads one picture into an opaque full-colour surface; throws EHueError naming the file.
using TPictureLoader = std::function<TSurface32(const std::filesystem::path&)>;
// Told before each picture (done of total); returning false cancels before that picture.
using TBatchProgress = std::function<bool(int done, int total, const std::filesystem::path&)>;

// The files of the folder (not its subfolders) that `accepts` takes, by name.
std::vector<std::filesystem::path> FolderPictures(
    const std::filesystem::path& folder,
    const std::function<bool(const std::filesystem::path&)>& accepts);

// A page file name in the folder for the picture: its stem made a valid catalog entry, then
// " (2)", " (3)", ... until no file of that name exists.
std::filesystem::path FreePageName(const std::filesystem::path& folder,
                                   const std::filesystem::path& picture);

TBatchResult RunBatchImport(const std::vector<std::filesystem::path>& pictures,
                            const std::filesystem::path& catalogFolder,
                            const TBatchSettings& settings, const TPictureLoader& load,
                            const TBatchProgress& progress);

}  // namespace hue
