/*
 * Decides per page whether to show a language's sample texts: the page's own texts must still
 * equal the English entries for its file name before any translation replaces them.
 */
#include "pages/SamplePageTexts.h"

#include <filesystem>

namespace hue {
namespace {

std::string Text(const TIniText& ini, const std::string& key) {
  return std::string(ini.Find(kSamplePagesSection, key).value_or(""));
}

}  // namespace

TPageTexts ShownPageTexts(const TIniText& language, const TIniText& english,
                          std::string_view fileName, TPageTexts own) {
  const std::string name = std::filesystem::path(fileName).filename().string();
  const std::string title = Text(english, name);
  // A file name missing from the English section, or a path ending in a folder separator, keeps
  // the page's texts.
  if (name.empty() || title.empty()) return own;
  const std::string descriptionKey = name + ".Description";
  if (own.Title != title || own.Author != Text(english, "Author") ||
      own.Description != Text(english, descriptionKey))
    return own;
  auto pick = [&](const std::string& key, std::string& text) {
    const std::string translated = Text(language, key);
    if (!translated.empty()) text = translated;
  };
  pick(name, own.Title);
  pick("Author", own.Author);
  pick(descriptionKey, own.Description);
  return own;
}

}  // namespace hue
