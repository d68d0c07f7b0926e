/*
 * Checks the XDG base folder lookup with HOME fixed to "/home/kid". The state base uses
 * XDG_STATE_HOME only when it is absolute. Unset, empty or relative values all fall back to
 * HOME/.local/state. The user folders add "hueland" to their base. ScopedEnv sets or unsets a
 * variable for its scope.
 */
#include "pages/XdgFolders.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ScopedEnv.h"

namespace hue {
namespace {

using testing::ScopedEnv;

struct XdgCase {
  const char* name;
  std::optional<std::string> variable;  // value of XDG_STATE_HOME
  std::string expected;                 // with HOME=/home/kid
};

class XdgStateTest : public ::testing::TestWithParam<XdgCase> {};

TEST_P(XdgStateTest, ChoosesTheVariableOnlyWhenAbsolute) {
  const XdgCase& c = GetParam();
  ScopedEnv home("HOME", std::string("/home/kid"));
  // std::nullopt unsets the variable for the scope.
  ScopedEnv state("XDG_STATE_HOME", c.variable);
  EXPECT_EQ(XdgStateHome().string(), c.expected);
  EXPECT_EQ(UserStateFolder().string(), c.expected + "/hueland");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XdgStateTest,
    ::testing::Values(XdgCase{"Unset", std::nullopt, "/home/kid/.local/state"},
                      XdgCase{"Empty", std::string(), "/home/kid/.local/state"},
                      XdgCase{"Relative", std::string("state"), "/home/kid/.local/state"},
                      XdgCase{"Absolute", std::string("/var/kid"), "/var/kid"}),
    [](const auto& row) { return std::string(row.param.name); });

// Unset XDG_CONFIG_HOME falls back to HOME/.config, while an absolute XDG_DATA_HOME is used as it
// is.
TEST(XdgFoldersTest, EachBaseHasItsOwnDefault) {
  ScopedEnv home("HOME", std::string("/home/kid"));
  ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
  ScopedEnv data("XDG_DATA_HOME", std::string("/data"));
  EXPECT_EQ(UserConfigFolder().string(), "/home/kid/.config/hueland");
  EXPECT_EQ(UserDataFolder().string(), "/data/hueland");
}

}  // namespace
}  // namespace hue
