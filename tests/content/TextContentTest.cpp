// The hand-written text files and palettes: every program finds its settings and language
// file, every key the programs use has a text, and no address of a real maker is shipped.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "ContentFiles.h"

namespace hue::test {
namespace {

namespace fs = std::filesystem;

// The program's English language file in the program folder; "Hueland" gives Hueland_en.ini. Every
// test here checks texts against it.
TIniFile Lang(const std::string& program) {
  return TIniFile(ProgramDir() / (program + "_en.ini"));
}

// No program names a language: the desktop's language chooses the file, English the fallback.
TEST(ProgramFiles, EachProgramNamesTheSharedSettingsAndHasAnEnglishFile) {
  for (const char* program : {"Hueland", "Huekeeper", "Thumbsmith"}) {
    SCOPED_TRACE(program);
    const TIniFile app(ProgramDir() / (std::string(program) + ".ini"));
    // Each program's own ini points through System/App at the shared settings file, the same step
    // Settings() takes for Hueland.
    const std::string settings = app.ReadString("System", "App", "");
    ASSERT_FALSE(settings.empty());
    EXPECT_TRUE(fs::exists(ProgramDir() / settings));
    // Reading with an empty default, this passes both when Lang is absent and when it is blank.
    EXPECT_EQ(app.ReadString("System", "Lang", ""), "");
    EXPECT_TRUE(fs::exists(ProgramDir() / (std::string(program) + "_en.ini")));
  }
}

// Message keys each program shows, by the part of the program that shows them.
const struct {
  const char* program;
  std::vector<const char*> keys;
} kMessages[] = {
    {"Hueland",
     {"msgNoTheme",    "msgGotoWebHelp",  "capSave",        "msgSave",       "capPrint",
      "msgPrint",      "msgPrintWait",    "msgPrintDone",   "msgAnon",       "capNotFound",
      "msgNotFound",   "msgNotFoundMany", "msgCatalogGone", "msgPageBroken", "msgNoPages",
      "msgNoPagesWhy", "capNoPage",       "msgNoPage",      "capNotKept",    "msgNotKept",
      "msgSaveFailed", "errOpenBadExt",   "errOpenNoExist", "errSaveBadExt", "errCorrupt",
      "msgNoPrinter"}},
    {"Huekeeper", {"msgNoTheme",        "msgGotoWebHelp",   "errOpenBadExt",    "errOpenNoExist",
                   "errSaveBadExt",     "errCorrupt",       "errClipNoPic",     "errNoGraphic",
                   "errNoPic",          "errNotConv",       "errNoTitle",       "msgSaveFile",
                   "msgNotCatalogPath", "msgSaveToCatalog", "msgNotInCatalog",  "msgCatalogPath",
                   "msgSavePath",       "msgImportPath",    "msgExportPath",    "msgResetOptions",
                   "capNewPalette",     "msgNewPalette",    "capRenamePalette", "msgRenamePalette",
                   "msgDeletePalette"}},
    {"Huekeeper", {"errPaletteNoName", "errPaletteName", "errPasswordRepeat"}},
};

// Each key is read from Message with an empty default, so a missing key and an empty text both
// fail. Rows for the same program, like the two Huekeeper rows, are each checked against that
// program's file.
TEST(LanguageFiles, EveryMessageKeyHasAText) {
  for (const auto& row : kMessages) {
    const TIniFile lang = Lang(row.program);
    for (const char* key : row.keys)
      EXPECT_FALSE(lang.ReadString("Message", key, "").empty()) << row.program << " " << key;
  }
}

TEST(LanguageFiles, ChildProgramHasHintsLabelsAndGoodbye) {
  const TIniFile lang = Lang("Hueland");
  for (const char* key :
       {"frmPaintStop", "frmPaintFill", "frmPaintUndo", "frmPaintSize0", "frmPaintSize6",
        "frmPaintTap", "frmWBSplashPlay", "frmWBSplashQuit", "dlgInfoBtnOK", "dlgCloseBtnYes",
        "dlgPasswordBtnOK", "dlgPasswordBtnCancel", "dlgHelpBtnOK"})
    EXPECT_FALSE(lang.ReadString("Hint", key, "").empty()) << key;
  // Window texts sit in the Text section, separate from the button hints above, and each must be
  // non-empty.
  for (const char* key : {"frmWBSplashMotto", "dlgInfoOK", "dlgClosePrompt", "dlgCloseYes",
                          "dlgCloseNo", "dlgPasswordCaption", "dlgPasswordPrompt", "dlgPasswordOK",
                          "dlgPasswordCancel", "dlgHelpTitle", "dlgHelpOK"})
    EXPECT_FALSE(lang.ReadString("Text", key, "").empty()) << key;
  // The exit dialog of the child program needs a title and a description in English.
  EXPECT_FALSE(lang.ReadString("ExitDlg", "Title", "").empty());
  EXPECT_FALSE(lang.ReadString("ExitDlg", "Description", "").empty());
}

TEST(LanguageFiles, ShipNoWebAddress) {
  for (const char* program : {"Hueland", "Huekeeper", "Thumbsmith"}) {
    // Every entry present under URL must have an empty value, so a missing or empty URL section
    // passes. ExitDlg/Site must be blank or absent.
    const TIniFile lang = Lang(program);
    for (const TIniEntry& e : lang.ReadSectionValues("URL"))
      EXPECT_TRUE(e.Value.empty()) << program << " " << e.Key;
    EXPECT_TRUE(lang.ReadString("ExitDlg", "Site", "").empty()) << program;
  }
}

TEST(LanguageFiles, ParentsWelcomeDocumentAndThemeDescriptionExist) {
  const TIniFile lang = Lang("Huekeeper");
  // The parents' document named under Doc/Parent must exist in the program folder. The theme
  // template read from the settings must have a description under Themes in Huekeeper's language
  // file.
  const std::string doc = lang.ReadString("Doc", "Parent", "");
  ASSERT_FALSE(doc.empty());
  EXPECT_TRUE(fs::exists(ProgramDir() / doc));
  const std::string templ = Settings().ReadString("System", "Theme", "");
  EXPECT_FALSE(lang.ReadString("Themes", templ, "").empty());
}

// Every message key written as a literal in a program's sources (and in the core, which both
// programs share) has a text in that program's language file. Grows with the programs.
TEST(LanguageFiles, EveryKeyUsedInTheCodeHasAText) {
  // Matches a quoted literal such as "msgNoTheme": msg, err or cap, then an upper-case letter,
  // then letters and digits. Group 1 is the key without its quotes, so "message" or "msg" alone do
  // not match.
  const std::regex literal("\"((msg|err|cap)[A-Z][A-Za-z0-9]*)\"");
  const struct {
    const char* program;
    std::vector<const char*> folders;
  } rows[] = {{"Hueland", {"hueland", "core"}}, {"Huekeeper", {"huekeeper", "core"}}};
  for (const auto& row : rows) {
    const TIniFile lang = Lang(row.program);
    for (const char* folder : row.folders) {
      const fs::path dir = fs::path(HUE_SOURCE_DIR) / folder;
      // A source folder that does not exist is skipped rather than failed.
      if (!fs::exists(dir)) continue;
      for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        const auto ext = entry.path().extension();
        // Only .cpp and .h files are scanned. Each one is read whole into a string so the regex
        // can run over it.
        if (ext != ".cpp" && ext != ".h") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        for (std::sregex_iterator m(s.begin(), s.end(), literal), end; m != end; ++m) {
          // A key used several times is checked once per use, so it is reported once per use.
          const std::string key = (*m)[1];
          EXPECT_FALSE(lang.ReadString("Message", key, "").empty())
              << row.program << ": " << key << " used in " << entry.path().filename();
        }
      }
    }
  }
}

TEST(Palettes, EnabledPalettesHaveTwentyDistinctNeighbours) {
  // Each entry under Palettes names a file palettes/<key>.ini and must have the value 1. At least
  // six are expected.
  const auto palettes = Settings().ReadSectionValues("Palettes");
  EXPECT_GE(palettes.size(), 6u);
  for (const TIniEntry& e : palettes) {
    SCOPED_TRACE(e.Key);
    EXPECT_EQ(e.Value, "1");
    const TIniFile pal(ProgramDir() / "palettes" / (e.Key + ".ini"));
    std::vector<int> colors;
    for (int i = 1; i <= 20; ++i) {
      // A missing index stops this palette at once; otherwise it would read as -1 and skew the
      // distances.
      ASSERT_TRUE(pal.ValueExists("Pal", std::to_string(i))) << i;
      colors.push_back(pal.ReadInteger("Pal", std::to_string(i), -1));
    }
    // Euclidean distance over the bytes at shifts 0, 8 and 16. Comparing 0x000000 with 0x00002D
    // gives sqrt(45 squared) = 45, which fails the strict > 45 check.
    const auto distance = [](int a, int b) {
      double d = 0;
      for (int shift : {0, 8, 16})
        d += std::pow(((a >> shift) & 255) - ((b >> shift) & 255), 2);
      return std::sqrt(d);
    };
    // Shown as two rows of ten: left-right and up-down neighbours must be easy to tell apart.
    for (int i = 0; i < 20; ++i) {
      // Indexes 9 and 19 end their rows and have no right neighbour. Each of the ten top-row
      // colours is paired with the one ten places on. That makes 18 horizontal and 10 vertical
      // pairs per palette.
      if (i % 10 != 9) {
        EXPECT_GT(distance(colors[i], colors[i + 1]), 45) << i << "," << i + 1;
      }
      if (i < 10) {
        EXPECT_GT(distance(colors[i], colors[i + 10]), 45) << i << "," << i + 10;
      }
    }
  }
}

}  // namespace
}  // namespace hue::test
