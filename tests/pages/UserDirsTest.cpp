/*
 * Checks ParseUserDirs on the text of a user folders file, looking for the PICTURES entry with
 * home "/home/ann". The rows show that the name must match XDG_PICTURES_DIR exactly at the start
 * of a line. The value must be double-quoted and either absolute or begin with "$HOME/". Backslash
 * escapes are undone and a trailing slash is dropped. The last matching line wins, and every
 * refused case yields "".
 */
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "pages/UserDirs.h"

namespace hue {
namespace {

struct UserDirsCase {
  const char* name;
  const char* text;
  const char* dir;  // expected result for PICTURES with home "/home/ann"
};

// Names the row in test listings.
void PrintTo(const UserDirsCase& c, std::ostream* os) {
  *os << c.name;
}

class ParseUserDirsTest : public ::testing::TestWithParam<UserDirsCase> {};

TEST_P(ParseUserDirsTest, FindsThePicturesLine) {
  EXPECT_EQ(ParseUserDirs(GetParam().text, "PICTURES", "/home/ann"), GetParam().dir);
}

// "$HOMEX/p" is refused because only "$HOME" followed by "/" is replaced. "$HOME/" alone gives the
// bare home folder. A commented-out line and a longer name ("...DIRS") do not count.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseUserDirsTest,
    ::testing::Values(
        UserDirsCase{"HomeRelative", "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ann/Bilder"},
        UserDirsCase{"Absolute", "XDG_PICTURES_DIR=\"/data/pics/\"\n", "/data/pics"},
        UserDirsCase{"HomeItself", "XDG_PICTURES_DIR=\"$HOME/\"\n", "/home/ann"},
        UserDirsCase{"CrLfAndBlanks", "  XDG_PICTURES_DIR = \"$HOME/Fotos\"\r\n",
                     "/home/ann/Fotos"},
        UserDirsCase{"Escapes", "XDG_PICTURES_DIR=\"$HOME/My \\\"Pics\\\\\"\n",
                     "/home/ann/My \"Pics\\"},
        UserDirsCase{"OtherNames", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n# XDG_PICTURES_DIR=\"/x\"\n",
                     ""},
        UserDirsCase{"LastLineWins", "XDG_PICTURES_DIR=\"/a\"\nXDG_PICTURES_DIR=\"/b\"\n", "/b"},
        UserDirsCase{"RelativeRefused", "XDG_PICTURES_DIR=\"Pictures\"\n", ""},
        UserDirsCase{"OtherVariableRefused", "XDG_PICTURES_DIR=\"$HOMEX/p\"\n", ""},
        UserDirsCase{"NoQuotes", "XDG_PICTURES_DIR=$HOME/p\n", ""},
        UserDirsCase{"Unclosed", "XDG_PICTURES_DIR=\"$HOME/p\n", ""},
        UserDirsCase{"PrefixOfLongerName", "XDG_PICTURES_DIRS=\"/x\"\n", ""}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace hue
