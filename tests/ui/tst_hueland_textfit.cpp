// The shipped theme's texts fit their areas in every language on every screen variant: each text
// the language files give a theme element (section "Text") and each sample page's title and
// author, drawn the way the coloring program draws them (word-wrapped in the element's font),
// stay inside the element's rectangle, so no label is cut and no line runs out of its box.
#include <QFontMetrics>
#include <QtTest>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "SafeTestMain.h"
#include "hueland/WindowTheme.h"
#include "pages/IniFile.h"
#include "pages/ThemeConfig.h"
#include "ui/PlatformQt.h"

using namespace hue;
namespace fs = std::filesystem;

namespace {

const fs::path kProgramDir = HUE_PROGRAM_DIR;

// The size of the window an element belongs to, for rectangles counted from its right or bottom.
TClientSize ClientOf(const TIniText& theme, const std::string& element) {
  for (const char* form :
       {"frmWBSplash", "frmPaint", "dlgInfo", "dlgClose", "dlgPassword", "dlgHelp"}) {
    if (element.rfind(form, 0) != 0) continue;
    const TRect r = ReadThemeRect(theme, {}, form);
    if (r.Width() > 0) return {r.Width(), r.Height()};
  }
  const TRect screen = ReadThemeRect(theme, {}, "Screen");
  return {screen.Width(), screen.Height()};
}

}  // namespace

class TstTextFit : public QObject {
  Q_OBJECT

 private slots:
  void everyTextFitsItsArea_data();
  void everyTextFitsItsArea();
};

void TstTextFit::everyTextFitsItsArea_data() {
  QTest::addColumn<QString>("variant");
  QTest::addColumn<QString>("language");
  const TIniFile settings(kProgramDir / "settings.ini");
  const std::string themeTemplate = settings.ReadString("System", "Theme", "");
  QVERIFY(!themeTemplate.empty());
  const std::vector<std::string> variants = settings.ReadSection("ThemeRes");
  QVERIFY(!variants.empty());
  int languages = 0;
  for (const auto& entry : fs::directory_iterator(kProgramDir)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("Hueland_", 0) != 0 || entry.path().extension() != ".ini") continue;
    ++languages;
    for (const std::string& res : variants) {
      std::string folder = themeTemplate;
      folder.replace(folder.find("<res>"), 5, res);
      QTest::addRow("%s %s", res.c_str(), name.c_str())
          << QString::fromStdString((kProgramDir / folder / "theme.ini").string())
          << QString::fromStdString(entry.path().string());
    }
  }
  QVERIFY(languages >= 4);
}

void TstTextFit::everyTextFitsItsArea() {
  QFETCH(QString, variant);
  QFETCH(QString, language);
  const TIniText theme = TIniFile(variant.toStdString()).ReadText();
  const TIniFile lang(language.toStdString());
  // The texts of the theme's elements, and the sample pages' titles and author, which the
  // coloring window shows in its title and author areas.
  std::vector<TIniEntry> texts;
  for (const TIniEntry& text : lang.ReadSectionValues("Text"))
    if (theme.HasSection(text.Key)) texts.push_back(text);
  for (const TIniEntry& text : lang.ReadSectionValues("SamplePages")) {
    if (text.Key == "Author")
      texts.push_back({"frmPaintAuthor", text.Value});
    else if (!text.Key.ends_with(".Description"))
      texts.push_back({"frmPaintTitle", text.Value});
  }
  int checked = 0;
  for (const TIniEntry& text : texts) {
    if (text.Value.empty()) continue;
    const TRect r = ReadThemeRect(theme, ClientOf(theme, text.Key), text.Key);
    TFontDesc desc;
    ReadThemeFont(theme, text.Key, "", desc);
    const QFontMetrics metrics(MakeGfxFont(desc).Font);
    // As many lines as the area has room for, at least one (a line's descent may reach below a
    // one-line area, as the theme's labels are drawn), and no word wider than the area.
    const QRect area(0, 0, r.Width(), r.Height());
    const QRect used = metrics.boundingRect(area, Qt::TextWordWrap | Qt::AlignTop | Qt::AlignLeft,
                                            DisplayText(text.Value));
    const int lines = (used.height() + metrics.lineSpacing() / 2) / metrics.lineSpacing();
    const int room = std::max(1, area.height() / metrics.lineSpacing());
    if (used.width() > area.width() || lines > room)
      QFAIL(
          qPrintable(QString("\"%1\" of %2 needs %3 pixels and %4 lines, its area is %5 x %6")
                         .arg(QString::fromStdString(text.Value), QString::fromStdString(text.Key))
                         .arg(used.width())
                         .arg(lines)
                         .arg(area.width())
                         .arg(area.height())));
    ++checked;
  }
  // The motto, the question, the box labels, the help box's title and the sample pages at least.
  QVERIFY2(checked >= 20, qPrintable(QString::number(checked)));
}

HUE_TEST_MAIN(TstTextFit)
#include "tst_hueland_textfit.moc"
