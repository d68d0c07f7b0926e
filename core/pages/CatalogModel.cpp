/*
 * Builds and edits the two lists of the catalog dialog, the pages in the catalog and the available
 * ones, from the page files of one folder. Load reads each file's header and places it on a side.
 * The selection and move methods then change the lists in place. Each list's Selected flags stay
 * parallel to its Pages, and Current is either a valid index or -1. CatalogEntries returns the
 * catalog side as file names in list order.
 */
#include "pages/CatalogModel.h"

#include <algorithm>

#include "imaging/ErrorReport.h"
#include "pages/PageFile.h"
#include "pages/StrUtil.h"

namespace hue {
namespace {

namespace fs = std::filesystem;

// Reads a page file's header without a message and without decoding its picture.
bool ReadPageHeader(const fs::path& file, TCatalogPage& page) {
  try {
    TWBFileStream stream(file, true, TWBStreamMode::smOpenRead);
    TWBGraphic header;
    // Only EHueError is caught; other exceptions from reading leave the function.
    if (!header.ReadFrom(stream, true)) return false;
    page.Title = header.Title();
    page.Width = header.Width();
    page.Height = header.Height();
    return true;
  } catch (const EHueError&) {
    return false;
  }
}

bool IsPageFileName(const fs::path& p) {
  // The extension is compared with SameText, so ".WBX" also counts.
  return SameText(p.extension().string(), ".wbx");
}

// The page files of the folder by name (letter case ignored); none when it cannot be listed.
std::vector<fs::path> PageFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (it->is_regular_file(kind) && IsPageFileName(it->path())) files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::string TCatalogPage::Entry() const {
  return fs::path(FileName).filename().string();
}

void TCatalogModel::Load(const fs::path& folder, const std::vector<std::string>& catalog,
                         TPageArea area) {
  area_ = area;
  // Both lists are emptied, since Load may run again on the same model.
  for (TCatalogList& l : lists_)
    l = {};
  std::vector<TCatalogPage> inCatalog(catalog.size());
  std::vector<bool> found(catalog.size(), false);
  for (const fs::path& file : PageFiles(folder)) {
    TCatalogPage page;
    page.FileName = file.string();
    const bool readable = ReadPageHeader(file, page);
    const std::string name = file.filename().string();
    // Matched by file name alone, compared with SameText.
    const auto entry = std::find_if(catalog.begin(), catalog.end(),
                                    [&](const std::string& e) { return SameText(e, name); });
    // Only the first file matching an entry fills it. Another match, such as "a.wbx" beside
    // "A.wbx" on a case-sensitive file system, is treated as not in the catalog.
    if (entry != catalog.end() && !found[entry - catalog.begin()]) {
      // Unreadable catalog pages stay listed and are titled by their file name, while unreadable
      // pages outside the catalog are dropped.
      if (!readable) {
        page.Unreadable = true;
        page.Title = name;
      }
      inCatalog[entry - catalog.begin()] = page;
      found[entry - catalog.begin()] = true;
    } else if (readable) {
      InsertAvailableSorted(page);
    }
  }
  TCatalogList& cat = Mutable(TCatalogSide::Catalog);
  // The catalog side follows the catalog's order, not the folder's, and entries without a file are
  // dropped.
  for (std::size_t i = 0; i < catalog.size(); ++i)
    if (found[i]) cat.Pages.push_back(inCatalog[i]);
  for (TCatalogList& l : lists_) {
    l.Selected.assign(l.Pages.size(), false);
    l.Current = l.Pages.empty() ? -1 : 0;
  }
}

void TCatalogModel::InsertAvailableSorted(TCatalogPage page) {
  std::vector<TCatalogPage>& pages = Mutable(TCatalogSide::Available).Pages;
  // The page is inserted before the first title not less than it, using std::string order. This
  // keeps the list sorted and places a new page before any equal titles.
  const auto at = std::find_if(pages.begin(), pages.end(),
                               [&](const TCatalogPage& p) { return !(p.Title < page.Title); });
  pages.insert(at, std::move(page));
}

void TCatalogModel::SetCurrent(TCatalogSide side, int index) {
  TCatalogList& l = Mutable(side);
  // An out-of-range index gives -1.
  l.Current = index >= 0 && index < static_cast<int>(l.Pages.size()) ? index : -1;
}

void TCatalogModel::SetSelected(TCatalogSide side, int index, bool selected) {
  TCatalogList& l = Mutable(side);
  if (index >= 0 && index < static_cast<int>(l.Selected.size())) l.Selected[index] = selected;
}

void TCatalogModel::MoveSelected(TCatalogSide fromSide, TCatalogSide toSide) {
  TCatalogList& from = Mutable(fromSide);
  TCatalogList& to = Mutable(toSide);
  // Walking backwards keeps the unvisited indices valid after each erase. Each page is inserted at
  // the target's current position and becomes current, so the next, earlier page lands before it
  // and the moved pages keep their order. For example, moving B and D (indices 1 and 3) into [X,
  // Y] with current 1 gives [X, B, D, Y] with current 1.
  for (int i = static_cast<int>(from.Pages.size()) - 1; i >= 0; --i) {
    if (!from.Selected[i]) continue;
    TCatalogPage page = std::move(from.Pages[i]);
    from.Pages.erase(from.Pages.begin() + i);
    from.Selected.erase(from.Selected.begin() + i);
    const int left = static_cast<int>(from.Pages.size());
    // The source's current moves to the slot of the removed page, or to the last page left.
    from.Current = left == 0 ? -1 : std::min(i, left - 1);
    const int at = to.Current < 0 ? 0 : to.Current;
    to.Pages.insert(to.Pages.begin() + at, std::move(page));
    // Moved pages arrive unselected.
    to.Selected.insert(to.Selected.begin() + at, false);
    to.Current = at;
  }
}

bool TCatalogModel::MoveUp() {
  TCatalogList& l = Mutable(TCatalogSide::Catalog);
  if (l.Current <= 0) return false;
  std::swap(l.Pages[l.Current], l.Pages[l.Current - 1]);
  // vector<bool> elements are proxies, so its static swap is needed. The selection flag moves with
  // the page.
  std::vector<bool>::swap(l.Selected[l.Current], l.Selected[l.Current - 1]);
  --l.Current;
  return true;
}

bool TCatalogModel::MoveDown() {
  TCatalogList& l = Mutable(TCatalogSide::Catalog);
  // Only the catalog side can be reordered.
  if (l.Current < 0 || l.Current + 1 >= static_cast<int>(l.Pages.size())) return false;
  std::swap(l.Pages[l.Current], l.Pages[l.Current + 1]);
  std::vector<bool>::swap(l.Selected[l.Current], l.Selected[l.Current + 1]);
  ++l.Current;
  return true;
}

bool TCatalogModel::AddPageByName(const std::string& fileName) {
  TCatalogList& avail = Mutable(TCatalogSide::Available);
  // Both names are lexically normalised before the comparison, so "dir/./a.wbx" matches
  // "dir/a.wbx".
  const std::string wanted = fs::path(fileName).lexically_normal().string();
  for (std::size_t i = 0; i < avail.Pages.size(); ++i) {
    if (!SameText(fs::path(avail.Pages[i].FileName).lexically_normal().string(), wanted)) continue;
    // The selection is reduced to this page alone, so MoveSelected moves only it, to the catalog's
    // current position.
    avail.Selected.assign(avail.Pages.size(), false);
    avail.Selected[i] = true;
    avail.Current = static_cast<int>(i);
    MoveSelected(TCatalogSide::Available, TCatalogSide::Catalog);
    return true;
  }
  // Returns false when no available page has that name, for example when it is already in the
  // catalog.
  return false;
}

std::vector<std::string> TCatalogModel::CatalogEntries() const {
  std::vector<std::string> out;
  for (const TCatalogPage& p : List(TCatalogSide::Catalog).Pages)
    out.push_back(p.Entry());
  return out;
}

bool TCatalogModel::Oversize(const TCatalogPage& page) const {
  return area_.Exceeded(page.Width, page.Height);
}

std::string TCatalogModel::DisplayText(const TCatalogPage& page) const {
  if (!Oversize(page)) return page.Title;
  // The size is appended only for a page that exceeds the area, for example "Cat (3000 x 2000)".
  return page.Title +
         FormatText(" (%d x %d)", {std::int64_t{page.Width}, std::int64_t{page.Height}});
}

std::string TCatalogModel::InfoText(TCatalogSide side) const {
  const TCatalogList& l = List(side);
  // Empty when the list has no current page; otherwise the file name always gets the size.
  if (l.Current < 0) return {};
  const TCatalogPage& p = l.Pages[l.Current];
  return p.Entry() + FormatText(" (%d x %d)", {std::int64_t{p.Width}, std::int64_t{p.Height}});
}

}  // namespace hue
