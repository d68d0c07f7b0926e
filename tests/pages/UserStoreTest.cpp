/*
 * Checks the per-user store of string values, an ini file named registry.ini in which the key path
 * is the section. Value names match in any case. The file sits in the hueland folder under the XDG
 * state folder. Reads fall back to a file left under the config folder, but writes never touch
 * that file. The fixture points HOME, XDG_CONFIG_HOME and XDG_STATE_HOME at subfolders of the
 * test's folder and restores them in TearDown.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "TempDir.h"
#include "pages/UserDirs.h"
#include "pages/UserStore.h"

namespace hue {
namespace {

// Used unchanged as the section name, leading backslash included.
constexpr const char* kKey = "\\Software\\Hueland\\3";

// Points HOME, XDG_CONFIG_HOME and XDG_STATE_HOME at the test's folder and puts them back
// afterwards.
class UserStoreTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // Saving must come before setenv, or TearDown would restore the test values.
    Save("HOME", home_);
    Save("XDG_CONFIG_HOME", xdg_);
    Save("XDG_STATE_HOME", state_);
    ::setenv("HOME", (dir_ / "home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (dir_ / "config").c_str(), 1);
    ::setenv("XDG_STATE_HOME", (dir_ / "state").c_str(), 1);
  }
  void TearDown() override {
    Restore("HOME", home_);
    Restore("XDG_CONFIG_HOME", xdg_);
    Restore("XDG_STATE_HOME", state_);
    TempDirTest::TearDown();
  }

 private:
  // An unset variable leaves the slot empty, so Restore unsets it again instead of setting it to
  // "".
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
  std::optional<std::string> home_, xdg_, state_;
};

TEST_F(UserStoreTest, WritesUnderTheStateFolderWithTheKeyPathAsSection) {
  EXPECT_EQ(ReadUserString(kKey, "CurrentPicture"), "");
  WriteUserString(kKey, "CurrentPicture", "dog.wbx");
  EXPECT_EQ(ReadUserString(kKey, "currentpicture"), "dog.wbx");
  // The file is written with CRLF line ends and in the spelling used when writing
  // ("CurrentPicture").
  EXPECT_EQ(Get(dir_ / "state" / "hueland" / "registry.ini"),
            "[\\Software\\Hueland\\3]\r\nCurrentPicture=dog.wbx\r\n");
}

TEST_F(UserStoreTest, FallsBackToDotLocalStateUnderHome) {
  for (const char* xdg : {"", "relative/state"}) {
    ::setenv("XDG_STATE_HOME", xdg, 1);
    // An empty or a relative XDG_STATE_HOME is ignored in favour of HOME/.local/state.
    EXPECT_EQ(UserStoreFileName(), dir_ / "home" / ".local/state" / "hueland" / "registry.ini")
        << xdg;
  }
}

// A value stored where earlier versions kept the store is still read; writing leaves that file.
TEST_F(UserStoreTest, ReadsTheEarlierStoreUntilTheValueIsWrittenAgain) {
  const std::string old = "[\\Software\\Hueland\\3]\r\nCurrentPicture=owl.wbx\r\n";
  // The earlier store sits under config/Hueland with a capital H.
  Put(dir_ / "config" / "Hueland" / "registry.ini", old);
  EXPECT_EQ(ReadUserString(kKey, "CurrentPicture"), "owl.wbx");
  WriteUserString(kKey, "CurrentPicture", "dog.wbx");
  EXPECT_EQ(ReadUserString(kKey, "CurrentPicture"), "dog.wbx");
  // The new value went to the state file; the earlier file is left unchanged.
  EXPECT_EQ(Get(dir_ / "config" / "Hueland" / "registry.ini"), old);
}

// Without HOME the home folder of the password database stands in, like for every XDG folder.
TEST_F(UserStoreTest, WithoutHomeVariableThePasswordDatabaseHomeIsUsed) {
  ::unsetenv("XDG_STATE_HOME");
  ::unsetenv("HOME");
  // HomeFolder supplies the home folder when HOME is unset.
  EXPECT_EQ(UserStoreFileName(),
            std::filesystem::path(HomeFolder()) / ".local/state" / "hueland" / "registry.ini");
}

}  // namespace
}  // namespace hue
