// The catalog editor's two lists and their rules, without any widget: which page files of the
// catalog folder are in the catalog ("Catalog", in order) and which are not ("Available", sorted
// by title), moving pages between them, ordering, and the list that OK stores.
//
// Each page is known by its header only (title, author, description, size): opening the editor
// never decodes a picture. A catalog entry whose file is gone is dropped; one whose file cannot
// be read is kept, marked unreadable, so a damaged file never silently leaves the catalog. Page
// files outside the catalog that cannot be read are left out.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pages/PageArea.h"

namespace hue {

struct TCatalogPage {
  std::string FileName;  // full name of the page file
  std::string Title;     // the text shown (the file name for an unreadable page)
  int Width = 0;         // from the header; 0 when the header holds no size
  int Height = 0;
  bool Unreadable = false;

  // The file name without folder: the catalog entry.
  std::string Entry() const;
};

enum class TCatalogSide { Available = 0, Catalog = 1 };

struct TCatalogList {
  std::vector<TCatalogPage> Pages;
  std::vector<bool> Selected;  // one flag a page
  int Current = -1;            // -1 when the list is empty
};

class TCatalogModel {
 public:
  // Reads the headers of every ".wbx" file of the folder (letter case ignored, by name order)
  // and sorts them into the lists: those named by `catalog` (letter case ignored) in its order,
  // the others into "Available" by title (byte order, so capitals first; equal titles before the
  // existing ones). Both lists start with their first page current and nothing selected.
  void Load(const std::filesystem::path& folder, const std::vector<std::string>& catalog,
            TPageArea area);

  const TCatalogList& List(TCatalogSide side) const { return lists_[static_cast<int>(side)]; }
  TPageArea Area() const { return area_; }

  void SetCurrent(TCatalogSide side, int index);
  void SetSelected(TCatalogSide side, int index, bool selected);

  // Moves the selected pages of `from`, last to first, each to the current position of `to`
  // (the top when it has none), so moved pages keep their relative order; each moved page
  // becomes current in `to`, and `from`'s current page becomes the one now at the same place
  // (the one before when the last went). Nothing happens without a selection.
  void MoveSelected(TCatalogSide from, TCatalogSide to);
  // The catalog's current page changes places with the one above or below; false at the ends.
  bool MoveUp();
  bool MoveDown();
  // Selects the first available page whose file name equals fileName (letter case ignored) and
  // moves it into the catalog at its current position. False when there is none.
  bool AddPageByName(const std::string& fileName);

  // The catalog's entries in list order: what OK stores.
  std::vector<std::string> CatalogEntries() const;

  // Whether the page needs scrolling in the theme's page area.
  bool Oversize(const TCatalogPage& page) const;
  // An entry's text in its list: the title, with " (w x h)" after it for an oversize page.
  std::string DisplayText(const TCatalogPage& page) const;
  // The info label of a list: the current page's file name without folder and " (w x h)";
  // empty without a current page.
  std::string InfoText(TCatalogSide side) const;

 private:
  TCatalogList& Mutable(TCatalogSide side) { return lists_[static_cast<int>(side)]; }
  void InsertAvailableSorted(TCatalogPage page);

  TCatalogList lists_[2];
  TPageArea area_;
};

}  // namespace hue
