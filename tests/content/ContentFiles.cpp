/*
 * Reads the program folder the build filled, for the content tests. Hueland.ini names the shared
 * settings file, which lists the theme variants with their folders and minimum sizes. A theme
 * element's files lie either in the variant's folder or in a folder of its own.
 */
#include "ContentFiles.h"

#include "pages/StrUtil.h"

namespace hue::test {

namespace fs = std::filesystem;

fs::path ProgramDir() {
  return fs::path(HUE_PROGRAM_DIR);
}

TIniFile Settings() {
  const TIniFile app(ProgramDir() / "Hueland.ini");
  return TIniFile(ProgramDir() / app.ReadString("System", "App", "Hueland.ini"));
}

std::vector<TThemeVariant> ThemeVariants() {
  const TIniFile settings = Settings();
  const std::string templ = settings.ReadString("System", "Theme", "");
  std::vector<TThemeVariant> out;
  for (const TIniEntry& e : settings.ReadSectionValues("ThemeRes")) {
    TThemeVariant v;
    v.res = e.Key;
    const std::string dir = ReplaceTextIgnoreCase(templ, "<res>", e.Key);
    v.folder = ProgramDir() / dir;
    // Each ThemeRes value is "width,height", so "1280,720" gives minWidth 1280 and minHeight 720.
    // The key replaces the template's <res>, whatever its case.
    const auto comma = e.Value.find(',');
    v.minWidth = std::stoi(e.Value.substr(0, comma));
    v.minHeight = std::stoi(e.Value.substr(comma + 1));
    out.push_back(v);
  }
  return out;
}

fs::path ElementFolder(const TThemeVariant& v, const std::string& section) {
  const TIniFile theme(v.folder / "theme.ini");
  const std::string path = theme.ReadString(section, "Path", "");
  return path.empty() ? v.folder : ProgramDir() / path;
}

}  // namespace hue::test
