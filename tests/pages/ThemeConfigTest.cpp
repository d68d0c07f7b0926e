/*
 * Checks TIniSet and the theme helpers around it. It covers how the program's ini file leads to
 * the settings, language and theme files, and how a "<res>" theme template becomes a variant
 * folder chosen by screen size. It also covers messages and theme descriptions from the language
 * file, and how rectangles, fonts and alignment are read from theme sections. IniSetTest builds a
 * program folder in a temporary folder and fixes the screen through a hook. Its TearDown puts the
 * hook back and calls ClearFolders before the folder is removed.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "TempDir.h"
#include "pages/StrUtil.h"
#include "pages/ThemeConfig.h"

namespace hue {
namespace {
namespace fs = std::filesystem;

// A program folder in a temporary folder, with the program file "Hueland" (which need not
// exist) and a fixed screen of 1024 by 768.
class IniSetTest : public testing::TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // The hook reports width 1024, height 768 and 32 bits, which the automatic variant choice
    // measures against. The previous hook is kept so TearDown can restore it.
    oldScreen_ = SetScreenModeHook([] { return TScreenMode{1024, 768, 32, 60}; });
  }
  void TearDown() override {
    SetScreenModeHook(oldScreen_);
    ClearFolders();
    TempDirTest::TearDown();
  }
  // Only the path matters; the file itself is never created.
  std::string Program() const { return (dir_ / "Hueland").string(); }
  std::string Folder() const { return dir_.string() + "/"; }
  void File(const std::string& name, const std::string& text) { Put(dir_ / name, text); }
  // A theme variant folder holding "theme.ini".
  void Variant(const std::string& folder) { File(folder + "/theme.ini", "[Screen]\nw=1\n"); }

  TScreenModeHook oldScreen_;
};

// Without an App key, all four ini objects use Hueland.ini beside the program, and no theme folder
// is chosen. ShowSplash defaults to true. Setting it false writes a CRLF [System] section that a
// fresh TIniSet reads back.
TEST_F(IniSetTest, WithoutAppTheSettingsAreTheProgramsOwnFile) {
  TIniSet set(Program());
  EXPECT_EQ(set.AppIni.FileName(), dir_ / "Hueland.ini");
  EXPECT_EQ(set.SettingsIni.FileName(), set.AppIni.FileName());
  EXPECT_EQ(set.LangIni.FileName(), set.AppIni.FileName());
  EXPECT_EQ(set.ThemeIni.FileName(), set.AppIni.FileName()) << "no theme";
  EXPECT_EQ(set.ThemeFolder, Folder());
  EXPECT_EQ(set.ThemeDir, "");
  EXPECT_EQ(set.UseRes, "Automatic");
  EXPECT_EQ(ProgramFolder, Folder());
  EXPECT_TRUE(set.ShowSplash());
  set.SetShowSplash(false);
  EXPECT_EQ(Get(dir_ / "Hueland.ini"), "[System]\r\nShowSplash=0\r\n");
  EXPECT_FALSE(TIniSet(Program()).ShowSplash());
}

// App is a backslash path relative to the program folder, and Lang "de" picks Hueland_de.ini.
// ThemeDir keeps the spelling as written, while ThemeFolder uses forward slashes and a trailing
// slash. ReadScreenMode takes w, h and bpp from [Screen], and the fourth field stays 0.
TEST_F(IniSetTest, OpensSharedSettingsThemeAndLanguageFiles) {
  File("Hueland.ini", "[System]\nApp=shared\\wb.ini\nLang=de\n");
  File("shared/wb.ini", "[System]\nTheme=Themes\\Kids\nUseRes=Automatic\n");
  File("Themes/Kids/theme.ini", "[Screen]\nw=800\nh=600\nbpp=32\n");
  const TIniSet set(Program());
  EXPECT_EQ(set.SettingsIni.FileName(), dir_ / "shared/wb.ini");
  EXPECT_EQ(set.LangIni.FileName(), dir_ / "Hueland_de.ini");
  EXPECT_EQ(set.Lang, "de");
  EXPECT_EQ(set.ThemeDir, "Themes\\Kids");
  EXPECT_EQ(set.ThemeFolder, Folder() + "Themes/Kids/");
  EXPECT_EQ(set.ThemeIni.FileName(), Folder() + "Themes/Kids/theme.ini");
  EXPECT_EQ(set.ReadScreenMode(), (TScreenMode{800, 600, 32, 0}));
}

struct AutoCase {
  const char* name;
  // Each entry of [ThemeRes] names a variant and its width and height.
  const char* themeRes;               // section "ThemeRes" of the settings file
  std::vector<const char*> variants;  // folders holding theme.ini
  const char* chosen;                 // ThemeDir
};

// Names the row in test listings.
void PrintTo(const AutoCase& c, std::ostream* os) {
  *os << c.name;
}

class AutoThemeResTest : public IniSetTest, public ::testing::WithParamInterface<AutoCase> {};

// No UseRes is stored, so the variant is chosen automatically from the [ThemeRes] entries whose
// folder holds theme.ini, measured against the 1024x768 hook screen. When none is chosen,
// ThemeFolder falls back to the program folder.
TEST_P(AutoThemeResTest, ChoosesTheLargestVariantThatFits) {
  const AutoCase& c = GetParam();
  File("Hueland.ini", std::string("[System]\nTheme=T\\<RES>\n[ThemeRes]\n") + c.themeRes);
  for (const char* v : c.variants)
    Variant(std::string("T/") + v);
  const TIniSet set(Program());
  EXPECT_EQ(set.ThemeDir, c.chosen);
  EXPECT_EQ(set.ThemeFolder, *c.chosen ? Folder() + SlashPath(c.chosen) + "/" : Folder());
}

// Only the first two of these fit the 1024x768 screen of the fixture.
const char* const kThreeSizes = "800x600=800,600\n1024x768=1024,768\n1280x1024=1280,1024\n";

// Worked rows: with all three present, 1024x768 is the largest that fits. With it missing, 800x600
// is chosen. "big" has no folder in NoThemeIni, so "small" is taken. Equal sizes go to the later
// entry. "wide,768" reads as 0,768, and "wide=1000" gives a width only. 800,800 fails on height
// alone. When nothing fits, the smallest existing variant wins.
INSTANTIATE_TEST_SUITE_P(
    Table, AutoThemeResTest,
    ::testing::Values(
        AutoCase{"AllThree", kThreeSizes, {"800x600", "1024x768", "1280x1024"}, "T\\1024x768"},
        AutoCase{"MiddleMissing", kThreeSizes, {"800x600", "1280x1024"}, "T\\800x600"},
        AutoCase{"NoneFitsTakesTheSmallest", kThreeSizes, {"1280x1024"}, "T\\1280x1024"},
        AutoCase{"NoneFitsOfTwo", "big=1600,1200\nbigger=2000,1000\n", {"big", "bigger"}, "T\\big"},
        AutoCase{"NoVariantFolder", kThreeSizes, {}, ""},
        AutoCase{"NoThemeIni", "big=1024,768\nsmall=640,480\n", {"small"}, "T\\small"},
        AutoCase{"LaterEqualWins", "a=800,600\nb=800,600\n", {"a", "b"}, "T\\b"},
        AutoCase{"NoNumbersAlwaysFits", "small=640,480\nany=\n", {"small", "any"}, "T\\any"},
        AutoCase{"NegativeNeverFits", "neg=-1,600\nsmall=640,480\n", {"neg", "small"}, "T\\small"},
        AutoCase{"WordCountsAsZero", "w=wide,768\n", {"w"}, "T\\w"},
        AutoCase{"ThirdNumberAndQuotes", "q=\"1024\" 700 32\n", {"q"}, "T\\q"},
        AutoCase{"WidthOnly", "wide=1000\n", {"wide"}, "T\\wide"},
        AutoCase{
            "OneSideTooLarge", "tall=800,800\nsmall=640,480\n", {"tall", "small"}, "T\\small"}),
    [](const auto& row) { return std::string(row.param.name); });

// The shipped variants (data/settings.ini) against common screens, in physical pixels.
struct ScreenCase {
  const char* name;
  int width, height;
  const char* chosen;
};

void PrintTo(const ScreenCase& c, std::ostream* os) {
  *os << c.name;
}

class ChooseThemeResTest : public ::testing::TestWithParam<ScreenCase> {};

// The shipped table is in ascending order, and the index returned maps back to its name.
TEST_P(ChooseThemeResTest, TakesTheLargestFittingOrElseTheSmallest) {
  static const std::vector<std::pair<std::string, TThemeRes>> shipped = {
      {"800x600", {800, 600}},     {"1024x600", {1024, 600}},  {"1024x768", {1024, 768}},
      {"1280x720", {1280, 720}},   {"1280x800", {1280, 800}},  {"1366x768", {1366, 768}},
      {"1440x900", {1440, 900}},   {"1600x900", {1600, 900}},  {"1920x1080", {1920, 1080}},
      {"2560x1440", {2560, 1440}}, {"3840x2160", {3840, 2160}}};
  std::vector<TThemeRes> sizes;
  for (const auto& v : shipped)
    sizes.push_back(v.second);
  const ScreenCase& c = GetParam();
  const auto chosen = ChooseThemeRes(sizes, TScreenMode{c.width, c.height, 32, 60});
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(shipped[*chosen].first, c.chosen);
}

// Worked row: 1280x1024 fits five entries, and 1280x800 (1,024,000 pixels) beats 1280x720
// (921,600), while 1366x768 is too wide. A 700-wide screen or an unknown 0x0 fits none, so the
// smallest, 800x600, is taken.
INSTANTIATE_TEST_SUITE_P(Screens, ChooseThemeResTest,
                         ::testing::Values(ScreenCase{"SmallLaptop", 1280, 720, "1280x720"},
                                           ScreenCase{"Netbook", 1024, 600, "1024x600"},
                                           ScreenCase{"OldMonitor", 1280, 1024, "1280x800"},
                                           ScreenCase{"Laptop", 1366, 768, "1366x768"},
                                           ScreenCase{"Widescreen", 1600, 900, "1600x900"},
                                           ScreenCase{"Tall", 1920, 1200, "1920x1080"},
                                           ScreenCase{"QuadHd", 2560, 1440, "2560x1440"},
                                           ScreenCase{"FourKAtAnyScale", 3840, 2160, "3840x2160"},
                                           ScreenCase{"SmallerThanEvery", 640, 480, "800x600"},
                                           ScreenCase{"NarrowButTall", 700, 2000, "800x600"},
                                           ScreenCase{"NoScreenKnown", 0, 0, "800x600"}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(ChooseThemeRes, NothingWithoutVariantsAndNegativeSizesAreNeverSmallest) {
  // An empty list yields no index at all.
  EXPECT_FALSE(ChooseThemeRes({}, TScreenMode{1024, 768, 32, 60}).has_value());
  // The -1 width turns into 4294967295. On 640x480 neither entry fits, and index 1 (2000x1500) is
  // chosen, so the huge entry is not treated as the smallest.
  const std::vector<TThemeRes> sizes = {{static_cast<std::uint32_t>(-1), 600}, {2000, 1500}};
  EXPECT_EQ(ChooseThemeRes(sizes, TScreenMode{640, 480, 32, 60}), 1u);
}

// Only the exact text "Automatic" starts the automatic choice. "automatic" replaces every marker
// in any case ("<res>", "<Res>") like an ordinary folder name. SetUseRes and SetTheme write to the
// file, and LoadTheme then resolves the theme again.
TEST_F(IniSetTest, UseResOtherThanExactlyAutomaticIsUsedAsFolderName) {
  File("Hueland.ini", "[System]\nTheme=T/<res>/x<Res>\nUseRes=automatic\n");
  TIniSet set(Program());
  EXPECT_EQ(set.ThemeDir, "T/automatic/xautomatic");
  set.SetUseRes("800x600");
  set.SetTheme("Other/<res>");
  set.LoadTheme();
  EXPECT_EQ(set.ThemeDir, "Other/800x600");
  EXPECT_EQ(TIniSet(Program()).ThemeDir, "Other/800x600") << "both were written";
}

// In a message, "|" becomes CRLF, and Msg returns the text without formatting. MsgFmt fills %s
// placeholders from the arguments in order and turns "%%" into "%". A %s left without an argument,
// and every other specifier, stays literal. A missing key yields "Message: " plus the key.
// Description keys match in any letter case, and an unknown key yields "".
TEST_F(IniSetTest, MessagesComeFromTheLanguageFile) {
  File("Hueland.ini", "[System]\nLang=en\n");
  File("Hueland_en.ini",
       "[Message]\nmsgTwo=First %s|second line\nmsgBad=%s %s %n %99999d %x %%\n"
       "[Themes]\nThemes\\Kids\\<res>=Bright|and big\n");
  const TIniSet set(Program());
  EXPECT_EQ(set.Msg("msgTwo"), "First %s\r\nsecond line");
  EXPECT_EQ(set.MsgFmt("msgTwo", {std::string("page")}), "First page\r\nsecond line");
  EXPECT_EQ(set.Msg("msgMissing"), "Message: msgMissing");
  EXPECT_EQ(set.MsgFmt("msgBad", {std::string("a")}), "a %s %n %99999d %x %");
  EXPECT_EQ(set.ThemeDescription("themes\\kids\\<RES>"), "Bright\r\nand big");
  EXPECT_EQ(set.ThemeDescription("none"), "");
}

// A Path key in the section overrides the theme folder, and backslashes or a trailing slash are
// both accepted. Section names match in any case. A section without Path falls back to the chosen
// variant folder, here T/800x600 from UseRes.
TEST_F(IniSetTest, ThemeFilesComeFromPathOrTheThemeFolder) {
  File("Hueland.ini", "[System]\nTheme=T\\<res>\nUseRes=800x600\n");
  File("T/800x600/theme.ini", "[Cursors]\nPath=T\\Common\n[Sounds]\nPath=T/Shared/\n");
  const TIniSet set(Program());
  EXPECT_EQ(set.ThemeFile("Cursors", "fill.gif"), Folder() + "T/Common/fill.gif");
  EXPECT_EQ(set.ThemeFile("sounds", "pop.wav"), Folder() + "T/Shared/pop.wav");
  EXPECT_EQ(set.ThemeFile("frmPaint", "back.jpg"), Folder() + "T/800x600/back.jpg");
}

// Entries come back in file order, and an empty value is kept.
TEST_F(IniSetTest, ReadThemesListsTheTemplatesInOrder) {
  File("Hueland.ini", "[Themes]\nB\\<res>=800x600,1024x768\nA=\n");
  EXPECT_EQ(TIniSet(Program()).ReadThemes(),
            (std::vector<TIniEntry>{{"B\\<res>", "800x600,1024x768"}, {"A", ""}}));
}

TEST_F(IniSetTest, GlobalIniSetAndItsTranslationHook) {
  File("Hueland.ini", "[Message]\nerrCorrupt=Broken\n");
  FreeIniSet();
  // Before CreateIniSet, IniSet() throws EHueError, and the hook returns the key unchanged.
  EXPECT_THROW(IniSet(), EHueError);
  const TTranslateHook hook = IniSetTranslateHook();
  EXPECT_EQ(hook("errCorrupt"), "errCorrupt");
  CreateIniSet(Program());
  EXPECT_EQ(IniSet().AppIni.FileName(), dir_ / "Hueland.ini");
  // The hook was taken before the set existed, yet it now translates, so it looks up the global
  // set on each call.
  EXPECT_EQ(hook("errCorrupt"), "Broken");
  FreeIniSet();
  EXPECT_FALSE(IniSetExists());
}

struct RectCase {
  const char* name;
  const char* keys;
  TRect rect;
};

// Names the row in test listings.
void PrintTo(const RectCase& c, std::ostream* os) {
  *os << c.name;
}

class ReadThemeRectTest : public ::testing::TestWithParam<RectCase> {};

// The client size is 1024x768, and the section name matches in any case. ReadThemePoint returns
// the rect's Left and Top.
TEST_P(ReadThemeRectTest, CountsNegativeValuesFromTheClientEdge) {
  const TIniText ini(std::string("[frmPaintPage]\n") + GetParam().keys);
  EXPECT_EQ(ReadThemeRect(ini, {1024, 768}, "frmpaintpage"), GetParam().rect);
  EXPECT_EQ(ReadThemePoint(ini, {1024, 768}, "frmPaintPage"),
            (TPoint{GetParam().rect.Left, GetParam().rect.Top}));
}

// Worked rows: w and h are added to x and y (10+30=40, 20+40=60). x=-100 counts from the right
// edge, 1024-100=924, and w=80 gives 1004. A negative size shrinks the client size: w=-20 gives
// 1004, so Right=10+1004=1014. Likewise h=-10 gives Bottom=10+758=768. "$" marks hex, and junk
// reads as 0. Sums stop at 2147483647, and y=-2147483648 counts from the bottom edge:
// 768-2147483648=-2147482880.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadThemeRectTest,
    ::testing::Values(RectCase{"Plain", "x=10\ny=20\nw=30\nh=40\n", {10, 20, 40, 60}},
                      RectCase{"Missing", "", {0, 0, 0, 0}},
                      RectCase{"FromRight", "x=-100\nw=80\n", {924, 0, 1004, 0}},
                      RectCase{"NegativeSize", "x=10\ny=10\nw=-20\nh=-10\n", {10, 10, 1014, 768}},
                      RectCase{"Hex", "x=$10\n", {16, 0, 16, 0}},
                      RectCase{"Junk", "x=ten\ny=5px\n", {0, 0, 0, 0}},
                      RectCase{"NoOverflow",
                               "x=2147483647\nw=2147483647\ny=-2147483648\n",
                               {2147483647, -2147482880, 2147483647, -2147482880}}),
    [](const auto& row) { return std::string(row.param.name); });

// Keys are the prefix plus FontName, FontHeight and so on, and missing ones keep the values passed
// in. An unreadable FontColor keeps 0x123456. The four style flags are always replaced together
// from the Bold key: absent clears them all, and "1" sets only the first.
TEST(ThemeValuesTest, FontKeysDefaultToTheFontAndBoldSetsTheWholeStyle) {
  const TIniText ini(
      "[TA_frmPaint]\nFontName=DejaVu Sans\nFontHeight=-20\nHiFontBold=1\n"
      "HiFontColor=$0000FF\nFontColor=junk\n");
  TFontDesc font{"Base", -11, false, true, true, false, 0x123456};
  ReadThemeFont(ini, "ta_frmpaint", "", font);
  EXPECT_EQ(font, (TFontDesc{"DejaVu Sans", -20, false, false, false, false, 0x123456}));
  TFontDesc hi{"Base", -11, false, true, false, true, 0};
  ReadThemeFont(ini, "TA_frmPaint", "Hi", hi);
  EXPECT_EQ(hi, (TFontDesc{"Base", -11, true, false, false, false, 0x0000FF}));
}

// Only single letters count ("c", "R", in any case). "Center", "x" and "" all give left alignment.
// Every "|" becomes CRLF, including trailing ones.
TEST(ThemeValuesTest, AlignmentAndLineBreaks) {
  EXPECT_EQ(AlignFromText("c"), TAlignment::taCenter);
  EXPECT_EQ(AlignFromText("R"), TAlignment::taRightJustify);
  EXPECT_EQ(AlignFromText(""), TAlignment::taLeftJustify);
  EXPECT_EQ(AlignFromText("x"), TAlignment::taLeftJustify);
  EXPECT_EQ(AlignFromText("Center"), TAlignment::taLeftJustify);
  EXPECT_EQ(ReadThemeAlign(TIniText("[S]\nalign=r\n"), "S"), TAlignment::taRightJustify);
  EXPECT_EQ(ReadThemeAlign(TIniText(""), "S"), TAlignment::taLeftJustify);
  EXPECT_EQ(BarToLineBreaks("a|b||"), "a\r\nb\r\n\r\n");
}

}  // namespace
}  // namespace hue
