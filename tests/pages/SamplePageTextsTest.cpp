// The texts of a page in the child's language: only an untouched shipped sample page takes them.
#include <gtest/gtest.h>

#include "pages/SamplePageTexts.h"

namespace hue {
namespace {

// The English sample list has one title per file name, a name.Description line and one Author for
// all pages. It uses CRLF line ends while kGerman uses LF, so both kinds are read.
const TIniText kEnglish(
    "[SamplePages]\r\n"
    "Author=The Hueland team\r\n"
    "cat.wbx=Kitty and the Wool\r\n"
    "cat.wbx.Description=A sleepy cat on a rug.\r\n"
    "owl.wbx=Night Owl\r\n"
    "owl.wbx.Description=An owl on a branch.\r\n");
// German lacks the owl's description.
const TIniText kGerman(
    "[SamplePages]\n"
    "Author=Das Hueland-Team\n"
    "cat.wbx=Kätzchen und Wollknäuel\n"
    "cat.wbx.Description=Eine müde Katze auf einem Teppich.\n"
    "owl.wbx=Nachteule\n");

// kCat is exactly what kEnglish gives cat.wbx, the state of an untouched sample.
const TPageTexts kCat{"Kitty and the Wool", "The Hueland team", "A sleepy cat on a rug."};
const TPageTexts kCatInGerman{"Kätzchen und Wollknäuel", "Das Hueland-Team",
                              "Eine müde Katze auf einem Teppich."};

// own holds the texts stored in the page; shown holds the texts expected on screen.
struct TextsCase {
  const char* name;
  const char* fileName;
  TPageTexts own;
  TPageTexts shown;
};

class SamplePageTextsTest : public testing::TestWithParam<TextsCase> {};

// ShownPageTexts takes the language list, the English list, the page's file name and the page's
// own texts, in that order.
TEST_P(SamplePageTextsTest, ShowsTheLanguagesTextsOnlyForAnUntouchedSample) {
  EXPECT_EQ(ShownPageTexts(kGerman, kEnglish, GetParam().fileName, GetParam().own),
            GetParam().shown);
}

// The file is matched by its base name, in any letter case and any folder. A text missing from the
// language falls back to the English one. Any difference from the English sample texts, even
// letter case in the title, keeps all three own texts. A name not in the list, or an empty name,
// also keeps them.
INSTANTIATE_TEST_SUITE_P(
    Table, SamplePageTextsTest,
    testing::Values(TextsCase{"UntouchedSample", "cat.wbx", kCat, kCatInGerman},
                    TextsCase{"CatalogFolderAndLetterCase", "/home/sam/catalog/CAT.WBX", kCat,
                              kCatInGerman},
                    TextsCase{"MissingTextStaysTheSamples",
                              "owl.wbx",
                              {"Night Owl", "The Hueland team", "An owl on a branch."},
                              {"Nachteule", "Das Hueland-Team", "An owl on a branch."}},
                    // A parent's page, or a sample a parent changed, keeps every text of its own.
                    TextsCase{"OtherTitle",
                              "cat.wbx",
                              {"Our cat Minka", "The Hueland team", "A sleepy cat on a rug."},
                              {"Our cat Minka", "The Hueland team", "A sleepy cat on a rug."}},
                    TextsCase{"OtherAuthor",
                              "cat.wbx",
                              {"Kitty and the Wool", "Grandma", "A sleepy cat on a rug."},
                              {"Kitty and the Wool", "Grandma", "A sleepy cat on a rug."}},
                    TextsCase{"OtherDescription",
                              "cat.wbx",
                              {"Kitty and the Wool", "The Hueland team", ""},
                              {"Kitty and the Wool", "The Hueland team", ""}},
                    TextsCase{"TitleInOtherCase",
                              "cat.wbx",
                              {"kitty and the wool", "The Hueland team", "A sleepy cat on a rug."},
                              {"kitty and the wool", "The Hueland team", "A sleepy cat on a rug."}},
                    TextsCase{"SampleTextsUnderAnotherName", "minka.wbx", kCat, kCat},
                    TextsCase{"NoFileName", "", kCat, kCat}),
    [](const testing::TestParamInfo<TextsCase>& row) { return row.param.name; });

// An empty TIniText for either list leaves the page's own texts unchanged.
TEST(SamplePageTexts, WithoutTheListsEveryPageKeepsItsTexts) {
  const TIniText none;
  EXPECT_EQ(ShownPageTexts(kGerman, none, "cat.wbx", kCat), kCat);
  // A language file without the section (or the program's own ini file standing in for one).
  EXPECT_EQ(ShownPageTexts(none, kEnglish, "cat.wbx", kCat), kCat);
}

}  // namespace
}  // namespace hue
