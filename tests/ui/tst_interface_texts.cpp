// Widget texts in the chosen language: the translator reads a language file's "Interface"
// sections, and every text the programs' code marks for translation is translated in every
// language, with the same placeholders and one access key where English has one, while no
// language file holds a text the code no longer uses. The same holds for the texts of the shared
// code (UserText, mostly the errors it throws) and the common language files, and an error thrown
// by that code is reported in the chosen language.
#include <QRegularExpression>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "SafeTestMain.h"
#include "imaging/ErrorReport.h"
#include "imaging/JpegCodec.h"
#include "pages/IniFile.h"
#include "ui/EntryGuard.h"
#include "ui/InterfaceText.h"
#include "ui/SafeApplication.h"

using namespace hue;
namespace fs = std::filesystem;

namespace {

const fs::path kSource(HUE_SOURCE_DIR);

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Widget texts: UiText("..."), QT_TR_NOOP("...") and tr("...").
const QRegularExpression kWidgetText(
    QStringLiteral("(?:\\bUiText|\\bQT_TR_NOOP|\\btr)\\(\\s*(\"(?:[^\"\\\\]|\\\\.)*\")\\s*\\)"));
// Texts of the shared code: UserText("..."), also as adjacent literals over several lines.
const QRegularExpression kUserText(
    QStringLiteral("\\bUserText\\(\\s*((?:\"(?:[^\"\\\\]|\\\\.)*\"\\s*)+)\\)"));

// The text of one or more adjacent C++ string literals.
QString LiteralText(const QString& literals) {
  static const QRegularExpression kLiteral(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
  QString text;
  for (const auto& m : kLiteral.globalMatch(literals))
    text += m.captured(1);
  return text.replace(QStringLiteral("\\n"), QStringLiteral("\n"))
      .replace(QStringLiteral("\\\""), QStringLiteral("\""))
      .replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
}

// The texts `marker` finds in the sources of `folders`, each with a file it is in.
std::map<QString, QString> MarkedTexts(const std::vector<const char*>& folders,
                                       const QRegularExpression& marker = kWidgetText) {
  std::map<QString, QString> texts;
  for (const char* folder : folders)
    for (const auto& entry : fs::directory_iterator(kSource / folder)) {
      if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
      const QString code = QString::fromStdString(ReadAll(entry.path()));
      for (const auto& m : marker.globalMatch(code))
        texts.emplace(LiteralText(m.captured(1)),
                      QString::fromStdString(entry.path().filename().string()));
    }
  return texts;
}

// "%1", "%2", ... in a text, each once (Qt's arguments may change places in a translation).
std::set<QString> Arguments(const QString& text) {
  static const QRegularExpression kArg(QStringLiteral("%[0-9]+"));
  std::set<QString> found;
  for (const auto& m : kArg.globalMatch(text))
    found.insert(m.captured());
  return found;
}

// A menu text as a guide names it: without its access key and its trailing dots.
QString Plain(QString text) {
  text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  text.remove(QRegularExpression(QStringLiteral("\\s*\\.\\.\\.$")));
  return text.trimmed();
}

// The number of access keys ("&x"; "&&" is a plain "&").
int AccessKeys(QString text) {
  return int(text.remove(QStringLiteral("&&")).count(QLatin1Char('&')));
}

struct TProgramTexts {
  const char* program;
  std::vector<const char*> folders;
  const QRegularExpression& marker = kWidgetText;
};

// "Common": the texts of the shared code, translated once for every program.
const std::vector<TProgramTexts> kPrograms = {
    {"Huekeeper", {"huekeeper", "controls"}},
    {"Thumbsmith", {"thumbsmith"}},
    {"Hueland", {"hueland"}},
    {"Common",
     {"core/imaging", "core/pages", "ui", "controls", "hueland", "huekeeper", "thumbsmith"},
     kUserText},
};

}  // namespace

class TstInterfaceTexts : public QObject {
  Q_OBJECT

