/*
 * Checks the palette list storage directly. SavePaletteList writes the [Palettes] section of the
 * settings file plus one file per palette under the palettes folder. LoadPaletteList reads them
 * back into a TPaintPalettes, optionally keeping only the enabled ones. ReadPaletteColors is
 * tested on its own against a table of file texts. Each test works in the temporary folder dir_
 * given by the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "imaging/ErrorReport.h"
#include "pages/PaletteFiles.h"

namespace hue {
namespace {

using Strings = std::vector<std::string>;

class PaletteFilesTest : public testing::TempDirTest {
 protected:
  std::filesystem::path SettingsName() const { return dir_ / "settings.ini"; }
  std::filesystem::path PalName(const std::string& name) const {
    return dir_ / "palettes" / (name + ".ini");
  }

  // The names of the palettes the list gives, each with "+" when enabled.
  Strings Load(int colorCount, bool onlyEnabled, TPaintPalettes* out = nullptr) {
    // A caller that passes out gets the loaded palettes back to check their colours. Otherwise a
    // local list is used and then dropped.
    TPaintPalettes local(colorCount);
    TPaintPalettes& p = out ? *out : local;
    LoadPaletteList(TIniFile(SettingsName()), dir_, p, onlyEnabled);
    Strings names;
    for (int i = 0; i < p.Count(); ++i) {
      names.push_back(p.Names(i) + (p.Items(i).Enabled() ? "+" : ""));
    }
    return names;
  }
};

TEST_F(PaletteFilesTest, SavedPalettesReadBackWithOrderNamesColoursAndMarks) {
  TPaintPalettes saved(3);
  TPaintPalette& sea = saved.Add("Sea", -1);
  sea.SetColorList({0xFF0000, 0x00FFFF, 0x008000});
  sea.SetEnabled(true);
  saved.Add("Dim", -1).SetColorList({0xFFC080, 0x0000FF, 0});
  TIniFile settings(SettingsName());
  SavePaletteList(settings, dir_, saved);

  // The settings lines are 1 for enabled and 0 otherwise, in list order. Colours are written as $
  // and six hex digits, with CRLF line ends.
  EXPECT_EQ(Get(SettingsName()), "[Palettes]\r\nSea=1\r\nDim=0\r\n");
  EXPECT_EQ(Get(PalName("Sea")), "[Pal]\r\n1=$FF0000\r\n2=$00FFFF\r\n3=$008000\r\n");
  EXPECT_EQ(Get(PalName("Dim")), "[Pal]\r\n1=$FFC080\r\n2=$0000FF\r\n3=$000000\r\n");

  TPaintPalettes all(3);
  EXPECT_EQ(Load(3, false, &all), (Strings{"Sea+", "Dim"}));
  EXPECT_EQ(all.Items(0).ColorList(), sea.ColorList());
  EXPECT_EQ(all.Items(1).ColorList(), saved.Items(1).ColorList());
  // With onlyEnabled set, Dim is left out.
  EXPECT_EQ(Load(3, true), (Strings{"Sea+"}));
}

struct ColorValueCase {
  const char* name;
  const char* fileText;  // palette file contents
  std::vector<TColor> expected;
};

class PaletteColorReadTest : public testing::TempDirTest,
                             public ::testing::WithParamInterface<ColorValueCase> {};

TEST_P(PaletteColorReadTest, ReadsNumbersAndGivesBlackForTheRest) {
  const ColorValueCase& c = GetParam();
  const auto file = dir_ / "p.ini";
  // An empty text leaves the file absent, which is the MissingFile case.
  if (*c.fileText) Put(file, c.fileText);
  EXPECT_EQ(ReadPaletteColors(TIniFile(file), 3), c.expected);
}

// A decimal value is read as a number and a word gives black. A missing file or another section
// gives all black. The section name and hex digits match in any letter case, and spaces around key
// and value are ignored. Keys beyond the colour count, such as 4 with 3 colours, are not read.
INSTANTIATE_TEST_SUITE_P(
    Cases, PaletteColorReadTest,
    ::testing::Values(
        ColorValueCase{"DecimalIsRed", "[Pal]\n1=$FF0000\n2=255\n", {0xFF0000, 0x0000FF, 0}},
        ColorValueCase{
            "WordIsBlack", "[Pal]\n1=$FF0000\n2=red\n3=$00FF00\n", {0xFF0000, 0, 0xFF00}},
        ColorValueCase{"MissingFile", "", {0, 0, 0}},
        ColorValueCase{"OtherSection", "[Colors]\n1=$FF\n", {0, 0, 0}},
        ColorValueCase{"MoreKeysThanColours", "[pal]\n4=$FF\n3=$FF\n", {0, 0, 0xFF}},
        ColorValueCase{"LowerCaseHex", "[Pal]\n1 = $00ff00 \n", {0xFF00, 0, 0}}),
    [](const ::testing::TestParamInfo<ColorValueCase>& row) {
      return std::string(row.param.name);
    });

// Only the value 1 marks a palette enabled: the coloring program skips the others, the palette
// editor loads them and writes them back as 0.
TEST_F(PaletteFilesTest, OnlyTheValueOneIsEnabled) {
  Put(SettingsName(), "[Palettes]\nA=1\nB=2\nC=true\nD=0\nE=$1\n");
  // $1 reads as 1 and counts as enabled; 2, true and 0 do not.
  EXPECT_EQ(Load(1, true), (Strings{"A+", "E+"}));
  TPaintPalettes all(1);
  EXPECT_EQ(Load(1, false, &all), (Strings{"A+", "B", "C", "D", "E+"}));
  TIniFile settings(SettingsName());
  SavePaletteList(settings, dir_, all);
  // Saving writes the marks back as 1 or 0 only.
  EXPECT_EQ(Get(SettingsName()), "[Palettes]\r\nA=1\r\nB=0\r\nC=0\r\nD=0\r\nE=1\r\n");
}

TEST_F(PaletteFilesTest, WritingKeepsTheFileKeysAboveTheColourCount) {
  Put(PalName("Sea"), "; my sea\r\n[Pal]\r\n1=$111111\r\n25=$123456\r\n");
  TPaintPalettes p(2);
  p.Add("Sea", -1).SetColorList({0x0000FF, 0x00FF00});
  TIniFile settings(SettingsName());
  SavePaletteList(settings, dir_, p);
  // The comment line and key 25 stay in place and key 1 is overwritten. The new key 2 is added
  // after the existing keys.
  EXPECT_EQ(Get(PalName("Sea")), "; my sea\r\n[Pal]\r\n1=$0000FF\r\n25=$123456\r\n2=$00FF00\r\n");
}

// A hand-edited list must not lead the programs to read or write palette files outside the
// palettes folder, nor stop the list at a repeated name.
TEST_F(PaletteFilesTest, ListLinesThatCannotBePaletteNamesAreSkipped) {
  Put(SettingsName(), "[Palettes]\nSea=1\n../../evil=1\nsub/dir=1\na\\b=1\nSEA =1\nSky=1\n");
  Put(dir_ / "evil.ini", "[Pal]\n1=$FF\n");
  TPaintPalettes all(1);
  // The three path-like names are skipped, and so is SEA, which repeats Sea in other letter case
  // with a trailing space. Reading still goes on to Sky.
  EXPECT_EQ(Load(1, false, &all), (Strings{"Sea+", "Sky+"}));
  TIniFile settings(SettingsName());
  SavePaletteList(settings, dir_, all);
  EXPECT_EQ(Get(dir_ / "evil.ini"), "[Pal]\n1=$FF\n");
  int palFiles = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir_ / "palettes")) {
    // Counts only .ini files whose names do not start with a dot. Exactly Sea and Sky must be
    // there.
    if (e.path().extension() == ".ini" && e.path().filename().string()[0] != '.') ++palFiles;
  }
  EXPECT_EQ(palFiles, 2);
}

}  // namespace
}  // namespace hue
