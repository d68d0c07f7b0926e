// Theme and language configuration: the four ini files of a program, the choice of the theme
// folder for the screen, message texts by key, and the value syntaxes of theme files.
//
// The shipped files (themes, language files) are found in the shipped data folder and the ini
// files the programs write in the configuration folder of the layout in force (DataPlaces.h); in
// a build folder both are the program folder (the folder of the program file). Stored paths may
// use "\" or "/" as separator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "imaging/Basics.h"
#include "imaging/ErrorReport.h"
#include "pages/Folders.h"
#include "pages/IniFile.h"
#include "pages/ScreenMode.h"

namespace hue {

// The configuration of a running program. Opening never fails: a missing file reads as empty.
class TIniSet {
 public:
  // Opens the files of the given program file (by default the running program): AppIni, then
  // SettingsIni from its "System" "App", then the theme (LoadTheme), then the language file from
  // "System" "Lang", or, when that names none, from the user's locale among the language files
  // there are (English when none fits). Sets ProgramFolder to the program file's folder and the
  // data layout (SetDataPlaces) from it; an installed program's user gets the shipped sample
  // pages and palettes on the first start (SeedUserData).
  explicit TIniSet(const std::string& programFile = ProgramFileName());

  // The program's own ini file: the program file's name with its extension replaced by ".ini",
  // in the configuration folder.
  TIniFile AppIni;
  // The shared settings file: configuration folder + "System" "App" of AppIni; AppIni's file
  // when empty.
  TIniFile SettingsIni;
  // ThemeFolder + "theme.ini"; SettingsIni's file when no theme folder was found.
  TIniFile ThemeIni;
  // The program file's name with its extension replaced by "_" + Lang + ".ini", in the shipped
  // data folder; AppIni's file when Lang is empty.
  TIniFile LangIni;

  std::string Theme;        // theme folder template from SettingsIni; may hold "<res>"
  std::string ThemeFolder;  // full path of the chosen theme folder with a trailing "/"
  std::string Lang;         // language code from AppIni or the locale
  std::string ThemeDir;     // Theme with "<res>" resolved; empty when no theme was found
  std::string UseRes;       // resolution choice from SettingsIni, default "Automatic"

  // The program file these files belong to, and its folder with a trailing "/".
  const std::string& ProgramFile() const { return programFile_; }
  const std::string& AppFolder() const { return appFolder_; }
  // The folder of the shipped data (themes, language files) with a trailing "/".
  const std::string& ShippedFolder() const { return shippedFolder_; }
  // The language file of a language code.
  std::string LangFileName(const std::string& code) const;
  // The language file shared by every program (the texts of the shared code) of a language code.
  std::string CommonLangFileName(const std::string& code) const;

  // Reads Theme and UseRes from SettingsIni again and runs ResolveTheme.
  void LoadTheme();
  // Computes ThemeDir and ThemeFolder from Theme and UseRes and opens ThemeIni.
  void ResolveTheme();
  // The template with every "<res>" replaced by the resolution name of section "ThemeRes" of
  // SettingsIni that ChooseThemeRes picks for the screen, among the names whose folder holds
  // "theme.ini"; empty when there is no such name.
  std::string AutoThemeRes(std::string_view themeTemplate) const;
  // Opens the language file for Lang.
  void OpenLangIni();

  // "System" "ShowSplash" of SettingsIni, default true.
  bool ShowSplash() const;
  void SetShowSplash(bool value);
  // Set the field and write it to "System" of SettingsIni (call LoadTheme afterwards).
  void SetTheme(const std::string& themeTemplate);
  void SetUseRes(const std::string& useRes);

  // The lines of section "Themes" of SettingsIni: theme template = resolution names.
  std::vector<TIniEntry> ReadThemes() const;
  // Section "Themes" of LangIni for the template, with "|" turned into line breaks; empty when
  // absent.
  std::string ThemeDescription(std::string_view themeTemplate) const;
  // Section "Screen" of ThemeIni: "w", "h", "bpp", "freq", each default 0.
  TScreenMode ReadScreenMode() const;

