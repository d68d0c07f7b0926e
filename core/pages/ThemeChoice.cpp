/*
 * Holds the theme dialog's state between Load and Apply: the theme entries, the selected index,
 * that theme's resolution items and the resolution to store. Load must run first; it finds the
 * current theme by a case-insensitive key match and calls SelectTheme, which refills the items
 * from that entry's value. resolution_ survives theme changes, clicks replace it only with an
 * offered item, ResolutionToStore maps it to an offered item, and Apply writes both through IniSet
 * and reloads the theme there.
 */
#include "pages/ThemeChoice.h"

#include "pages/StrUtil.h"
#include "pages/ThemeConfig.h"

namespace hue {

namespace {

constexpr std::string_view kResMarker = "<res>";

}  // namespace

std::string ThemeDisplayName(const std::string& themeTemplate) {
  return ReplaceTextIgnoreCase(themeTemplate, kResMarker, "");
}

std::string ThemeCommonFolder(const std::string& themeTemplate) {
  return ReplaceTextIgnoreCase(themeTemplate, kResMarker, "Common");
}

std::vector<std::string> ThemeResolutionItems(const std::string& resolutionList) {
  std::vector<std::string> names;
  for (const std::string& item : SplitCommaText(resolutionList)) {
    // Empty and blank-only items are dropped, so " a, ,b" gives a and b; with two items left,
    // "Automatic" is put first.
    if (!Trim(item).empty()) names.emplace_back(Trim(item));
  }
  if (names.size() > 1) names.insert(names.begin(), kAutomaticRes);
  return names;
}

void TThemeChoice::Load() {
  const TIniSet& ini = IniSet();
  Load(ini.ReadThemes(), ini.Theme, ini.UseRes);
}

void TThemeChoice::Load(std::vector<TIniEntry> themes, const std::string& currentTheme,
                        const std::string& currentRes) {
  themes_ = std::move(themes);
  resolution_ = currentRes;
  int found = -1;
  // The first matching key wins; with no match, found stays -1 and SelectTheme leaves no items.
  for (int i = 0; i < Count() && found < 0; ++i) {
    if (SameText(themes_[static_cast<size_t>(i)].Key, currentTheme)) found = i;
  }
  SelectTheme(found);
}

std::string TThemeChoice::DisplayName(int i) const {
  return ThemeDisplayName(themes_.at(static_cast<size_t>(i)).Key);
}

void TThemeChoice::SelectTheme(int index) {
  current_ = index >= 0 && index < Count() ? index : -1;
  items_.clear();
  if (current_ >= 0) items_ = ThemeResolutionItems(themes_[static_cast<size_t>(current_)].Value);
}

int TThemeChoice::ChosenResolution() const {
  for (size_t i = 0; i < items_.size(); ++i) {
    // The comparison is exact and case-sensitive; without a match, index 0 is shown, which is
    // "Automatic" whenever there are two or more items.
    if (items_[i] == resolution_) return static_cast<int>(i);
  }
  return items_.empty() ? -1 : 0;
}

void TThemeChoice::ClickResolution(int item) {
  if (item >= 0 && item < static_cast<int>(items_.size()))
    resolution_ = items_[static_cast<size_t>(item)];
}

std::string TThemeChoice::ThemeName() const {
  return current_ >= 0 ? themes_[static_cast<size_t>(current_)].Key : std::string();
}

std::string TThemeChoice::CommonFolder() const {
  return current_ >= 0 ? ThemeCommonFolder(ThemeName()) : std::string();
}

std::string TThemeChoice::PreviewFile() const {
  if (current_ < 0) return {};
  return IniSet().ShippedFolder() + SlashPath(CommonFolder()) + "/thumbnail.jpg";
}

std::string TThemeChoice::Description() const {
  return current_ >= 0 ? IniSet().ThemeDescription(ThemeName()) : std::string();
}

std::string TThemeChoice::ResolutionToStore() const {
  const int chosen = ChosenResolution();
  return chosen >= 0 ? items_[static_cast<size_t>(chosen)] : std::string(kAutomaticRes);
}

void TThemeChoice::Apply() {
  if (current_ < 0) return;
  TIniSet& ini = IniSet();
  ini.SetTheme(ThemeName());
  ini.SetUseRes(ResolutionToStore());
  // LoadTheme reads both values back from SettingsIni and resolves the theme folder anew.
  ini.LoadTheme();
}

}  // namespace hue
