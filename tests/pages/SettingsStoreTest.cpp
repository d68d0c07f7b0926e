/*
 * Checks the settings store shared by the programs: options in settings.ini, folders kept with
 * placeholders, the page catalog in catalog.ini, palettes, conversion settings in the program's
 * own ini and the current picture in a per-user file. WBCommonTest builds a program folder under a
 * temporary folder and points HOME and XDG_CONFIG_HOME there. The tests reach the store through
 * the WBIni and WBParentIni accessors and read the files back as text, so the exact bytes written,
 * CRLF endings included, are part of what is checked. TearDown frees the accessors' instances and
 * restores the environment before the folder goes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScopedEnv.h"
#include "TempDir.h"
#include "pages/SettingsStore.h"
#include "pages/ThemeConfig.h"

namespace hue {
namespace {

using Strings = std::vector<std::string>;

// A program folder in a temporary folder: the program "Hueland" whose own ini names the shared
// settings file "settings.ini", the pictures folder and the per-user store inside it too.
class WBCommonTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // Environment and folder globals are set here, before any test calls an accessor, so every
    // path the store builds lands inside dir_.
    home_.emplace("HOME", (dir_ / "home").string());
    config_.emplace("XDG_CONFIG_HOME", (dir_ / "config").string());
    prog_ = dir_ / "prog";
    // The [System] App= key names the shared file; the tests expect shared options in
    // prog_/settings.ini because of it.
    Put(prog_ / "Hueland.ini", "[System]\r\nApp=settings.ini\r\n");
    CreateIniSet((prog_ / "Hueland").string());
    MyPicturesFolder = (dir_ / "home" / "Pictures").string();
    MyDocumentsFolder = (dir_ / "home" / "Documents").string();
  }
  // Undoes SetUp in reverse: store instances, the ini set and the folder globals first, then the
  // environment, then the temporary folder.
  void TearDown() override {
    FreeWBIni();
    FreeIniSet();
    ClearFolders();
    config_.reset();
    home_.reset();
    TempDirTest::TearDown();
  }
  std::string Settings() const { return Get(prog_ / "settings.ini"); }
  std::string Pictures() const { return MyPicturesFolder; }

  std::filesystem::path prog_;  // the program folder
  // Optional so SetUp can build them after dir_ exists and TearDown can restore HOME and
  // XDG_CONFIG_HOME before the folder is removed.
  std::optional<testing::ScopedEnv> home_, config_;
};

// Every option of section "Coloring": its default without a settings file, the line a write
// stores, and the value read back.
struct OptionCase {
  const char* name;
  std::function<std::string(TWBIni&)> read;
  std::string byDefault;
  // For options with no setter the test puts storedLine into the file under a lower-case
  // [coloring], which shows section names match in any letter case.
  std::function<void(TWBIni&)> write;  // empty: no program writes the key
  std::string storedLine;              // written by `write`, or put into the file
  std::string afterWrite;
};

// Turns values into text so one string column can hold every row's expected read.
std::string B(bool v) {
  return v ? "true" : "false";
}
std::string I(int v) {
  return std::to_string(v);
}

class WBOptionTest : public WBCommonTest, public ::testing::WithParamInterface<OptionCase> {};

// No settings.ini exists at first, so the read gives the built-in default. A write must create the
// file holding only [Coloring] and that key, with booleans stored as 0 or 1.
TEST_P(WBOptionTest, DefaultThenWrittenValue) {
  const OptionCase& c = GetParam();
  TWBIni& ini = WBIni();
  EXPECT_EQ(c.read(ini), c.byDefault);
  if (c.write) {
    c.write(ini);
    EXPECT_EQ(Settings(), "[Coloring]\r\n" + c.storedLine + "\r\n");
  } else {
    Put(prog_ / "settings.ini", "[coloring]\n" + c.storedLine + "\n");
  }
  EXPECT_EQ(c.read(ini), c.afterWrite);
}

// Rows without a setter also cover hex input: PalSize=$10 reads back as 16.
INSTANTIATE_TEST_SUITE_P(
    Options, WBOptionTest,
    ::testing::Values(
        OptionCase{"HideTaskbar", [](TWBIni& i) { return B(i.HideTaskbar()); }, "true",
                   [](TWBIni& i) { i.SetHideTaskbar(false); }, "HideTaskbar=0", "false"},
        OptionCase{"MaxHistory", [](TWBIni& i) { return I(i.MaxHistory()); }, "10",
                   [](TWBIni& i) { i.SetMaxHistory(20); }, "MaxHistory=20", "20"},
        OptionCase{"MixSize", [](TWBIni& i) { return I(i.MixSize()); }, "8", nullptr, "MixSize=6",
                   "6"},
        OptionCase{"MixToBrush", [](TWBIni& i) { return B(i.MixToBrush()); }, "true",
                   [](TWBIni& i) { i.SetMixToBrush(false); }, "MixToBrush=0", "false"},
        OptionCase{"PalSize", [](TWBIni& i) { return I(i.PalSize()); }, "20", nullptr,
                   "PalSize=$10", "16"},
        OptionCase{"ParentPassword", [](TWBIni& i) { return i.ParentPassword(); }, "",
                   [](TWBIni& i) { i.SetParentPassword("Secret"); }, "ParentPassword=Secret",
                   "Secret"},
        OptionCase{"PasswordPrint", [](TWBIni& i) { return B(i.PasswordPrint()); }, "false",
                   [](TWBIni& i) { i.SetPasswordPrint(true); }, "PasswordPrint=1", "true"},
        OptionCase{"PasswordSave", [](TWBIni& i) { return B(i.PasswordSave()); }, "false",
                   [](TWBIni& i) { i.SetPasswordSave(true); }, "PasswordSave=1", "true"},
        OptionCase{"SaveMode", [](TWBIni& i) { return I(i.SaveMode()); }, "0",
                   [](TWBIni& i) { i.SetSaveMode(1); }, "SaveMode=1", "1"},
        OptionCase{"ShowPrintDlg", [](TWBIni& i) { return B(i.ShowPrintDlg()); }, "true",
                   [](TWBIni& i) { i.SetShowPrintDlg(false); }, "ShowPrintDlg=0", "false"},
        OptionCase{"ShowSaveDlg", [](TWBIni& i) { return B(i.ShowSaveDlg()); }, "true",
                   [](TWBIni& i) { i.SetShowSaveDlg(false); }, "ShowSaveDlg=0", "false"},
        OptionCase{"StayColored", [](TWBIni& i) { return I(i.StayColored()); }, "2",
                   [](TWBIni& i) { i.SetStayColored(0); }, "StayColored=0", "0"},
        OptionCase{"UseImgCursors", [](TWBIni& i) { return B(i.UseImgCursors()); }, "true",
                   [](TWBIni& i) { i.SetUseImgCursors(false); }, "UseImgCursors=0", "false"}),
    [](const ::testing::TestParamInfo<OptionCase>& row) { return std::string(row.param.name); });

// Blob counts out of range are clamped before anything is allocated by them.
struct BlobCountCase {
  const char* name;
  const char* value;
  // Expected reads after clamping: 99999999 becomes 256, zero and below become 1, and 64 is kept.
  int palSize, mixSize;
};

class WBBlobCountTest : public WBCommonTest, public ::testing::WithParamInterface<BlobCountCase> {};

TEST_P(WBBlobCountTest, StaysInASaneRange) {
  const BlobCountCase& c = GetParam();
  // The same text goes to both keys, so one row checks both clamps.
  Put(prog_ / "settings.ini",
      std::string("[Coloring]\nPalSize=") + c.value + "\nMixSize=" + c.value + "\n");
  EXPECT_EQ(WBIni().PalSize(), c.palSize);
  EXPECT_EQ(WBIni().MixSize(), c.mixSize);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WBBlobCountTest,
    ::testing::Values(BlobCountCase{"Huge", "99999999", 256, 256},
                      BlobCountCase{"Negative", "-5", 1, 1}, BlobCountCase{"Zero", "0", 1, 1},
                      BlobCountCase{"One", "1", 1, 1}, BlobCountCase{"Largest", "64", 64, 64}),
    [](const ::testing::TestParamInfo<BlobCountCase>& row) { return std::string(row.param.name); });

// One stored text for both options; hideTaskbar and maxHistory are what each should read from it.
struct StoredValueCase {
  const char* name;
  const char* line;
  bool hideTaskbar;
  int maxHistory;
};

class WBStoredValueTest : public WBCommonTest,
                          public ::testing::WithParamInterface<StoredValueCase> {};

// Booleans are integers (any non-zero is true); a value that is not an integer gives the default.
TEST_P(WBStoredValueTest, ReadsIntegersAndFallsBackToTheDefault) {
  const StoredValueCase& c = GetParam();
  Put(prog_ / "settings.ini",
      std::string("[Coloring]\nHideTaskbar=") + c.line + "\nMaxHistory=" + c.line + "\n");
  EXPECT_EQ(WBIni().HideTaskbar(), c.hideTaskbar);
  EXPECT_EQ(WBIni().MaxHistory(), c.maxHistory);
}

// Traced rows: "yes", "" and "-$10" are not integers, so HideTaskbar keeps true and MaxHistory
// keeps 10. "$A" is hex 10. "-1" is true but MaxHistory shows 0, and 100000 shows 50, so
// MaxHistory is held between those two ends.
INSTANTIATE_TEST_SUITE_P(Cases, WBStoredValueTest,
                         ::testing::Values(StoredValueCase{"Word", "yes", true, 10},
                                           StoredValueCase{"Zero", "0", false, 0},
                                           StoredValueCase{"Two", "2", true, 2},
                                           StoredValueCase{"Hex", "$A", true, 10},
                                           StoredValueCase{"Empty", "", true, 10},
                                           StoredValueCase{"Negative", "-1", true, 0},
                                           StoredValueCase{"SignedHex", "-$10", true, 10},
                                           StoredValueCase{"Huge", "100000", true, 50}),
                         [](const ::testing::TestParamInfo<StoredValueCase>& row) {
                           return std::string(row.param.name);
                         });

// The raw value keeps the [MyPicturesFolder] placeholder. The expanded paths replace it and end in
// '/'. Reading defaults must not create settings.ini.
TEST_F(WBCommonTest, WithoutSettingsTheFoldersAreTheDefaultsExpanded) {
  TWBIni& ini = WBIni();
  EXPECT_EQ(ini.RawCatalogPath(), "[MyPicturesFolder]/Hueland/catalog/");
  EXPECT_EQ(ini.CatalogPath(), Pictures() + "/Hueland/catalog/");
  EXPECT_EQ(ini.SavePath(), Pictures() + "/Hueland/saved/");
  EXPECT_EQ(ini.ImportPath(), Pictures() + "/Hueland/import/");
  EXPECT_EQ(ini.ExportPath(), Pictures() + "/Hueland/export/");
  EXPECT_FALSE(std::filesystem::exists(prog_ / "settings.ini")) << "reading writes nothing";
}

// A folder chosen in the options dialog is stored with placeholders and without a trailing
// separator; the folder for use always ends with one.
TEST_F(WBCommonTest, FoldersAreStoredWithPlaceholdersAndReadWithASeparatorAtTheEnd) {
  TWBIni& ini = WBIni();
  // A folder starting with a known folder is stored with that folder's placeholder in its place.
  // /srv/import/ matches none and is stored as given.
  ini.SetCatalogPath(Pictures() + "/kids");
  ini.SetSavePath(ProgramFolder + "saved");
  ini.SetImportPath("/srv/import/");
  ini.SetExportPath(MyDocumentsFolder);
  EXPECT_EQ(Settings(),
            "[Path]\r\nCatalog=[MyPicturesFolder]/kids\r\nSave=[ProgramFolder]/saved\r\n"
            "Import=/srv/import/\r\nExport=[MyDocumentsFolder]\r\n");
  EXPECT_EQ(ini.RawCatalogPath(), "[MyPicturesFolder]/kids");
  EXPECT_EQ(ini.CatalogPath(), Pictures() + "/kids/");
  EXPECT_EQ(ini.SavePath(), ProgramFolder + "saved/");
  EXPECT_EQ(ini.ImportPath(), "/srv/import/");
  EXPECT_EQ(ini.ExportPath(), MyDocumentsFolder + "/");
}

TEST_F(WBCommonTest, StoredFoldersWithBackslashesOrNothingStillGiveUsableFolders) {
  // The placeholder matches in any letter case and the stored '\' separators become '/'. An empty
  // or blank value falls back to the default folder.
  Put(prog_ / "settings.ini",
      "[Path]\nCatalog=[mypicturesfolder]\\Old Pages\\pages\nSave=\nImport=  \n");
  TWBIni& ini = WBIni();
  EXPECT_EQ(ini.CatalogPath(), Pictures() + "/Old Pages/pages/");
  EXPECT_EQ(ini.SavePath(), Pictures() + "/Hueland/saved/");
  EXPECT_EQ(ini.ImportPath(), Pictures() + "/Hueland/import/");
}

// A backslash in the real pictures folder is part of a name: only the stored text's own "\"
// separators become "/", so the folder stays inside the user's pictures folder.
TEST_F(WBCommonTest, BackslashesInRealFoldersStayPartOfTheName) {
  // A real folder whose name holds a backslash.
  MyPicturesFolder = (dir_ / "home" / "Pic\\tures").string();
  Put(prog_ / "settings.ini", "[Path]\nCatalog=[MyPicturesFolder]\\kids\nSave=\n");
  TWBIni& ini = WBIni();
  EXPECT_EQ(ini.CatalogPath(), (dir_ / "home").string() + "/Pic\\tures/kids/");
  EXPECT_EQ(ini.SavePath(), (dir_ / "home").string() + "/Pic\\tures/Hueland/saved/");
}

TEST_F(WBCommonTest, CatalogKeepsItsOrderAndFindsEntriesInAnyLetterCase) {
  TWBIni& ini = WBIni();
  const Strings pages = {"zebra.wbx", "Apple.wbx", "mouse.wbx"};
  // Entries are written as keys with empty values, in the order given.
  ini.WriteCatalog(pages);
  EXPECT_EQ(Get(prog_ / "catalog.ini"), "[Catalog]\r\nzebra.wbx=\r\nApple.wbx=\r\nmouse.wbx=\r\n");
  // The "stale" item must go, so ReadCatalog replaces the vector's content rather than appending
  // to it.
  Strings read{"stale"};
  ini.ReadCatalog(read);
  EXPECT_EQ(read, pages);
  ini.WriteCatalog(read);
  ini.ReadCatalog(read);
  EXPECT_EQ(read, pages);
  // InCatalog compares whole names ignoring case, so "apple" without its extension is not found.
  EXPECT_TRUE(ini.InCatalog("APPLE.WBX"));
  EXPECT_FALSE(ini.InCatalog("apple"));
  ini.WriteCatalog({});
  ini.ReadCatalog(read);
  EXPECT_TRUE(read.empty());
  EXPECT_FALSE(ini.InCatalog("zebra.wbx"));
}

// Both programs join catalog entries to the catalog folder: an entry naming another folder is
// never handed out, and nothing that cannot be read back is written.
TEST_F(WBCommonTest, CatalogEntriesAreFileNamesOnly) {
  // Only plain file names under [Catalog] are read. Entries with '/', '\' or a parent step are
  // dropped, as are the line without '=' and the [Other] key.
  Put(prog_ / "catalog.ini",
      "; pages\n[Catalog]\ncat.wbx=\n../../etc/passwd=\nsub/dog.wbx=\nc:\\x.wbx=\n..=\nowl.wbx\n"
      "[Other]\nx.wbx=\n");
  TWBIni& ini = WBIni();
  Strings read;
  ini.ReadCatalog(read);
  EXPECT_EQ(read, (Strings{"cat.wbx"}));
  EXPECT_FALSE(ini.InCatalog("../../etc/passwd"));
  // Names holding '=', '/', '[' or a line break are left out on write. The comment line and
  // [Other] are kept, and [Catalog] is moved to the end.
  ini.WriteCatalog({"a=b.wbx", "x/y.wbx", "bird.wbx", "[x.wbx", "line\nbreak.wbx"});
  ini.ReadCatalog(read);
  EXPECT_EQ(read, (Strings{"bird.wbx"}));
  EXPECT_EQ(Get(prog_ / "catalog.ini"),
            "; pages\r\n[Other]\r\nx.wbx=\r\n\r\n[Catalog]\r\nbird.wbx=\r\n");
}

// Dropping a missing page re-reads the file: pages another program added meanwhile and lines
// the programs do not use stay where they are.
TEST_F(WBCommonTest, RemovingAnEntryKeepsEverythingElseOnDisk) {
  TWBIni& ini = WBIni();
  Strings read;
  Put(prog_ / "catalog.ini", "; pages\n[Catalog]\ncat.wbx=\nsub/dog.wbx=\nGone.wbx=\nowl.wbx=\n");
  ini.ReadCatalog(read);
  // Meanwhile the parent tools add a page.
  Put(prog_ / "catalog.ini",
      "; pages\n[Catalog]\ncat.wbx=\nsub/dog.wbx=\nGone.wbx=\nowl.wbx=\nnew.wbx=\n");
  // ReadCatalog left sub/dog.wbx out of its list, yet the removal rewrites from the file on disk,
  // so that line and the later new.wbx survive. Gone.wbx matches although given as gone.wbx.
  ini.RemoveFromCatalog({"gone.wbx"});
  EXPECT_EQ(Get(prog_ / "catalog.ini"),
            "; pages\r\n[Catalog]\r\ncat.wbx=\r\nsub/dog.wbx=\r\nowl.wbx=\r\nnew.wbx=\r\n");
  ini.ReadCatalog(read);
  EXPECT_EQ(read, (Strings{"cat.wbx", "owl.wbx", "new.wbx"}));
}

// Nothing is cached: what another program writes is seen at the next read.
TEST_F(WBCommonTest, ValuesWrittenElsewhereAreSeenAtOnce) {
  TWBIni& ini = WBIni();
  EXPECT_EQ(ini.StayColored(), 2);
  // Put bypasses the store entirely, so the second read proves the value comes from the file
  // rather than from the first read.
  Put(prog_ / "settings.ini", "[Coloring]\nStayColored=1\n");
  EXPECT_EQ(ini.StayColored(), 1);
  Put(prog_ / "catalog.ini", "[Catalog]\nnew.wbx=\n");
  EXPECT_TRUE(ini.InCatalog("new.wbx"));
  // A second TWBIni built on the same catalog file writes the current picture, and the instance
  // made earlier sees it.
  TWBIni other(prog_ / "catalog.ini");
  other.SetCurrentPicture("owl.wbx");
  EXPECT_EQ(ini.CurrentPicture(), "owl.wbx");
}

TEST_F(WBCommonTest, CurrentPictureLivesInTheUserStore) {
  TWBIni& ini = WBIni();
  EXPECT_EQ(ini.CurrentPicture(), "");
  ini.SetCurrentPicture("dog.wbx");
  EXPECT_EQ(ini.CurrentPicture(), "dog.wbx");
  // The expected file lies under dir_/home, the HOME set in SetUp.
  EXPECT_EQ(Get(dir_ / "home/.local/state/hueland/registry.ini"),
            "[\\Software\\Hueland\\3]\r\nCurrentPicture=dog.wbx\r\n");
  EXPECT_FALSE(std::filesystem::exists(prog_ / "settings.ini"));
}

TEST_F(WBCommonTest, PalettesGoToTheSharedSettingsAndThePalettesFolder) {
  // Constructed with 2, the palette count used by TPaintPalettes.
  TPaintPalettes saved(2);
  TPaintPalette& sea = saved.Add("Sea", -1);
  sea.SetColorList({0xFF0000, 0x00FFFF});
  sea.SetEnabled(true);
  saved.Add("Sand", -1);
  WBIni().SavePalettes(saved);
  // Each palette's enabled flag goes to [Palettes] in settings.ini as 1 or 0.
  EXPECT_EQ(Settings(), "[Palettes]\r\nSea=1\r\nSand=0\r\n");
  // Colors go to palettes/<name>.ini, with keys numbered from 1 and values in hex after '$'.
  EXPECT_EQ(Get(prog_ / "palettes/Sea.ini"), "[Pal]\r\n1=$FF0000\r\n2=$00FFFF\r\n");

  TPaintPalettes enabled(WBIni().PalSize());
  // With true only enabled palettes load, and each gets 20 colors, the PalSize default given to
  // the constructor.
  WBIni().LoadPalettes(enabled, true);
  ASSERT_EQ(enabled.Count(), 1);
  EXPECT_EQ(enabled.Names(0), "Sea");
  EXPECT_EQ(enabled.Items(0).ColorList().size(), 20u);
  // Colors is indexed from 0, so Colors(1) is the color stored under key 2.
  EXPECT_EQ(enabled.Items(0).Colors(1), 0x00FFFFu);
  EXPECT_EQ(enabled.Items(0).Colors(2), 0u) << "beyond the file's keys: black";
  TPaintPalettes all(2);
  WBIni().LoadPalettes(all, false);
  EXPECT_EQ(all.Count(), 2);
}

TEST_F(WBCommonTest, ConversionSettingsLiveInTheProgramsOwnFile) {
  // Threshold and SatThreshold default to 20 and 0.
  TWBParentIni& parent = WBParentIni();
  EXPECT_EQ(parent.Threshold(), 20);
  EXPECT_EQ(parent.SatThreshold(), 0);
  parent.SetThreshold(35);
  parent.SetSatThreshold(2);
  EXPECT_EQ(parent.Threshold(), 35);
  EXPECT_EQ(parent.SatThreshold(), 2);
  // Setting them appends [Conversion] to Hueland.ini and keeps its [System] section.
  EXPECT_EQ(
      Get(prog_ / "Hueland.ini"),
      "[System]\r\nApp=settings.ini\r\n\r\n[Conversion]\r\nThreshold=35\r\nSatThreshold=2\r\n");
  EXPECT_FALSE(std::filesystem::exists(prog_ / "settings.ini"));
}

// Repeated calls give the same object. After FreeWBIni a new instance is built, and it finds the
// catalog beside the program ini again.
TEST_F(WBCommonTest, AccessorsGiveOneInstanceUntilFreed) {
  TWBIni* first = &WBIni();
  EXPECT_EQ(&WBIni(), first);
  EXPECT_EQ(&WBParentIni(), &WBParentIni());
  EXPECT_EQ(first->CatalogFile().FileName(), prog_ / "catalog.ini");
  FreeWBIni();
  EXPECT_EQ(WBIni().CatalogFile().FileName(), prog_ / "catalog.ini");
}

}  // namespace
}  // namespace hue
