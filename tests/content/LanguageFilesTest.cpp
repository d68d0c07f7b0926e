// Every translation of every program has every key of the English file, with the same format
// placeholders in the same order, so no text falls back to "Message: key" and no formatting
// takes the wrong argument; and each language has its parents' guide.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "pages/IniFile.h"

namespace hue::test {
namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(HUE_SOURCE_DIR) / "data";

struct LanguageCase {
  const char* program;
  const char* code;
};

// The format placeholders of a text in order ("%s", "%d", "%%").
std::vector<std::string> Placeholders(const std::string& text) {
  static const std::regex kPattern("%[-+ #0-9.]*[a-zA-Z%]");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kPattern);
       it != std::sregex_iterator(); ++it)
    found.push_back(it->str());
  return found;
}

class LanguageFilesTest : public testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageFilesTest, HasEveryEnglishKeyWithTheSamePlaceholders) {
  const std::string program = GetParam().program;
  const fs::path file = kData / (program + "_" + GetParam().code + ".ini");
  ASSERT_TRUE(fs::exists(file)) << file;
  const TIniFile english(kData / (program + "_en.ini"));
  const TIniFile translated(file);
  for (const std::string& section : english.ReadSections()) {
    for (const TIniEntry& e : english.ReadSectionValues(section)) {
      SCOPED_TRACE(section + " " + e.Key);
      ASSERT_TRUE(translated.ValueExists(section, e.Key)) << "missing in " << file.filename();
      const std::string text = translated.ReadString(section, e.Key, "");
      EXPECT_EQ(text.empty(), e.Value.empty()) << text;
      EXPECT_EQ(Placeholders(text), Placeholders(e.Value)) << text;
    }
  }
}

TEST(LanguageFiles, EveryLanguageHasItsParentsGuide) {
  for (const char* code : {"de", "fr", "es"}) {
    const TIniFile lang(kData / (std::string("Huekeeper_") + code + ".ini"));
    const std::string guide = lang.ReadString("Doc", "Parent", "");
    EXPECT_EQ(guide, std::string("parent_") + code + ".html");
    EXPECT_TRUE(fs::exists(kData / guide)) << guide;
  }
}

std::vector<LanguageCase> Cases() {
  std::vector<LanguageCase> cases;
  for (const char* program : {"Hueland", "Huekeeper", "Thumbsmith"})
    for (const char* code : {"de", "fr", "es"})
      cases.push_back({program, code});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, LanguageFilesTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<LanguageCase>& row) {
                           return std::string(row.param.program) + "_" + row.param.code;
                         });

}  // namespace
}  // namespace hue::test
