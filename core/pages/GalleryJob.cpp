#include "pages/GalleryJob.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "imaging/ErrorReport.h"

namespace hue {
namespace fs = std::filesystem;
namespace {

char AsciiLower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EndsWithNoCase(const std::string& s, const std::string& tail) {
  if (s.size() < tail.size()) return false;
  return std::equal(tail.begin(), tail.end(), s.end() - tail.size(),
                    [](char a, char b) { return AsciiLower(a) == AsciiLower(b); });
}

// File list order: letter case ignored, then byte order so the order is total.
bool FileListLess(const std::string& a, const std::string& b) {
  const auto lower = [](const std::string& s) {
    std::string r = s;
    std::transform(r.begin(), r.end(), r.begin(), AsciiLower);
    return r;
  };
  const std::string la = lower(a), lb = lower(b);
  return la != lb ? la < lb : a < b;
}

// templ names the folder as "%1" and, when it has one, the system's reason as "%2".
[[noreturn]] void FailFolder(const char* templ, const fs::path& folder, const std::error_code& ec) {
  throw EHueError::Fmt(templ, {folder.string(), ec.message()});
}

// The error of one step as the user sees it: the error's own text, naming the file when the
// text does not already do so.
std::string StepReason(const char* what, const fs::path& file, const std::exception& e) {
  const std::string text = ShownText(e);
  if (text.find(file.string()) != std::string::npos) return text;
  return std::string(what) + " \"" + file.string() + "\": " + text;
}

}  // namespace

std::string ChangeFileExt(const std::string& name, const std::string& ext) {
  const size_t slash = name.find_last_of('/');
  const size_t dot = name.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return name + ext;
  return name.substr(0, dot) + ext;
}

fs::path ThumbnailName(const fs::path& folder, const std::string& name) {
  return folder / ChangeFileExt(name, ".tn.gif");
}

fs::path HtmlName(const fs::path& folder, const std::string& name) {
  return folder / ChangeFileExt(name, ".html");
}

bool TargetExists(const fs::path& target) {
  // lstat, not stat: a dangling link is a name that is taken as well. When the name cannot be
  // examined (no permission) it counts as free, so the write that follows reports the problem.
  struct stat st {};
  return ::lstat(target.c_str(), &st) == 0;
}

std::vector<std::string> ListGifFiles(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  if (ec) FailFolder(UserText("Cannot read the folder \"%1\": %2"), folder, ec);
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.empty() || name[0] == '.' || !EndsWithNoCase(name, ".gif") ||
        EndsWithNoCase(name, ".tn.gif"))
      continue;
    std::error_code typeEc;
    if (!it->is_regular_file(typeEc)) continue;
    names.push_back(name);
  }
  if (ec) FailFolder(UserText("Cannot read the folder \"%1\": %2"), folder, ec);
  std::sort(names.begin(), names.end(), FileListLess);
  return names;
}

bool MakeHtml(const fs::path& folder, const std::string& name) {
  const fs::path target = HtmlName(folder, name);
  if (TargetExists(target)) return false;
  // O_EXCL: a file that appeared since the check above is left alone as well.
  const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == EEXIST) return false;
    throw EHueError::Fmt(UserText("Cannot write file \"%1\": %2"),
                         {target.string(), std::strerror(errno)});
  }
  ::close(fd);
  return true;
}

TGalleryResult RunGallery(const fs::path& folder, const std::vector<std::string>& names,
                          const TGalleryOptions& options, const TGalleryProgress& progress) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec))
    FailFolder(UserText("The folder does not exist: \"%1\""), folder, {});
  const int perKind = static_cast<int>(names.size());
  const int total = (options.MakeThumbs ? perKind : 0) + (options.MakeHTML ? perKind : 0);
  int done = 0;
  TGalleryResult result;
  // One step: a failure is listed (once per picture) and the run goes on with the next one.
  const auto step = [&](const std::string& name, const char* what, const auto& make) {
    if (progress) progress(done, total, name);
    try {
      make();
    } catch (const EAbort&) {
      throw;
    } catch (const std::exception& e) {
      if (std::find(result.Failed.begin(), result.Failed.end(), name) == result.Failed.end()) {
        result.Failed.push_back(name);
        result.Reasons.push_back(StepReason(what, folder / name, e));
      }
    }
    ++done;
  };
  if (options.MakeThumbs) {
    for (const std::string& name : names)
      step(name, "Cannot make the thumbnail of", [&] {
        result.Thumbnails += MakeThumbnail(folder, name, options.BoxWidth, options.BoxHeight);
      });
  }
  if (options.MakeHTML) {
    for (const std::string& name : names)
      step(name, "Cannot make the HTML file of",
           [&] { result.HtmlFiles += MakeHtml(folder, name) ? 1 : 0; });
  }
  if (progress) progress(done, total, {});
  return result;
}

}  // namespace hue
