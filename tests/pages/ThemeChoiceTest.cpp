/*
 * Checks the theme choice page: the helpers that build a resolution list and the shown and shared
 * names of a theme template, and TThemeChoice running against a settings file the fixture writes.
 * Each fixture test writes [System] and [Themes] sections, calls LoadTheme on the global settings,
 * then builds a TThemeChoice. Load must run before any query. SelectTheme and ClickResolution
 * change what is shown, and Apply writes Theme and UseRes back to [System].
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KeeperSettingsFixture.h"
#include "pages/ThemeChoice.h"

namespace hue {
namespace {

using Strings = std::vector<std::string>;

// One row: the comma-separated resolution text and the items the page is expected to list.
struct ItemsCase {
  const char* name;
  std::string list;
  Strings items;
};
class ResolutionItemsTest : public ::testing::TestWithParam<ItemsCase> {};

// The rows show that blanks are trimmed and empty items dropped, and "Automatic" is put first only
// when two or more entries remain. So " 800x600 ,, 1024x768 " gives three items, while
// ",1024x768," gives just one.
TEST_P(ResolutionItemsTest, AutomaticOnlyWithTwoOrMoreResolutions) {
  EXPECT_EQ(ThemeResolutionItems(GetParam().list), GetParam().items);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ResolutionItemsTest,
    ::testing::Values(ItemsCase{"None", "", {}}, ItemsCase{"One", "1024x768", {"1024x768"}},
                      ItemsCase{"Two", "800x600,1024x768", {"Automatic", "800x600", "1024x768"}},
                      ItemsCase{"BlanksAndEmptyItems",
                                " 800x600 ,, 1024x768 ",
                                {"Automatic", "800x600", "1024x768"}},
                      ItemsCase{"OneWithEmptyItems", ",1024x768,", {"1024x768"}}),
    [](const auto& row) { return std::string(row.param.name); });

// The marker is matched in any letter case. For the list it is removed, leaving "themes/Sunny/".
// For the shared folder it becomes "Common". A template without a marker is returned unchanged.
TEST(ThemeNamesTest, ResMarkerRemovedForTheListAndCommonForTheSharedFolder) {
  EXPECT_EQ(ThemeDisplayName("themes/Sunny/<RES>"), "themes/Sunny/");
  EXPECT_EQ(ThemeCommonFolder("themes/Sunny/<res>"), "themes/Sunny/Common");
  EXPECT_EQ(ThemeCommonFolder("themes/Plain"), "themes/Plain");
}

// Two installed themes: Sunny in two resolutions, Plain in one.
class ThemeChoiceTest : public testing::KeeperSettingsTest {
 protected:
  void SetUp() override {
    KeeperSettingsTest::SetUp();
    // The stored theme is lower case ("themes/sunny") while the [Themes] key is "themes/Sunny", so
    // every test here also checks case-insensitive matching. LoadTheme must follow PutSettings so
    // the global settings read the new file.
    PutSettings("[System]\r\nTheme=themes/sunny/<res>\r\nUseRes=" + StoredRes() +
                "\r\n[Themes]\r\nthemes/Sunny/<res>=800x600,1024x768\r\n"
                "themes/Plain/<res>=1024x768\r\n");
    IniSet().LoadTheme();
  }
  // UnknownResTest overrides this to store a resolution that no theme offers.
  virtual std::string StoredRes() const { return "800x600"; }
  // Only Sunny gets a description; "|" in it stands for a line break.
  std::string LanguageFile() const override {
    return "[Themes]\r\nthemes/Sunny/<res>=Bright|and friendly\r\n";
  }
  // "(none)" as the default shows a key that was never written.
  std::string Stored(const char* key) const {
    return IniSet().SettingsIni.ReadString("System", key, "(none)");
  }
};

// Item 0 of the resolutions is "Automatic", so the stored 800x600 is index 1. The preview comes
// from the theme's Common folder under the program folder.
TEST_F(ThemeChoiceTest, OpensOnTheStoredThemeAndResolution) {
  TThemeChoice c;
  c.Load();
  ASSERT_EQ(c.Count(), 2);
  EXPECT_EQ(c.DisplayName(1), "themes/Plain/");
  EXPECT_EQ(c.CurrentTheme(), 0);  // letter case ignored
  EXPECT_EQ(c.ResolutionItems(), (Strings{"Automatic", "800x600", "1024x768"}));
  EXPECT_EQ(c.ChosenResolution(), 1);
  EXPECT_EQ(c.Description(), "Bright\r\nand friendly");
  EXPECT_EQ(c.PreviewFile(), prog_.string() + "/themes/Sunny/Common/thumbnail.jpg");
}

// Apply stores the theme in the spelling of its [Themes] key, not the lower-case spelling read at
// start. It also updates UseRes in memory.
TEST_F(ThemeChoiceTest, OkStoresTheThemeAndTheResolutionClicked) {
  TThemeChoice c;
  c.Load();
  c.ClickResolution(0);
  c.Apply();
  EXPECT_EQ(Stored("Theme"), "themes/Sunny/<res>");
  EXPECT_EQ(Stored("UseRes"), "Automatic");
  EXPECT_EQ(IniSet().UseRes, "Automatic");
}

// The stored 800x600 survives theme switches. Plain can only show its single item, but going back
// to Sunny selects 800x600 again. Apply on Plain stores the item shown there.
TEST_F(ThemeChoiceTest, ChoosingAnotherThemeKeepsTheResolutionUntilOneIsClicked) {
  TThemeChoice c;
  c.Load();
  c.SelectTheme(1);  // Plain offers only 1024x768
  EXPECT_EQ(c.ResolutionItems(), Strings{"1024x768"});
  EXPECT_EQ(c.ChosenResolution(), 0);
  EXPECT_EQ(c.Description(), "");
  c.SelectTheme(0);
  EXPECT_EQ(c.ChosenResolution(), 1);  // still 800x600
  c.SelectTheme(1);
  c.Apply();
  EXPECT_EQ(Stored("Theme"), "themes/Plain/<res>");
  EXPECT_EQ(Stored("UseRes"), "1024x768");  // never 800x600, which Plain lacks
}

class UnknownResTest : public ThemeChoiceTest {
  std::string StoredRes() const override { return "640x480"; }
};

// The unknown 640x480 selects item 0 ("Automatic" for Sunny), and Apply writes that item in its
// place.
TEST_F(UnknownResTest, AnUnknownStoredResolutionShowsTheFirstItemAndIsNotWrittenBack) {
  TThemeChoice c;
  c.Load();
  EXPECT_EQ(c.ChosenResolution(), 0);
  c.Apply();
  EXPECT_EQ(Stored("UseRes"), "Automatic");
}

TEST_F(ThemeChoiceTest, WithoutACurrentThemeOkStoresNothing) {
  // Replaces the fixture's settings: the stored theme is not in [Themes], and the only listed
  // theme has an empty resolution list.
  PutSettings("[System]\r\nTheme=themes/Gone/<res>\r\n[Themes]\r\nthemes/Plain=\r\n");
  const std::string before = Settings();
  IniSet().LoadTheme();
  TThemeChoice c;
  c.Load();
  EXPECT_EQ(c.CurrentTheme(), -1);
  EXPECT_TRUE(c.ResolutionItems().empty());
  EXPECT_EQ(c.PreviewFile(), "");
  c.Apply();
  // With no current theme, Apply leaves the file byte for byte as it was.
  EXPECT_EQ(Settings(), before);
  // A theme without resolutions stores "Automatic".
  c.SelectTheme(0);
  // With no resolution items the choice is -1, yet Apply still stores "Automatic".
  EXPECT_EQ(c.ChosenResolution(), -1);
  c.Apply();
  EXPECT_EQ(Stored("Theme"), "themes/Plain");
  EXPECT_EQ(Stored("UseRes"), "Automatic");
}

}  // namespace
}  // namespace hue
