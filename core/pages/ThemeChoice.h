// What the theme dialog chooses: the installed themes of section "Themes" of the settings, the
// resolutions each offers, and the choice stored on OK.
//
// A theme entry's key is its folder template, which may hold "<res>"; its value lists the
// resolution folder names the theme provides. The dialog offers "Automatic" (chosen by screen
// size) before them when there are two or more.
#pragma once

#include <string>
#include <vector>

#include "pages/IniText.h"

namespace hue {

inline constexpr const char* kAutomaticRes = "Automatic";

// The template as the list shows it: every "<res>" (any letter case) removed.
std::string ThemeDisplayName(const std::string& themeTemplate);
// The template with every "<res>" replaced by "Common": the folder of the theme's shared files.
std::string ThemeCommonFolder(const std::string& themeTemplate);
// The resolution items offered for a comma-separated list: "Automatic" first when it names two
// or more resolutions, then each in list order (empty items left out).
std::vector<std::string> ThemeResolutionItems(const std::string& resolutionList);

class TThemeChoice {
 public:
  // Reads the themes and the current choice (IniSet's Theme and UseRes) and selects the current
  // theme (SelectCurrentTheme).
  void Load();
  // The same from given entries, for a current theme and resolution.
  void Load(std::vector<TIniEntry> themes, const std::string& currentTheme,
            const std::string& currentRes);

  int Count() const { return static_cast<int>(themes_.size()); }
  std::string DisplayName(int i) const;

  // The list's current theme, -1 for none; choosing one refills the resolution items and keeps
  // the resolution to store.
  int CurrentTheme() const { return current_; }
  void SelectTheme(int index);

  // The resolution items of the current theme and the one shown chosen: the item equal to the
  // resolution to store, or the first when there is none (-1 without items).
  const std::vector<std::string>& ResolutionItems() const { return items_; }
  int ChosenResolution() const;
  // A click on a resolution item.
  void ClickResolution(int item);

  // The current theme's template and shared folder; empty without a current theme.
  std::string ThemeName() const;
  std::string CommonFolder() const;
  // The preview picture's file: program folder + shared folder + "/thumbnail.jpg".
  std::string PreviewFile() const;
  // The theme's description from the language file ("|" as line breaks).
  std::string Description() const;

  // The resolution OK stores: the item shown chosen, never a resolution the theme lacks;
  // "Automatic" for a theme without resolutions.
  std::string ResolutionToStore() const;
  // OK: with a current theme, stores it and its resolution and loads it in this program.
  void Apply();

 private:
  std::vector<TIniEntry> themes_;
  std::vector<std::string> items_;
  std::string resolution_;  // the stored choice, then the item last clicked
  int current_ = -1;
};

}  // namespace hue
