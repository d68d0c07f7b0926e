/*
 * Checks that ChooseLanguage walks the locale variables in order and picks the first language with
 * a language file, falling back to English and then to an empty string. Each LocaleCase row runs
 * against a fixed set of available codes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "pages/LanguageChoice.h"

namespace hue {
namespace {

struct LocaleCase {
  const char* name;
  TLocaleVars vars;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
  // The expected code; rows expecting "en" show the English fallback.
  const char* chosen;
};

// The language files there are in these cases.
bool Available(const std::string& code) {
  // A fixed set keeps results independent of the machine's files; pt_BR is the only regional code,
  // so RegionalFileFirst shows the region is kept when that file exists.
  static const std::set<std::string> files{"en", "de", "fr", "es", "pt_BR"};
  return files.count(code) > 0;
}

class LanguageChoiceTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(LanguageChoiceTest, ChoosesTheFirstAvailableLanguageOfTheLocale) {
  EXPECT_EQ(ChooseLanguage(GetParam().vars, Available), GetParam().chosen);
}

// The rows show LANGUAGE entries tried in turn, then LC_ALL, LC_MESSAGES, LANG. Encoding and
// modifier suffixes are dropped. C, C.UTF-8 and POSIX give English and make the LANGUAGE list
// ignored. A value that is no language code gives English.
INSTANTIATE_TEST_SUITE_P(
    Table, LanguageChoiceTest,
    testing::Values(
        LocaleCase{"NothingSet", {"", "", "", ""}, "en"},
        LocaleCase{"PlainC", {"", "", "", "C"}, "en"},
        LocaleCase{"CUtf8IgnoresLanguageList", {"de", "", "", "C.UTF-8"}, "en"},
        LocaleCase{"Posix", {"", "", "", "POSIX"}, "en"},
        LocaleCase{"LangWithEncoding", {"", "", "", "de_DE.UTF-8"}, "de"},
        LocaleCase{"LangWithModifier", {"", "", "", "fr_BE.UTF-8@euro"}, "fr"},
        LocaleCase{"BareLanguage", {"", "", "", "es"}, "es"},
        LocaleCase{"RegionalFileFirst", {"", "", "", "pt_BR.UTF-8"}, "pt_BR"},
        LocaleCase{"LcMessagesBeforeLang", {"", "", "fr_FR.UTF-8", "de_DE.UTF-8"}, "fr"},
        LocaleCase{"LcAllBeforeLcMessages", {"", "es_ES.UTF-8", "fr_FR.UTF-8", "de_DE"}, "es"},
        LocaleCase{"LanguageListFirst", {"fr:de", "", "", "de_DE.UTF-8"}, "fr"},
        LocaleCase{"LanguageListSkipsMissing", {"fi:sv:es", "", "", "de_DE.UTF-8"}, "es"},
        LocaleCase{"LanguageListThenLocale", {"fi", "", "", "de_DE.UTF-8"}, "de"},
        LocaleCase{"UnknownLanguageFallsBackToEnglish", {"", "", "", "fi_FI.UTF-8"}, "en"},
        LocaleCase{"PathLikeValueIsNoCode", {"../../etc/x", "", "", "../x"}, "en"}),
    [](const testing::TestParamInfo<LocaleCase>& row) { return std::string(row.param.name); });

// When no file exists, even English is refused, and the result is empty rather than a code without
// a file.
TEST(LanguageChoice, NoLanguageFileAtAllGivesEmpty) {
  EXPECT_EQ(ChooseLanguage({"", "", "", "de_DE.UTF-8"}, [](const std::string&) { return false; }),
            "");
}

}  // namespace
}  // namespace hue
