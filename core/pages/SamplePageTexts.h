// The texts a coloring page shows in the child's language.
//
// The shipped sample pages hold English texts, like any page file. A language file's section
// "SamplePages" gives each sample's title (keyed by the page's file name) and description (the
// file name + ".Description") in its language, and the author under "Author". A page counts as
// the shipped sample only while its file name is listed there and its title, author and
// description are still exactly those of the English language file, so a page a parent made or
// changed keeps its own texts, even under a sample's file name. Page files and catalog lists are
// left as they are.
#pragma once

#include <string>
#include <string_view>

#include "pages/IniText.h"

namespace hue {

struct TPageTexts {
  std::string Title;
  std::string Author;
  std::string Description;
  friend bool operator==(const TPageTexts&, const TPageTexts&) = default;
};

inline constexpr const char* kSamplePagesSection = "SamplePages";

// The texts to show for the page file `fileName` (its name in the catalog folder; a folder part
// is ignored) whose own texts are `own`: the language's texts when the page is an untouched
// shipped sample, each text the language lacks taken from the page; otherwise `own`.
TPageTexts ShownPageTexts(const TIniText& language, const TIniText& english,
                          std::string_view fileName, TPageTexts own);

}  // namespace hue
