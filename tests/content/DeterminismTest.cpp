// The generator's output depends only on its sources: two runs give byte-identical files.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "TempDir.h"
#include "imaging/FileIO.h"

namespace hue::test {
namespace {

namespace fs = std::filesystem;

std::map<std::string, std::vector<std::uint8_t>> Tree(const fs::path& root) {
  std::map<std::string, std::vector<std::uint8_t>> files;
  for (const auto& e : fs::recursive_directory_iterator(root))
    if (e.is_regular_file())
      files[fs::relative(e.path(), root).string()] = ReadFileBytes(e.path(), 64u << 20);
  return files;
}

using Generator = testing::TempDirTest;

TEST_F(Generator, TwoRunsWriteIdenticalFiles) {
  const fs::path& dir = dir_;
  for (const char* run : {"a", "b"}) {
    // The generator runs without a display on Qt's offscreen platform, and all its output is
    // discarded. Only its exit status is checked, and a non-zero status stops the test before any
    // comparison.
    const std::string cmd = std::string("QT_QPA_PLATFORM=offscreen '") + HUE_CONTENTGEN +
                            "' --data '" + HUE_SOURCE_DIR + "/data' --out '" +
                            (dir / run).string() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  const auto a = Tree(dir / "a"), b = Tree(dir / "b");
  // Requiring more than 300 files keeps two equally empty or cut-short runs from passing as
  // identical.
  EXPECT_GT(a.size(), 300u);
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [name, bytes] : a) {
    const auto it = b.find(name);
    ASSERT_NE(it, b.end()) << name;
    EXPECT_TRUE(bytes == it->second) << name;
  }
}

}  // namespace
}  // namespace hue::test