  // The text of a message key from section "Message" of LangIni; "Message: " + key when it is
  // missing or empty; every "|" becomes CR LF.
  std::string Msg(std::string_view key) const;
  // Msg formatted with the arguments ("%s", "%d", "%%"; see FormatText), never with printf.
  std::string MsgFmt(std::string_view key, const TFmtArgs& args) const;
  // Full name of a theme file: the folder is the shipped data folder + "Path" of the section in
  // ThemeIni when that is set, else ThemeFolder.
  std::string ThemeFile(std::string_view section, std::string_view fileName) const;

 private:
  std::string programFile_;
  std::string appFolder_;
  std::string shippedFolder_;
};

// The size a resolution variant of a theme needs, in physical screen pixels; a missing number
// stands for the screen's own size (such a variant always fits that way).
struct TThemeRes {
  std::optional<std::uint32_t> Width;
  std::optional<std::uint32_t> Height;
};

// The variant for a screen of the given physical size. Among the variants that fit (width and
// height each at most the screen's, compared unsigned so a negative size never fits), the one
// that is at least as large on both sides as every earlier fitting one; a later one of the same
// size wins. When none fits, the smallest variant by area (the first of equal ones), which the
// window then shows with scrolling rather than shutting the child out. Nothing for no variants.
std::optional<std::size_t> ChooseThemeRes(const std::vector<TThemeRes>& variants,
                                          TScreenMode screen);

// The global configuration, created before the first window and freed after the last.
// IniSet() throws EHueError when it does not exist.
TIniSet& IniSet();
bool IniSetExists();
void CreateIniSet(const std::string& programFile = ProgramFileName());
void FreeIniSet();
// A translation hook that looks message keys up with IniSet().Msg (the key itself while there is
// no IniSet); the windows install it with SetTranslateHook.
TTranslateHook IniSetTranslateHook();

// The size of a window's client area, against which negative theme positions count.
struct TClientSize {
  int Width = 0;
  int Height = 0;
};

// A font as a theme describes it; the user interface turns it into its own font.
struct TFontDesc {
  std::string Name = "Sans Serif";
  int Height = -13;  // negative: character height, positive: cell height, in pixels
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  bool StrikeOut = false;
  TColor Color = 0;  // red in the low byte
  friend bool operator==(const TFontDesc&, const TFontDesc&) = default;
};

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// Keys "x" and "y" (default 0); a negative value counts from the client width or height.
TPoint ReadThemePoint(const TIniFile& ini, TClientSize client, std::string_view section);
TPoint ReadThemePoint(const TIniText& ini, TClientSize client, std::string_view section);
// The point, then "w" and "h" (default 0; a negative value again adds the client width or
// height): Left = x, Top = y, Right = x + w, Bottom = y + h (kept inside the int range).
TRect ReadThemeRect(const TIniFile& ini, TClientSize client, std::string_view section);
TRect ReadThemeRect(const TIniText& ini, TClientSize client, std::string_view section);
// Keys prefix + "FontName", "FontHeight", "FontBold", "FontColor", each defaulting to the font's
// current value. The style becomes exactly bold or exactly plain (other styles are dropped).
void ReadThemeFont(const TIniFile& ini, std::string_view section, std::string_view prefix,
                   TFontDesc& font);
void ReadThemeFont(const TIniText& ini, std::string_view section, std::string_view prefix,
                   TFontDesc& font);
// AlignFromText of key "align", default "L".
TAlignment ReadThemeAlign(const TIniFile& ini, std::string_view section);
TAlignment ReadThemeAlign(const TIniText& ini, std::string_view section);
// "C" (any letter case) gives centre, "R" right, anything else left.
TAlignment AlignFromText(std::string_view text);
// Every "|" replaced by CR LF.
std::string BarToLineBreaks(std::string_view text);

}  // namespace hue
