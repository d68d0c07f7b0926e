// A fresh temporary folder per test, removed afterwards.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace hue::testing {

// Tests derive from this to get dir_, a folder that exists empty at the start of each test.
class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Parameterized suite and test names contain "/" (as in "Table/AutoThemeResTest"), so it is
    // replaced to keep the name a single path component. The process id keeps parallel runs apart.
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name)
      if (c == '/') c = '_';
    dir_ =
        std::filesystem::temp_directory_path() / ("hue-" + std::to_string(::getpid()) + "-" + name);
    // Removes anything left over under the same name before creating the folder.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Writes a file byte for byte (creating its folder).
  static void Put(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    // Binary mode writes "\r\n" and other bytes unchanged.
    std::ofstream(p, std::ios::binary) << bytes;
  }
  static std::string Get(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    // Reads the whole file unchanged; a file that cannot be opened yields "".
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

  std::filesystem::path dir_;
};

}  // namespace hue::testing
