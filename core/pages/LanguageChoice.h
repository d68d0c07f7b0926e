// The language of the programs' texts when their own settings name none: the user's locale, as
// the environment tells it, among the language files that exist.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace hue {

// The locale variables that name the language of messages.
struct TLocaleVars {
  std::string Language;    // LANGUAGE: a priority list, "de:fr"
  std::string LcAll;       // LC_ALL
  std::string LcMessages;  // LC_MESSAGES
  std::string Lang;        // LANG
};
TLocaleVars LocaleFromEnvironment();

// The language codes to try, best first, following the C library's rules: the messages locale
// is the first non-empty of LC_ALL, LC_MESSAGES and LANG; when it is unset, "C" or "POSIX"
// (also with an encoding, "C.UTF-8"), nothing is asked for (LANGUAGE is then ignored too).
// Otherwise each entry of LANGUAGE, then the messages locale, each as written without its
// encoding and modifier ("de_AT.UTF-8@euro" gives "de_AT") and then as its bare language ("de").
std::vector<std::string> LocaleLanguages(const TLocaleVars& vars);

// The first of LocaleLanguages that `available` accepts, else "en" when it is available, else
// empty.
std::string ChooseLanguage(const TLocaleVars& vars,
                           const std::function<bool(const std::string& code)>& available);

}  // namespace hue
