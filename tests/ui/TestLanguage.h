// A language for the widget texts of one test: the shipped language file of a program and Qt's
// own translations of that language installed while the object lives.
#pragma once

#include <QCoreApplication>
#include <QTranslator>
#include <memory>
#include <string>

#include "pages/IniFile.h"
#include "ui/InterfaceText.h"

namespace hue::test {

class TTestLanguage {
 public:
  // program: "Huekeeper" or "Thumbsmith"; language: "de", "fr" or "es".
  TTestLanguage(const std::string& program, const std::string& language)
      : own_(TIniFile(std::string(HUE_SOURCE_DIR) + "/data/" + program + "_" + language + ".ini")
                 .ReadText()),
        qt_(LoadQtTranslation(language)) {
    QCoreApplication::installTranslator(&own_);
    if (qt_) QCoreApplication::installTranslator(qt_.get());
  }
  ~TTestLanguage() {
    if (qt_) QCoreApplication::removeTranslator(qt_.get());
    QCoreApplication::removeTranslator(&own_);
  }
  TTestLanguage(const TTestLanguage&) = delete;
  TTestLanguage& operator=(const TTestLanguage&) = delete;

  // False when Qt's translations of the language are not installed.
  bool HasQtTexts() const { return qt_ != nullptr; }

 private:
  TInterfaceTranslator own_;
  std::unique_ptr<QTranslator> qt_;
};

}  // namespace hue::test
