/*
 * Translates widget texts: UiText asks QCoreApplication::translate in one fixed context, and each
 * TInterfaceTranslator answers from a map of English texts read from a language file, ignoring the
 * context. InstallInterfaceTranslation replaces the whole set of installed translators each time
 * it runs.
 */
#include "ui/InterfaceText.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <memory>
#include <vector>

#include "pages/IniFile.h"
#include "pages/ThemeConfig.h"

namespace hue {
namespace {

constexpr const char* kContext = "Interface";

QString BarsToLineBreaks(const std::string& text) {
  return QString::fromStdString(text).replace(QLatin1Char('|'), QLatin1Char('\n'));
}

std::string LineBreaksToBars(const char* text) {
  std::string key(text);
  for (char& c : key)
    if (c == '\n') c = '|';
  return key;
}

}  // namespace

QString UiText(const char* english) {
  return QCoreApplication::translate(kContext, english);
}

QString UiText(const QString& english) {
  return UiText(english.toUtf8().constData());
}

TInterfaceTranslator::TInterfaceTranslator(const TIniText& languageFile, QObject* parent)
    : QTranslator(parent) {
  for (const std::string& section : languageFile.Sections()) {
    // Only sections whose names begin with "Interface" count.
    if (section.rfind(kContext, 0) != 0) continue;
    // Empty values are skipped so those texts stay English; a key repeated later overwrites the
    // earlier one.
    for (const TIniEntry& e : languageFile.Entries(section))
      if (!e.Value.empty()) texts_[e.Key] = BarsToLineBreaks(e.Value);
  }
}

QString TInterfaceTranslator::translate(const char* /*context*/, const char* sourceText,
                                        const char* /*disambiguation*/, int /*n*/) const {
  if (sourceText == nullptr) return {};
  // Keys hold bars, so "Open\nfile" is looked up as "Open|file".
  const auto it = texts_.find(LineBreaksToBars(sourceText));
  // An empty answer lets Qt ask the next translator and finally return the English text.
  return it == texts_.end() ? QString() : it->second;
}

std::unique_ptr<QTranslator> LoadQtTranslation(const std::string& language) {
  auto qt = std::make_unique<QTranslator>();
  if (!qt->load(QLocale(QString::fromStdString(language)), QStringLiteral("qtbase"),
                QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    return nullptr;
  return qt;
}

void InstallInterfaceTranslation() {
  // The translators installed before, removed when the language changes.
  static std::vector<std::unique_ptr<QTranslator>> installed;
  // These are removed before the vector destroys them, so the application keeps no pointer to a
  // deleted translator.
  for (const auto& t : installed)
    QCoreApplication::removeTranslator(t.get());
  installed.clear();
  // After the removal, English installs nothing and the source texts show.
  if (!IniSetExists() || IniSet().Lang.empty() || IniSet().Lang == "en") return;
  installed.push_back(std::make_unique<TInterfaceTranslator>(IniSet().LangIni.ReadText()));
  // The texts of the shared code (its error messages), the same in every program.
  installed.push_back(std::make_unique<TInterfaceTranslator>(
      TIniFile(IniSet().CommonLangFileName(IniSet().Lang)).ReadText()));
  // Qt's translations are optional: without them its dialogs stay English.
  if (auto qt = LoadQtTranslation(IniSet().Lang)) installed.push_back(std::move(qt));
  // Qt searches the newest translator first: Qt's own, then the common file, then the program's
  // language file.
  for (const auto& t : installed)
    QCoreApplication::installTranslator(t.get());
}

}  // namespace hue
