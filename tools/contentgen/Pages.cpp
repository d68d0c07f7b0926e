/*
 * Renders each sample page into catalog/ with its title and description, and lists each page's
 * file name as an empty key in catalog.ini.
 */
#include "Generator.h"
#include "IniWriter.h"
#include "PageArt.h"

namespace hue::content {

void WritePages(const TOutput& out) {
  TIniWriter catalog;
  catalog.Section("Catalog");
  for (const TPageArt& page : SamplePages()) {
    out.Page("catalog/" + page.file, RenderPage(page), page.title, "The Hueland team",
             page.description);
    catalog.Key(page.file, "");
  }
  out.Text("catalog.ini", catalog.Text());
}

}  // namespace hue::content
