// The work of the gallery helper: thumbnails and empty HTML files beside GIF pictures.
//
// Plain logic without a window, so the rules can be tested and measured headless. The window of
// the Thumbsmith program collects the folder, the selected names and the options and hands them
// to RunGallery.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace hue {

// The smallest and largest side of the thumbnail box the user can ask for.
inline constexpr int kThumbBoxMin = 1;
inline constexpr int kThumbBoxMax = 4000;
inline constexpr int kThumbBoxDefault = 120;

struct TThumbSize {
  int Width = 0;
  int Height = 0;
  friend bool operator==(const TThumbSize&, const TThumbSize&) = default;
};

// The size of the thumbnail of a picture of sw x sh pixels fitted into a box of boxW x boxH:
// the scale is the smaller of boxW / sw and boxH / sh (floating point), each side is the
// picture's side times the scale rounded to the nearest integer with halves to the even
// neighbour. A side that rounds to 0 becomes 1. All arguments must be at least 1.
TThumbSize ThumbnailSize(int sw, int sh, int boxW, int boxH);

// Name with its extension (from the last dot of the file name on) replaced by ext: cat.gif
// with ".tn.gif" gives cat.tn.gif, cat.tn.gif gives cat.tn.tn.gif.
std::string ChangeFileExt(const std::string& name, const std::string& ext);

// The thumbnail of Folder + Name: Folder + Name with the extension ".tn.gif".
std::filesystem::path ThumbnailName(const std::filesystem::path& folder, const std::string& name);
// The HTML file of Folder + Name: Folder + Name with the extension ".html".
std::filesystem::path HtmlName(const std::filesystem::path& folder, const std::string& name);

// True when something (a file, a folder, even a dangling link) already has this name. Such a
// target is never written.
bool TargetExists(const std::filesystem::path& target);

// The names of the GIF pictures of a folder as the file list shows them: regular files (or links
// to them) whose names end in ".gif" in any letter case, hidden files (a leading dot) left out,
// sorted without regard to letter case. The program's own thumbnails ("*.tn.gif") are not listed,
// so no thumbnail of a thumbnail is ever made. Throws EHueError naming the folder when it cannot be
// read.
std::vector<std::string> ListGifFiles(const std::filesystem::path& folder);

// Writes the thumbnail of Folder + Name fitted into boxW x boxH, unless the thumbnail exists.
// Returns true when a file was written. Errors of reading, reducing or writing pass to the
// caller; nothing is left behind then.
bool MakeThumbnail(const std::filesystem::path& folder, const std::string& name, int boxW,
                   int boxH);

// Creates the HTML file of Folder + Name as an empty file, unless it exists. Returns true when the
// file was created. Never replaces a file, not even one made by someone else meanwhile.
bool MakeHtml(const std::filesystem::path& folder, const std::string& name);

struct TGalleryOptions {
  bool MakeThumbs = true;
  bool MakeHTML = false;
  int BoxWidth = kThumbBoxDefault;
  int BoxHeight = kThumbBoxDefault;
};

// Called before each file of a run with the number of steps done so far, the number of steps of
// the whole run and the name about to be handled, and once more at the end (done == total, empty
// name). The window keeps itself responsive here; throwing EAbort ends the run.
using TGalleryProgress = std::function<void(int done, int total, const std::string& name)>;

// What one press of "GO" did.
struct TGalleryResult {
  int Thumbnails = 0;  // thumbnails written
  int HtmlFiles = 0;   // HTML files created
  // The pictures that could not be handled, in the order met, each with its reason (a text
  // naming the file).
  std::vector<std::string> Failed;
  std::vector<std::string> Reasons;
  int Written() const { return Thumbnails + HtmlFiles; }
};

// One press of "GO": all thumbnails first, then all HTML files, each in the order of names. A
// picture that cannot be read (or whose file cannot be made) is skipped and listed; all the
// others are still made. A folder that does not exist is an error (EHueError) before anything is
// done; EAbort from the progress passes unchanged, what was written before stays.
TGalleryResult RunGallery(const std::filesystem::path& folder,
                          const std::vector<std::string>& names, const TGalleryOptions& options,
                          const TGalleryProgress& progress = {});

}  // namespace hue
