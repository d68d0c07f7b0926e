#include <algorithm>
#include <vector>

#include "Generator.h"

namespace hue::content {

void WriteTextFiles(const TOutput& out, const std::filesystem::path& dataDir) {
  // Sorted, so the order of writing never depends on the file system.
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  for (const auto& f : files)
    out.Copy(f.filename().string(), f);
}

}  // namespace hue::content
