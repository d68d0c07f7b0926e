/*
 * Builds a running program's configuration. The constructor finds the program folder and the
 * shipped data folder, opens AppIni, then SettingsIni named inside AppIni, then reads and resolves
 * the theme from SettingsIni, then opens the language file; each file is opened before anything
 * reads from it. A "<res>" in the theme is replaced either by the stored resolution or, for
 * "Automatic", by the variant ChooseThemeRes picks for the screen among folders holding theme.ini.
 * The single configuration lives in a function-local static pointer that CreateIniSet fills,
 * FreeIniSet empties and IniSet dereferences.
 */
#include "pages/ThemeConfig.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "pages/DataPlaces.h"
#include "pages/LanguageChoice.h"
#include "pages/StrUtil.h"

namespace hue {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kResMarker = "<res>";

bool FileExists(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

std::unique_ptr<TIniSet>& Global() {
  // Created empty on the first call and shared by every later call.
  static std::unique_ptr<TIniSet> iniSet;
  return iniSet;
}

// An ini file the program writes, reading through to the household's and the shipped one.
TIniFile SettingsFile(const std::string& name) {
  return TIniFile(SettingsFileName(name), SettingsDefaults(name));
}

}  // namespace

TIniSet::TIniSet(const std::string& programFile) : programFile_(programFile) {
  appFolder_ = fs::path(programFile).parent_path().string();
  // Adds the trailing "/" that the folder accessors promise.
  if (appFolder_.empty() || appFolder_.back() != '/') appFolder_ += '/';
  ProgramFolder = appFolder_;
  TDataPlaces places = FindDataPlaces(appFolder_);
  shippedFolder_ = places.ShippedFolder.string();
  if (shippedFolder_.empty() || shippedFolder_.back() != '/') shippedFolder_ += '/';
  SeedUserData(places);
  SetDataPlaces(std::move(places));
  const std::string programName = fs::path(programFile_).stem().string();
  AppIni = SettingsFile(programName + ".ini");
  const std::string app = AppIni.ReadString("System", "App", "");
  // With no "App" entry, the settings are read and written through AppIni's file.
  SettingsIni = app.empty() ? AppIni : SettingsFile(SlashPath(app));
  LoadTheme();
  Lang = AppIni.ReadString("System", "Lang", "");
  // Without a stored language, the locale picks among the codes whose shipped language file
  // exists.
  if (Lang.empty()) {
    Lang = ChooseLanguage(LocaleFromEnvironment(),
                          [&](const std::string& code) { return FileExists(LangFileName(code)); });
  }
  OpenLangIni();
}

std::string TIniSet::LangFileName(const std::string& code) const {
  return shippedFolder_ + fs::path(programFile_).stem().string() + "_" + code + ".ini";
}

std::string TIniSet::CommonLangFileName(const std::string& code) const {
  return shippedFolder_ + "Common_" + code + ".ini";
}

void TIniSet::LoadTheme() {
  const TIniText settings = SettingsIni.ReadText();
  Theme = std::string(settings.Find("System", "Theme").value_or(""));
  // A missing UseRes reads as "Automatic", the value ResolveTheme treats as the choice by screen
  // size.
  UseRes = std::string(settings.Find("System", "UseRes").value_or("Automatic"));
  ResolveTheme();
}

void TIniSet::ResolveTheme() {
  ThemeDir = Theme;
  // The marker is found in any letter case, but UseRes must equal "Automatic" exactly to pick by
  // screen; otherwise Theme "Blue\<res>" with UseRes "800" gives ThemeDir "Blue\800" and
  // ThemeFolder shipped folder + "Blue/800/".
  if (ContainsText(ThemeDir, kResMarker)) {
    ThemeDir = UseRes != "Automatic" ? ReplaceTextIgnoreCase(ThemeDir, kResMarker, UseRes)
                                     : AutoThemeRes(ThemeDir);
  }
  if (!ThemeDir.empty()) {
    ThemeFolder = shippedFolder_ + SlashPath(ThemeDir) + "/";
    ThemeIni = TIniFile(ThemeFolder + "theme.ini");
  } else {
    // With an empty Theme, or no fitting variant found, theme files come from the shipped folder
    // and theme keys from the settings file.
    ThemeFolder = shippedFolder_;
    ThemeIni = SettingsIni;
  }
}

std::optional<std::size_t> ChooseThemeRes(const std::vector<TThemeRes>& variants,
                                          TScreenMode screen) {
  // Compared as unsigned numbers, so a negative size never fits.
  const auto screenW = static_cast<std::uint32_t>(screen.Width);
  const auto screenH = static_cast<std::uint32_t>(screen.Height);
  std::optional<std::size_t> best, smallest;
  std::uint32_t bestW = 0, bestH = 0;
  std::uint64_t smallestArea = 0;
  for (std::size_t i = 0; i < variants.size(); ++i) {
    // A variant without a width or height takes the screen's, so it always fits on that side.
    const std::uint32_t w = variants[i].Width.value_or(screenW);
    const std::uint32_t h = variants[i].Height.value_or(screenH);
    // With a 1024x768 screen and variants 800x600, 1024x768 and 1280x1024, the first and then the
    // second become best, and the third does not fit, so index 1 is returned; a fitting 1024x600
    // after an 800x768 is not taken, because 600 < 768.
    if (w <= screenW && h <= screenH && w >= bestW && h >= bestH) {
      best = i;
      bestW = w;
      bestH = h;
    }
    // The 64-bit product keeps two sizes near 2^32 from overflowing.
    const std::uint64_t area = std::uint64_t{w} * h;
    // The strict comparison keeps the first of equal areas.
    if (!smallest || area < smallestArea) {
      smallest = i;
      smallestArea = area;
    }
  }
  return best ? best : smallest;
}

std::string TIniSet::AutoThemeRes(std::string_view themeTemplate) const {
  std::vector<TThemeRes> variants;
  std::vector<std::string> candidates;
  for (const TIniEntry& line : SettingsIni.ReadSectionValues("ThemeRes")) {
    std::string candidate = ReplaceTextIgnoreCase(themeTemplate, kResMarker, line.Key);
    if (!FileExists(shippedFolder_ + SlashPath(candidate) + "/theme.ini")) continue;
    const std::vector<std::string> items = SplitCommaText(line.Value);
    TThemeRes v;
    // An item that is not a number counts as 0; a missing one takes the screen's own size.
    if (items.size() > 0) v.Width = static_cast<std::uint32_t>(StrToIntDef(items[0], 0));
    if (items.size() > 1) v.Height = static_cast<std::uint32_t>(StrToIntDef(items[1], 0));
    // variants and candidates grow together, so the index ChooseThemeRes returns also selects the
    // candidate.
    variants.push_back(v);
    candidates.push_back(std::move(candidate));
  }
  const auto chosen = ChooseThemeRes(variants, GetScreenMode());
  return chosen ? candidates[*chosen] : std::string();
}

void TIniSet::OpenLangIni() {
  // Without a language code, messages are read from AppIni.
  LangIni = Lang.empty() ? AppIni : TIniFile(LangFileName(Lang));
}

bool TIniSet::ShowSplash() const {
  return SettingsIni.ReadBool("System", "ShowSplash", true);
}

void TIniSet::SetShowSplash(bool value) {
  SettingsIni.WriteBool("System", "ShowSplash", value);
}

void TIniSet::SetTheme(const std::string& themeTemplate) {
  Theme = themeTemplate;
  SettingsIni.WriteString("System", "Theme", themeTemplate);
}

void TIniSet::SetUseRes(const std::string& useRes) {
  UseRes = useRes;
  SettingsIni.WriteString("System", "UseRes", useRes);
}

std::vector<TIniEntry> TIniSet::ReadThemes() const {
  return SettingsIni.ReadSectionValues("Themes");
}

std::string TIniSet::ThemeDescription(std::string_view themeTemplate) const {
  return BarToLineBreaks(LangIni.ReadString("Themes", themeTemplate, ""));
}

TScreenMode TIniSet::ReadScreenMode() const {
  const TIniText theme = ThemeIni.ReadText();
  const auto read = [&](std::string_view key) {
    const auto v = theme.Find("Screen", key);
    return v ? StrToIntDef(*v, 0) : 0;
  };
  return TScreenMode{read("w"), read("h"), read("bpp"), read("freq")};
}

std::string TIniSet::Msg(std::string_view key) const {
  std::string text = LangIni.ReadString("Message", key, "");
  if (text.empty()) text = "Message: " + std::string(key);
  return BarToLineBreaks(text);
}

std::string TIniSet::MsgFmt(std::string_view key, const TFmtArgs& args) const {
  return FormatText(Msg(key), args);
}

std::string TIniSet::ThemeFile(std::string_view section, std::string_view fileName) const {
  const std::string path = ThemeIni.ReadString(section, "Path", "");
  std::string folder = ThemeFolder;
  // A section's "Path" is taken relative to the shipped folder, not to ThemeFolder.
  if (!path.empty()) {
    folder = shippedFolder_ + SlashPath(path);
    // back() is safe here because shippedFolder_ always ends with "/" and so is never empty.
    if (folder.back() != '/') folder += '/';
  }
  return folder + SlashPath(fileName);
}

TIniSet& IniSet() {
  if (!Global()) throw EHueError("The program settings are not open");
  return *Global();
}

bool IniSetExists() {
  return Global() != nullptr;
}

void CreateIniSet(const std::string& programFile) {
  // Any earlier configuration is destroyed when the new one is assigned.
  Global() = std::make_unique<TIniSet>(programFile);
}

void FreeIniSet() {
  Global().reset();
}

TTranslateHook IniSetTranslateHook() {
  // IniSetExists is checked on each call, so the hook can be installed before CreateIniSet and
  // still answers after FreeIniSet.
  return [](const std::string& key) { return IniSetExists() ? IniSet().Msg(key) : key; };
}

}  // namespace hue
