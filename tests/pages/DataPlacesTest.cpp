/*
 * Checks how the program finds its folders and settings in two layouts: installed, with shipped
 * data in share/hueland, per-user files in the XDG folders and household overrides from
 * XDG_CONFIG_DIRS and /etc/hueland, or in place, with everything beside the program file. The
 * fixture points HOME, the XDG variables and the locale into the test folder with ScopedEnv and
 * builds a fake installed tree there. Each test calls CreateIniSet before using WBIni, IniSet or
 * the folder placeholders, and TearDown frees those globals and the folder table before the
 * environment is restored.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <string>

#include "ScopedEnv.h"
#include "TempDir.h"
#include "pages/DataPlaces.h"
#include "pages/Folders.h"
#include "pages/SettingsStore.h"
#include "pages/ThemeConfig.h"

namespace hue {
namespace {
namespace fs = std::filesystem;
using testing::ScopedEnv;

// An installed tree "<dir>/usr" (bin, share/hueland with the shipped files), a household folder
// and a user whose XDG folders lie in the test's folder.
class DataPlacesTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    env_.emplace_back("HOME", (dir_ / "home").string());
    env_.emplace_back("XDG_CONFIG_HOME", (dir_ / "home/.config").string());
    env_.emplace_back("XDG_DATA_HOME", (dir_ / "home/.local/share").string());
    env_.emplace_back("XDG_STATE_HOME", (dir_ / "home/.local/state").string());
    env_.emplace_back("XDG_CONFIG_DIRS", (dir_ / "etc/xdg").string());
    // std::nullopt unsets these, so LANG alone decides the locale.
    env_.emplace_back("LANGUAGE", std::nullopt);
    env_.emplace_back("LC_ALL", std::nullopt);
    env_.emplace_back("LC_MESSAGES", std::nullopt);
    env_.emplace_back("LANG", "C.UTF-8");
    bin_ = dir_ / "usr/bin";
    share_ = dir_ / "usr/share/hueland";
    fs::create_directories(bin_);
    // The program ini names settings.ini as the settings file that WBIni reads.
    Put(share_ / "Hueland.ini", "[System]\nApp=settings.ini\n");
    Put(share_ / "Hueland_en.ini", "[Message]\nmsgHello=Hello\n");
    Put(share_ / "Hueland_de.ini", "[Message]\nmsgHello=Hallo\n");
    Put(share_ / "settings.ini",
        "[Coloring]\nMaxHistory=10\nHideTaskbar=1\n[Palettes]\nBright=1\nSea=1\n"
        "[Path]\nCatalog=[DataFolder]/catalog/\n");
    Put(share_ / "catalog.ini", "[Catalog]\ncat.wbx=\n");
    Put(share_ / "catalog/cat.wbx", "page");
    Put(share_ / "palettes/Bright.ini", "[Pal]\n1=$0000FF\n");
  }
  void TearDown() override {
    FreeWBIni();
    FreeIniSet();
    ClearFolders();
    env_.clear();
    TempDirTest::TearDown();
  }
  fs::path User(const std::string& rel) const { return dir_ / "home" / rel; }

  // A list, because emplace_back there never moves or copies the guards already made.
  std::list<ScopedEnv> env_;
  fs::path bin_, share_;
};

TEST_F(DataPlacesTest, TellsTheLayoutByTheMarkerAndTheSharedDataFolder) {
  const TDataPlaces installed = FindDataPlaces(bin_);
  // Without the marker, a bin folder with share/hueland beside it counts as installed.
  EXPECT_TRUE(installed.Installed);
  EXPECT_EQ(installed.ShippedFolder, share_);
  EXPECT_EQ(installed.ConfigFolder, User(".config/hueland"));
  EXPECT_EQ(installed.DataFolder, User(".local/share/hueland"));
  EXPECT_EQ(installed.StateFolder, User(".local/state/hueland"));
  ASSERT_EQ(installed.HouseholdFolders.size(), 2u);
  EXPECT_EQ(installed.HouseholdFolders[0], dir_ / "etc/xdg/hueland");
  // The fixed /etc/hueland comes after the XDG household folders.
  EXPECT_EQ(installed.HouseholdFolders[1], fs::path("/etc/hueland"));

  // The marker file makes the same folder run in place, with shipped data and settings both in
  // bin.
  Put(bin_ / kInPlaceMarker, "");
  const TDataPlaces marked = FindDataPlaces(bin_);
  EXPECT_FALSE(marked.Installed);
  EXPECT_EQ(marked.ShippedFolder, bin_);
  EXPECT_EQ(marked.ConfigFolder, bin_);
  // A folder without shipped data beside it runs in place too (a copied build folder).
  EXPECT_FALSE(FindDataPlaces(dir_ / "elsewhere").Installed);
}

// Installed: nothing is written into the shipped tree; the user's files read through to the
// household's, and those to the shipped ones, key by key; a listed section is taken whole.
TEST_F(DataPlacesTest, InstalledSettingsReadThroughHouseholdToShippedAndWriteToTheUser) {
  Put(dir_ / "etc/xdg/hueland/settings.ini", "[Coloring]\nMaxHistory=4\n");
  CreateIniSet((bin_ / "Hueland").string());
  TWBIni& ini = WBIni();
  // The household's MaxHistory (4) hides the shipped 10, while HideTaskbar still reads through to
  // the shipped value.
  EXPECT_EQ(ini.MaxHistory(), 4);
  EXPECT_TRUE(ini.HideTaskbar());
  ini.SetHideTaskbar(false);
  ini.SetMaxHistory(7);
  EXPECT_FALSE(ini.HideTaskbar());
  EXPECT_EQ(ini.MaxHistory(), 7);
  // The shipped file is unchanged; the write lands in the user's config folder.
  EXPECT_EQ(Get(share_ / "settings.ini").find("MaxHistory=7"), std::string::npos);
  EXPECT_NE(Get(User(".config/hueland/settings.ini")).find("MaxHistory=7"), std::string::npos);

  TPaintPalettes all(2);
  ini.LoadPalettes(all, false);
  // The shipped Palettes section lists Bright and Sea.
  EXPECT_EQ(all.Count(), 2);
  TPaintPalettes one(2);
  one.Add("Bright", -1);
  ini.SavePalettes(one);
  TPaintPalettes again(2);
  ini.LoadPalettes(again, false);
  EXPECT_EQ(again.Count(), 1) << "a palette list the user wrote replaces the shipped one";
}

// CreateIniSet copies the shipped catalog pages and palettes into the user's data folder on the
// first start.
TEST_F(DataPlacesTest, FirstStartCopiesPagesCatalogAndPalettesOnce) {
  CreateIniSet((bin_ / "Hueland").string());
  EXPECT_EQ(Get(User(".local/share/hueland/catalog/cat.wbx")), "page");
  EXPECT_EQ(Get(User(".local/share/hueland/palettes/Bright.ini")), "[Pal]\n1=$0000FF\n");
  std::vector<std::string> catalog;
  WBIni().ReadCatalog(catalog);
  EXPECT_EQ(catalog, std::vector<std::string>{"cat.wbx"});
  // The shipped "[DataFolder]/catalog/" expands to the user's data folder, while the catalog list
  // itself lives with the config.
  EXPECT_EQ(WBIni().CatalogPath(), User(".local/share/hueland/catalog/").string());
  EXPECT_EQ(WBIni().CatalogFile().FileName(), User(".config/hueland/catalog.ini"));

  // What the user removed stays removed on the next start; nothing is copied over it.
  fs::remove(User(".local/share/hueland/catalog/cat.wbx"));
  // An empty catalog list written by the user must survive the restart below rather than be
  // refilled from the shipped one.
  WBIni().WriteCatalog({});
  FreeWBIni();
  FreeIniSet();
  CreateIniSet((bin_ / "Hueland").string());
  EXPECT_FALSE(fs::exists(User(".local/share/hueland/catalog/cat.wbx")));
  WBIni().ReadCatalog(catalog);
  EXPECT_TRUE(catalog.empty());
}

TEST_F(DataPlacesTest, InstalledProgramTakesItsLanguageFromTheLocale) {
  {
    ScopedEnv lang("LANG", "de_AT.UTF-8");
    CreateIniSet((bin_ / "Hueland").string());
    // The language is the locale's language part, "de" from de_AT, since Hueland_de.ini exists.
    EXPECT_EQ(IniSet().Lang, "de");
    EXPECT_EQ(IniSet().Msg("msgHello"), "Hallo");
    FreeIniSet();
  }
  {
    ScopedEnv lang("LANG", "fi_FI.UTF-8");
    CreateIniSet((bin_ / "Hueland").string());
    // No Hueland_fi.ini is shipped, so the language falls back to "en".
    EXPECT_EQ(IniSet().Lang, "en");
    FreeIniSet();
  }
  // The program's own setting wins over the locale.
  Put(User(".config/hueland/Hueland.ini"), "[System]\nLang=en\n");
  ScopedEnv lang("LANG", "de_DE.UTF-8");
  CreateIniSet((bin_ / "Hueland").string());
  EXPECT_EQ(IniSet().Msg("msgHello"), "Hello");
  // The user's Hueland.ini sets only Lang; App still reads through to the shipped file.
  EXPECT_EQ(IniSet().AppIni.ReadString("System", "App", ""), "settings.ini");
}

TEST_F(DataPlacesTest, DataFolderPlaceholderFollowsTheLayout) {
  CreateIniSet((bin_ / "Hueland").string());
  const std::string data = User(".local/share/hueland").string();
  EXPECT_EQ(ExpandFolders("[DataFolder]/catalog/"), data + "/catalog/");
  // Collapsing turns the data folder back into its placeholder, so stored paths stay portable.
  EXPECT_EQ(CollapseFolders(data + "/mine"), "[DataFolder]/mine");
  FreeIniSet();
  Put(bin_ / kInPlaceMarker, "");
  CreateIniSet((bin_ / "Hueland").string());
  EXPECT_EQ(ExpandFolders("[DataFolder]/catalog/"), bin_.string() + "/catalog/");
  // In place, the data folder is the program folder, and collapsing prefers the [ProgramFolder]
  // name.
  EXPECT_EQ(CollapseFolders(bin_.string() + "/catalog"), "[ProgramFolder]/catalog");
}

}  // namespace
}  // namespace hue
