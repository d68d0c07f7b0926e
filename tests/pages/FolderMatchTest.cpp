// Whether a page lies in the catalog folder: exact names after normalising separators and "..".
#include <gtest/gtest.h>

#include "pages/FolderMatch.h"

namespace hue {
namespace {

// One table row: Name labels the generated test, File and Folder go to FileInFolder, and Inside is
// the expected answer.
struct TFolderCase {
  const char* Name;
  const char* File;
  const char* Folder;
  // True only when the file sits directly in the folder. Subfolders, parents and names that merely
  // share a prefix, such as catalog2 against catalog, count as outside.
  bool Inside;
};

class FolderMatchTest : public ::testing::TestWithParam<TFolderCase> {};

TEST_P(FolderMatchTest, Compare) {
  // Both paths are passed as given, so backslashes, "..", ".", doubled slashes and a missing
  // trailing slash are left to FileInFolder. Letter case is kept, so Catalog and catalog differ.
  EXPECT_EQ(FileInFolder(GetParam().File, GetParam().Folder), GetParam().Inside);
}

// The lambda turns each row's Name into the test name, so names must be unique identifiers. An
// empty file or an empty folder both expect false.
INSTANTIATE_TEST_SUITE_P(
    Folders, FolderMatchTest,
    ::testing::Values(
        TFolderCase{"Same", "/home/a/catalog/moon.wbx", "/home/a/catalog/", true},
        TFolderCase{"NoTrailingSlash", "/home/a/catalog/moon.wbx", "/home/a/catalog", true},
        TFolderCase{"Backslashes", "/home/a/catalog/moon.wbx", "\\home\\a\\catalog\\", true},
        TFolderCase{"DotDot", "/home/a/x/../catalog/moon.wbx", "/home/a/catalog/", true},
        TFolderCase{"DoubleSlash", "/home/a//catalog/./moon.wbx", "/home/a/catalog/", true},
        TFolderCase{"LetterCaseDiffers", "/home/a/Catalog/moon.wbx", "/home/a/catalog/", false},
        TFolderCase{"Subfolder", "/home/a/catalog/old/moon.wbx", "/home/a/catalog/", false},
        TFolderCase{"Parent", "/home/a/moon.wbx", "/home/a/catalog/", false},
        TFolderCase{"PrefixOnly", "/home/a/catalog2/moon.wbx", "/home/a/catalog/", false},
        TFolderCase{"EmptyFile", "", "/home/a/catalog/", false},
        TFolderCase{"EmptyFolder", "/home/a/catalog/moon.wbx", "", false}),
    [](const auto& row) { return std::string(row.param.Name); });

}  // namespace
}  // namespace hue
