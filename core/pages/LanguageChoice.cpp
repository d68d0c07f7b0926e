/*
 * Turns the locale environment variables into language codes, best first, and picks the first one
 * the caller reports as available. LocaleFromEnvironment captures the variables, and
 * LocaleLanguages chooses the messages locale and walks LANGUAGE before it. AddCandidates adds
 * each locale as written and as its bare language, dropping duplicates and anything that is not a
 * plain code.
 */
#include "pages/LanguageChoice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace hue {
namespace {

// An unset variable reads as empty, the same as one set to an empty string, so either falls
// through to the next variable.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v != nullptr ? v : "";
}

// "de_AT.UTF-8@euro" -> "de_AT"
std::string WithoutEncoding(const std::string& locale) {
  return locale.substr(0, locale.find_first_of(".@"));
}

bool IsPlainC(const std::string& locale) {
  const std::string name = WithoutEncoding(locale);
  return name.empty() || name == "C" || name == "POSIX";
}

// Rejects empty strings and any string with other characters such as "/", so such an entry never
// reaches `available`.
bool IsCode(const std::string& code) {
  return !code.empty() && std::all_of(code.begin(), code.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '_' || c == '-';
  });
}

void AddCandidates(std::vector<std::string>& list, const std::string& locale) {
  const std::string full = WithoutEncoding(locale);
  // For "de_AT" the bare code is "de"; a locale without "_" gives the same string twice, and the
  // duplicate check keeps it once.
  const std::string bare = full.substr(0, full.find('_'));
  for (const std::string& code : {full, bare}) {
    if (IsCode(code) && std::find(list.begin(), list.end(), code) == list.end())
      list.push_back(code);
  }
}

}  // namespace

TLocaleVars LocaleFromEnvironment() {
  return TLocaleVars{Env("LANGUAGE"), Env("LC_ALL"), Env("LC_MESSAGES"), Env("LANG")};
}

std::vector<std::string> LocaleLanguages(const TLocaleVars& vars) {
  const std::string locale = !vars.LcAll.empty()        ? vars.LcAll
                             : !vars.LcMessages.empty() ? vars.LcMessages
                                                        : vars.Lang;
  std::vector<std::string> list;
  if (IsPlainC(locale)) return list;
  size_t start = 0;
  // Splits LANGUAGE at ":": "de:fr" gives "de" and then "fr". An empty piece from "de::fr" is
  // dropped by IsCode. At the last piece, end becomes the size, and start moves past it, which
  // ends the loop.
  while (start < vars.Language.size()) {
    const size_t end = std::min(vars.Language.find(':', start), vars.Language.size());
    AddCandidates(list, vars.Language.substr(start, end - start));
    start = end + 1;
  }
  AddCandidates(list, locale);
  return list;
}

std::string ChooseLanguage(const TLocaleVars& vars,
                           const std::function<bool(const std::string& code)>& available) {
  for (const std::string& code : LocaleLanguages(vars))
    if (available(code)) return code;
  // English is tried only after every locale code was refused; an empty result means not even "en"
  // is available.
  return available("en") ? "en" : "";
}

}  // namespace hue
