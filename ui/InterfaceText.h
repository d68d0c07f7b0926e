// The texts of the programs' own widgets (menus, dialogs, buttons, hints) in the chosen language.
//
// Widget texts are written in English in the code and marked: `UiText("...")` where the text is
// shown, `QT_TR_NOOP("...")` where it is only listed (a command table) and translated later by
// the code that shows it. A language file translates them in its sections whose names begin with
// "Interface", one entry per text: the English text as the key, the translation as the value,
// "|" for a line break in either. A text the language file does not hold stays English.
//
// Qt's own dialogs and texts (the file dialog, the print dialog, the buttons of a message box,
// the names of keys in shortcuts) come from Qt's translations of the same language when they are
// installed.
#pragma once

#include <QString>
#include <QTranslator>
#include <memory>
#include <string>
#include <unordered_map>

#include "pages/IniText.h"

namespace hue {

// Looks a widget text up in the installed translations; `english` when none has it.
QString UiText(const char* english);
QString UiText(const QString& english);

// The translations of one language file's "Interface" sections.
class TInterfaceTranslator : public QTranslator {
 public:
  explicit TInterfaceTranslator(const TIniText& languageFile, QObject* parent = nullptr);

  bool isEmpty() const override { return texts_.empty(); }
  // Any context: a text means the same wherever it is shown. Empty when the text is not held.
  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override;

 private:
  std::unordered_map<std::string, QString> texts_;  // English text ("|" for line breaks) -> shown
};

// Qt's own translations of a language ("de"); null when they are not installed.
std::unique_ptr<QTranslator> LoadQtTranslation(const std::string& language);

// Installs the translations of the ini set's language (its language file, the common language
// file of the shared code's texts and Qt's own) into the application, in place of those
// installed before. Call after the ini set exists; English installs nothing. Widgets made
// before keep their texts.
void InstallInterfaceTranslation();

}  // namespace hue
