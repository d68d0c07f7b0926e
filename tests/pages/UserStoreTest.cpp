#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "TempDir.h"
#include "pages/UserStore.h"

namespace hue {
namespace {

constexpr const char* kKey = "\\Software\\Hueland\\3";

// Points HOME and XDG_CONFIG_HOME at the test's folder and puts them back afterwards.
class UserStoreTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    Save("HOME", home_);
    Save("XDG_CONFIG_HOME", xdg_);
    ::setenv("HOME", (dir_ / "home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
  }
  void TearDown() override {
    Restore("HOME", home_);
    Restore("XDG_CONFIG_HOME", xdg_);
    TempDirTest::TearDown();
  }

 private:
  static void Save(const char* name, std::optional<std::string>& slot) {
    const char* v = std::getenv(name);
    if (v) slot = v;
  }
  static void Restore(const char* name, const std::optional<std::string>& slot) {
    if (slot) {
      ::setenv(name, slot->c_str(), 1);
    } else {
      ::unsetenv(name);
    }
  }
  std::optional<std::string> home_, xdg_;
};

TEST_F(UserStoreTest, WritesUnderTheConfigFolderWithTheKeyPathAsSection) {
  EXPECT_EQ(ReadUserString(kKey, "CurrentPicture"), "");
  WriteUserString(kKey, "CurrentPicture", "dog.wbx");
  EXPECT_EQ(ReadUserString(kKey, "currentpicture"), "dog.wbx");
  EXPECT_EQ(Get(dir_ / "config" / "Hueland" / "registry.ini"),
            "[\\Software\\Hueland\\3]\r\nCurrentPicture=dog.wbx\r\n");
}

TEST_F(UserStoreTest, FallsBackToDotConfigUnderHome) {
  for (const char* xdg : {"", "relative/config"}) {
    ::setenv("XDG_CONFIG_HOME", xdg, 1);
    EXPECT_EQ(UserStoreFileName(), dir_ / "home" / ".config" / "Hueland" / "registry.ini") << xdg;
  }
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(UserStoreFileName(), dir_ / "home" / ".config" / "Hueland" / "registry.ini");
}

TEST_F(UserStoreTest, WithoutAnyHomeNothingIsStoredAndNothingFails) {
  ::unsetenv("XDG_CONFIG_HOME");
  ::unsetenv("HOME");
  EXPECT_TRUE(UserStoreFileName().empty());
  WriteUserString(kKey, "CurrentPicture", "dog.wbx");
  EXPECT_EQ(ReadUserString(kKey, "CurrentPicture"), "");
}

}  // namespace
}  // namespace hue