 private slots:
  void translatorReadsTheInterfaceSections();
  void installedTranslatorServesUiText();
  void everyMarkedTextIsTranslated_data();
  void everyMarkedTextIsTranslated();
  void guideNamesMenuCommandsAsShown_data();
  void guideNamesMenuCommandsAsShown();
  void sharedErrorIsReportedInTheChosenLanguage_data();
  void sharedErrorIsReportedInTheChosenLanguage();
};

void TstInterfaceTexts::translatorReadsTheInterfaceSections() {
  const TIniText file(
      "[Message]\nOpen=Not a widget text\n"
      "[Interface]\n&Open ...=Ö&ffnen ...\nEmpty=\nTwo|lines=Zwei|Zeilen\n"
      "[Interface.Options]\n&General=&Allgemein\n");
  const TInterfaceTranslator t(file);
  QVERIFY(!t.isEmpty());
  const auto tr = [&t](const char* text) { return t.translate("any", text, nullptr, -1); };
  QCOMPARE(tr("&Open ..."), QStringLiteral("Ö&ffnen ..."));
  QCOMPARE(tr("&General"), QStringLiteral("&Allgemein"));  // any section named Interface...
  QCOMPARE(tr("Two\nlines"), QStringLiteral("Zwei\nZeilen"));
  QVERIFY(tr("Open").isNull());   // other sections are not widget texts
  QVERIFY(tr("Empty").isNull());  // an empty translation leaves the English text
  QVERIFY(tr("&open ...").isNull());
  QVERIFY(TInterfaceTranslator(TIniText("[Message]\na=b\n")).isEmpty());
}

void TstInterfaceTexts::installedTranslatorServesUiText() {
  TInterfaceTranslator t(TIniText("[Interface]\n&File=&Datei\n"));
  QCOMPARE(UiText("&File"), QStringLiteral("&File"));
  QVERIFY(QCoreApplication::installTranslator(&t));
  QCOMPARE(UiText("&File"), QStringLiteral("&Datei"));
  QCOMPARE(UiText(QStringLiteral("&File")), QStringLiteral("&Datei"));
  QCOMPARE(UiText("&Edit"), QStringLiteral("&Edit"));
  QCoreApplication::removeTranslator(&t);
}

void TstInterfaceTexts::everyMarkedTextIsTranslated_data() {
  QTest::addColumn<int>("program");
  QTest::addColumn<QString>("language");
  for (int p = 0; p < int(kPrograms.size()); ++p)
    for (const char* code : {"de", "fr", "es"})
      QTest::addRow("%s_%s", kPrograms[p].program, code) << p << QString::fromLatin1(code);
}

void TstInterfaceTexts::everyMarkedTextIsTranslated() {
  QFETCH(int, program);
  QFETCH(QString, language);
  const TProgramTexts& p = kPrograms[size_t(program)];
  const fs::path file =
      kSource / "data" / (std::string(p.program) + "_" + language.toStdString() + ".ini");
  const TIniText lang = TIniFile(file).ReadText();
  const TInterfaceTranslator t(lang);
  const auto marked = MarkedTexts(p.folders, p.marker);
  for (const auto& [english, where] : marked) {
    const QByteArray source = english.toUtf8();
    const QString shown = t.translate("any", source.constData(), nullptr, -1);
    const QString trace = english + QStringLiteral(" (") + where + QStringLiteral(")");
    // "|" would be read as a line break in the language file.
    QVERIFY2(!english.contains(QLatin1Char('|')), qPrintable(trace));
    QVERIFY2(!shown.isEmpty(), qPrintable(QStringLiteral("not translated: ") + trace));
    QVERIFY2(Arguments(shown) == Arguments(english),
             qPrintable(shown + QStringLiteral(": ") + trace));
    QVERIFY2(AccessKeys(shown) == AccessKeys(english),
             qPrintable(shown + QStringLiteral(": ") + trace));
  }
  for (const std::string& section : lang.Sections()) {
    if (section.rfind("Interface", 0) != 0) continue;
    for (const TIniEntry& e : lang.Entries(section)) {
      QString key = QString::fromStdString(e.Key).replace(QLatin1Char('|'), QLatin1Char('\n'));
      QVERIFY2(marked.count(key) == 1,
               qPrintable(QStringLiteral("no longer used: ") + QString::fromStdString(e.Key)));
    }
  }
}

void TstInterfaceTexts::guideNamesMenuCommandsAsShown_data() {
  QTest::addColumn<QString>("language");
  for (const char* code : {"en", "de", "fr", "es"})
    QTest::newRow(code) << QString::fromLatin1(code);
}

// Every "Menu > Command" of the parents' guide names texts the parent tools show in that
// language, so a guide cannot lag behind its menus.
void TstInterfaceTexts::guideNamesMenuCommandsAsShown() {
  QFETCH(QString, language);
  const fs::path data = kSource / "data";
  const TInterfaceTranslator t(
      TIniFile(data / ("Huekeeper_" + language.toStdString() + ".ini")).ReadText());
  std::set<QString> shown;
  for (const auto& [english, where] : MarkedTexts(kPrograms[0].folders)) {
    const QByteArray source = english.toUtf8();
    const QString translated = t.translate("any", source.constData(), nullptr, -1);
    shown.insert(Plain(language == "en" ? english : translated));
  }
  const QString guide =
      QString::fromStdString(ReadAll(data / ("parent_" + language.toStdString() + ".html")));
  static const QRegularExpression kPath(QStringLiteral("<b>([^<>]+) &gt;\\s+([^<>]+)</b>"));
  int paths = 0;
  for (const auto& m : kPath.globalMatch(guide)) {
    ++paths;
    for (QString part : {m.captured(1), m.captured(2)}) {
      part = part.simplified();
      QVERIFY2(shown.count(part) == 1, qPrintable(QStringLiteral("not a menu text: ") + part));
    }
  }
  QVERIFY(paths >= 10);
}

void TstInterfaceTexts::sharedErrorIsReportedInTheChosenLanguage_data() {
  QTest::addColumn<QString>("language");
  QTest::addColumn<QString>("before");  // the report up to the library's reason
  QTest::newRow("de") << "de"
                      << "Das JPEG-Bild \"Mäuse %2.jpg\" kann nicht gelesen werden: ";
  QTest::newRow("fr") << "fr"
                      << "Impossible de lire l'image JPEG \"Mäuse %2.jpg\" : ";
  QTest::newRow("es") << "es"
                      << "No se puede leer la imagen JPEG \"Mäuse %2.jpg\": ";
  QTest::newRow("en") << "en"
                      << "Cannot read the JPEG picture \"Mäuse %2.jpg\": ";
}

// A real codec error thrown inside a guarded entry reaches the report translated by the common
// language file, with the file name (whose "%2" is not an argument) and the library's reason put
// in as they are, while its what() stays English.
void TstInterfaceTexts::sharedErrorIsReportedInTheChosenLanguage() {
  QFETCH(QString, language);
  QFETCH(QString, before);
  TInterfaceTranslator common(
      TIniFile(kSource / "data" / ("Common_" + language.toStdString() + ".ini")).ReadText());
  QCOMPARE(common.isEmpty(), language == "en");
  if (!common.isEmpty()) QVERIFY(QCoreApplication::installTranslator(&common));
  std::vector<std::string> reports;
  const auto previous = TSafeApplication::SetReportHook(
      [&reports](const std::string& text) { reports.push_back(text); });
  std::string english, reason;
  const bool ran = GuardEntry([&] {
    try {
      DecodeJpeg({0xFF, 0xD8, 0xFF, 0xE0, 0x00}, "Mäuse %2.jpg");  // a JPEG cut short
    } catch (const EHueError& e) {
      english = e.what();
      reason = e.Args().size() == 2 ? e.Args()[1] : "";
      throw;
    }
  });
  TSafeApplication::SetReportHook(previous);
  QCoreApplication::removeTranslator(&common);
  QVERIFY(!ran);
  QVERIFY(!reason.empty());
  QCOMPARE(QString::fromStdString(english),
           QStringLiteral("Cannot read the JPEG picture \"Mäuse %2.jpg\": ") +
               QString::fromStdString(reason));
  QCOMPARE(reports.size(), size_t(1));
  QCOMPARE(QString::fromStdString(reports[0]), before + QString::fromStdString(reason));
}

HUE_TEST_MAIN(TstInterfaceTexts)
#include "tst_interface_texts.moc"
