/*
 * Tests TOptionsModel, the values behind the options dialog, on the temporary program folder
 * KeeperSettingsTest sets up. Load reads the shared settings file into Values, Save writes them
 * back, and Reset returns Values to DefaultOptionValues without writing. The tests cover each
 * option's section and key, clamping of numbers out of range, placeholders in folder paths, and
 * how the parent password is set, kept, removed or refused. A refused Save throws EAbort, shows
 * one message and leaves the file as it was.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "KeeperSettingsFixture.h"
#include "pages/OptionsModel.h"
#include "pages/ParentPassword.h"

namespace hue {
namespace {

// Every option set away from its default, as a settings file and as the values it loads.
constexpr const char* kAllChanged =
    "[System]\r\nShowSplash=0\r\n"
    "[Coloring]\r\nMixToBrush=0\r\nShowPrintDlg=0\r\nShowSaveDlg=0\r\nHideTaskbar=0\r\n"
    "UseImgCursors=0\r\nMaxHistory=7\r\nStayColored=1\r\nPasswordPrint=1\r\nPasswordSave=1\r\n"
    "SaveMode=1\r\n"
    "[Path]\r\nCatalog=[ProgramFolder]/catalog\r\nSave=[MyDocumentsFolder]/saved\r\n"
    "Import=/srv/import\r\nExport=[MyPicturesFolder]/export/\r\n";

// Must match kAllChanged field for field; together they check that each key maps to its field.
// MaxHistory 7 lies inside its range, so no clamping interferes.
TOptionValues AllChangedValues() {
  TOptionValues v;
  v.MixToBrush = v.ShowSplash = v.ShowPrintDlg = v.ShowSaveDlg = false;
  v.HideTaskbar = v.UseImgCursors = false;
  v.MaxHistory = 7;
  v.StayColored = 1;
  v.PasswordPrint = v.PasswordSave = true;
  v.Catalog = "[ProgramFolder]/catalog";
  v.Save = "[MyDocumentsFolder]/saved";
  v.Import = "/srv/import";
  v.Export = "[MyPicturesFolder]/export/";
  v.SaveMode = 1;
  return v;
}

class OptionsTest : public testing::KeeperSettingsTest {
 protected:
  // A fresh model each time, so values come from the file and not from a model's memory.
  TOptionValues Loaded() {
    TOptionsModel m;
    m.Load();
    return m.Values;
  }
  // The parent password string exactly as WBIni holds it, hash or not.
  std::string StoredPassword() const { return WBIni().ParentPassword(); }
};

// The second check ties the default catalog folder to kCatalogPath's default.
TEST_F(OptionsTest, WithoutSettingsEveryOptionHasItsDefault) {
  EXPECT_EQ(Loaded(), DefaultOptionValues());
  EXPECT_EQ(DefaultOptionValues().Catalog, std::string(kCatalogPath.Default));
}

// Loading kAllChanged checks reading. Saving the same values into an emptied file and loading
// again checks writing, so each key is tested both ways.
TEST_F(OptionsTest, EveryValueLoadsAndSavesBack) {
  PutSettings(kAllChanged);
  EXPECT_EQ(Loaded(), AllChangedValues());
  PutSettings("");
  TOptionsModel m;
  m.Values = AllChangedValues();
  m.Save();
  EXPECT_EQ(Loaded(), AllChangedValues());
}

// One option changed in the dialog: the line OK stores.
struct SaveCase {
  const char* name;
  // Sets one field away from its loaded value; stored is the exact text expected under section and
  // key afterwards.
  std::function<void(TOptionValues&)> change;
  std::string section, key, stored;
};
class OptionSaveTest : public OptionsTest, public ::testing::WithParamInterface<SaveCase> {};

// Load comes first so the other options keep their loaded values. The "(none)" fallback makes a
// missing key fail the comparison.
TEST_P(OptionSaveTest, OkStoresTheControlsValue) {
  const SaveCase& c = GetParam();
  TOptionsModel m;
  m.Load();
  c.change(m.Values);
  m.Save();
  EXPECT_EQ(IniSet().SettingsIni.ReadString(c.section, c.key, "(none)"), c.stored);
}

// Booleans are stored as 0 or 1, Catalog is trimmed, and placeholders such as [MyDocumentsFolder]
// are stored as typed.
INSTANTIATE_TEST_SUITE_P(
    Controls, OptionSaveTest,
    ::testing::Values(
        SaveCase{"MixToBrush", [](auto& v) { v.MixToBrush = false; }, "Coloring", "MixToBrush",
                 "0"},
        SaveCase{"ShowSplash", [](auto& v) { v.ShowSplash = false; }, "System", "ShowSplash", "0"},
        SaveCase{"ShowPrintDlg", [](auto& v) { v.ShowPrintDlg = false; }, "Coloring",
                 "ShowPrintDlg", "0"},
        SaveCase{"ShowSaveDlg", [](auto& v) { v.ShowSaveDlg = false; }, "Coloring", "ShowSaveDlg",
                 "0"},
        SaveCase{"HideTaskbar", [](auto& v) { v.HideTaskbar = false; }, "Coloring", "HideTaskbar",
                 "0"},
        SaveCase{"UseImgCursors", [](auto& v) { v.UseImgCursors = false; }, "Coloring",
                 "UseImgCursors", "0"},
        SaveCase{"MaxHistory", [](auto& v) { v.MaxHistory = 0; }, "Coloring", "MaxHistory", "0"},
        SaveCase{"StayColored", [](auto& v) { v.StayColored = 0; }, "Coloring", "StayColored", "0"},
        SaveCase{"PasswordPrint", [](auto& v) { v.PasswordPrint = true; }, "Coloring",
                 "PasswordPrint", "1"},
        SaveCase{"PasswordSave", [](auto& v) { v.PasswordSave = true; }, "Coloring", "PasswordSave",
                 "1"},
        SaveCase{"SaveMode", [](auto& v) { v.SaveMode = 1; }, "Coloring", "SaveMode", "1"},
        SaveCase{"CatalogTrimmed", [](auto& v) { v.Catalog = "  /srv/pages  "; }, "Path", "Catalog",
                 "/srv/pages"},
        SaveCase{"SaveKeepsPlaceholders", [](auto& v) { v.Save = "[MyDocumentsFolder]/x"; }, "Path",
                 "Save", "[MyDocumentsFolder]/x"},
        SaveCase{"Import", [](auto& v) { v.Import = "/srv/in"; }, "Path", "Import", "/srv/in"},
        SaveCase{"Export", [](auto& v) { v.Export = "/srv/out"; }, "Path", "Export", "/srv/out"}),
    [](const auto& row) { return std::string(row.param.name); });

// An absolute path under MyPicturesFolder is stored in placeholder form, and CatalogPath expands
// it back with a trailing slash.
TEST_F(OptionsTest, AFolderTypedInsideThePicturesFolderIsStoredWithItsPlaceholder) {
  TOptionsModel m;
  m.Load();
  m.Values.Catalog = MyPicturesFolder + "/Coloring/pages";
  m.Save();
  EXPECT_EQ(WBIni().RawCatalogPath(), "[MyPicturesFolder]/Coloring/pages");
  EXPECT_EQ(WBIni().CatalogPath(), MyPicturesFolder + "/Coloring/pages/");
}

// FolderBoxToPath trims, turns backslashes into slashes, expands the placeholder and ends with a
// slash. PathToFolderBox goes the other way and drops the trailing slash, except on the root "/".
TEST_F(OptionsTest, FolderChooserStartsAtTheExpandedFolderAndGivesBackPlaceholderForm) {
  EXPECT_EQ(FolderBoxToPath(" [MyPicturesFolder]\\saved\\ "), MyPicturesFolder + "/saved/");
  EXPECT_EQ(PathToFolderBox(MyDocumentsFolder + "/Colorings/"), "[MyDocumentsFolder]/Colorings");
  EXPECT_EQ(PathToFolderBox("/srv/pages"), "/srv/pages");
  EXPECT_EQ(PathToFolderBox("/"), "/");
}

// line is the raw settings line; value picks the field it loads into; shown is the clamped number
// expected in Values and in the file after Save.
struct ClampCase {
  const char* name;
  std::string line;
  std::function<int(const TOptionValues&)> value;
  int shown;
  std::string key;
};
class OptionClampTest : public OptionsTest, public ::testing::WithParamInterface<ClampCase> {};

// The -99 fallback differs from every expected value, so a missing key fails.
TEST_P(OptionClampTest, OutOfRangeValuesAreShownAndSavedClamped) {
  const ClampCase& c = GetParam();
  PutSettings("[Coloring]\r\n" + c.line + "\r\n");
  TOptionsModel m;
  m.Load();
  EXPECT_EQ(c.value(m.Values), c.shown);
  m.Save();
  EXPECT_EQ(IniSet().SettingsIni.ReadInteger("Coloring", c.key, -99), c.shown);
}

// Ranges shown: MaxHistory 0 to 20, StayColored 0 to 2, SaveMode 0 to 1. For example,
// MaxHistory=100000 loads and saves as 20.
INSTANTIATE_TEST_SUITE_P(
    Ranges, OptionClampTest,
    ::testing::Values(
        ClampCase{"UndoAbove", "MaxHistory=100000", [](auto& v) { return v.MaxHistory; }, 20,
                  "MaxHistory"},
        ClampCase{"UndoBelow", "MaxHistory=-3", [](auto& v) { return v.MaxHistory; }, 0,
                  "MaxHistory"},
        ClampCase{"StayAbove", "StayColored=7", [](auto& v) { return v.StayColored; }, 2,
                  "StayColored"},
        ClampCase{"StayBelow", "StayColored=-1", [](auto& v) { return v.StayColored; }, 0,
                  "StayColored"},
        ClampCase{"FormatAbove", "SaveMode=5", [](auto& v) { return v.SaveMode; }, 1, "SaveMode"},
        ClampCase{"FormatBelow", "SaveMode=-2", [](auto& v) { return v.SaveMode; }, 0, "SaveMode"}),
    [](const auto& row) { return std::string(row.param.name); });

// Reset touches only the model. PasswordAfterSave already reports no password, yet without Save
// the file stays byte for byte as before.
TEST_F(OptionsTest, ResetThenCancelStoresNothing) {
  PutSettings(kAllChanged);
  WBIni().SetParentPassword(HashPassword("secret"));
  const std::string before = Settings();
  TOptionsModel m;
  m.Load();
  m.Reset();
  EXPECT_EQ(m.Values, DefaultOptionValues());
  EXPECT_FALSE(m.PasswordAfterSave());
  EXPECT_EQ(Settings(), before);
}

// PasswordStored is true after Load because the file holds a hash. Reset followed by Save writes
// the defaults and clears the stored password.
TEST_F(OptionsTest, ResetThenOkStoresTheDefaultsWithNoPassword) {
  PutSettings(kAllChanged);
  WBIni().SetParentPassword(HashPassword("x"));
  TOptionsModel m;
  m.Load();
  EXPECT_TRUE(m.PasswordStored());
  m.Reset();
  m.Save();
  EXPECT_EQ(Loaded(), DefaultOptionValues());
  EXPECT_EQ(StoredPassword(), "");
}

// The stored value is a recognized hash that matches the exact word only, not a different case,
// and the plain word never appears in the file.
TEST_F(OptionsTest, ANewPasswordIsStoredOnlyAsASaltedHashTheColoringProgramAccepts) {
  TOptionsModel m;
  m.Load();
  EXPECT_FALSE(m.PasswordStored());
  m.SetNewPassword("Tulip7", "Tulip7");
  EXPECT_EQ(m.PasswordChange(), TPasswordChange::Set);
  m.Save();
  const std::string stored = StoredPassword();
  EXPECT_TRUE(IsPasswordHash(stored));
  EXPECT_TRUE(PasswordMatches(stored, "Tulip7"));
  EXPECT_FALSE(PasswordMatches(stored, "tulip7"));
  EXPECT_EQ(Settings().find("Tulip7"), std::string::npos);
  EXPECT_TRUE(m.PasswordStored());
}

// Empty boxes mean no change, so the old hash survives Save. RemovePassword clears it on the next
// Save.
TEST_F(OptionsTest, AnEmptyBoxKeepsTheStoredPasswordAndRemoveClearsIt) {
  PutSettings("[Coloring]\r\nParentPassword=" + HashPassword("old") + "\r\n");
  const std::string hash = StoredPassword();
  TOptionsModel m;
  m.Load();
  m.SetNewPassword("", "");
  m.Save();
  EXPECT_EQ(StoredPassword(), hash);
  m.RemovePassword();
  EXPECT_FALSE(m.PasswordAfterSave());
  m.Save();
  EXPECT_EQ(StoredPassword(), "");
  EXPECT_FALSE(m.PasswordStored());
}

// Removal followed by a new entry stores the new password, whatever form the old stored value had.
TEST_F(OptionsTest, APasswordTypedAfterRemoveIsTheNewOne) {
  PutSettings("[Coloring]\r\nParentPassword=old\r\n");
  TOptionsModel m;
  m.Load();
  m.RemovePassword();
  m.SetNewPassword("new", "new");
  m.Save();
  EXPECT_TRUE(PasswordMatches(StoredPassword(), "new"));
}

// A mismatched repetition makes Save throw EAbort after showing the fixture's errPasswordRepeat
// text. No value reaches the file, not even the changed MaxHistory.
TEST_F(OptionsTest, ARepetitionThatDiffersIsRefusedAndNothingIsWritten) {
  PutSettings(kAllChanged);
  const std::string before = Settings();
  TOptionsModel m;
  m.Load();
  m.Values.MaxHistory = 3;
  m.SetNewPassword("abc", "abd");
  EXPECT_THROW(m.Save(), EAbort);
  EXPECT_EQ(shown_, std::vector<std::string>{"Passwords differ"});
  EXPECT_EQ(Settings(), before);
}

}  // namespace
}  // namespace hue
