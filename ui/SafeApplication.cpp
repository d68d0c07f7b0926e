#include "ui/SafeApplication.h"

#include <QMessageBox>
#include <utility>

#include "imaging/ErrorReport.h"
#include "ui/InterfaceText.h"

namespace hue {
namespace {

int lastResortReports = 0;

bool HasShowErrorHook() {
  TShowErrorHook hook = SetShowErrorHook({});
  const bool installed = static_cast<bool>(hook);
  SetShowErrorHook(std::move(hook));
  return installed;
}

TSafeApplication::TReportHook& ReportHook() {
  static TSafeApplication::TReportHook hook;
  return hook;
}

}  // namespace

void ShowWarningBox(const std::string& text) {
  QMessageBox box(QMessageBox::Warning, QGuiApplication::applicationDisplayName(),
                  QString::fromStdString(text), QMessageBox::Ok, QApplication::activeWindow());
  box.exec();
}

QString ErrorText(const std::exception& e) {
  return QString::fromStdString(ShownText(e));
}

TSafeApplication::TSafeApplication(int& argc, char** argv) : QApplication(argc, argv) {
  // Errors of the shared code are shown in the language of the widget texts.
  SetUserTextHook([](const std::string& english) { return UiText(english.c_str()).toStdString(); });
}

TSafeApplication::~TSafeApplication() {
  SetUserTextHook({});
}

TSafeApplication::TReportHook TSafeApplication::SetReportHook(TReportHook hook) {
  return std::exchange(ReportHook(), std::move(hook));
}

void TSafeApplication::ReportCurrentException() {
  std::string text;
  try {
    throw;
  } catch (const EAbort&) {
    return;
  } catch (const std::exception& e) {
    text = ShownText(e);
  } catch (...) {
    text = "Unknown error";
  }
  if (ReportHook()) {
    ReportHook()(text);
  } else if (HasShowErrorHook()) {
    // The program's own way of showing errors (its warning box).
    try {
      ShowError(text);
    } catch (const EAbort&) {
    }
  } else {
    ShowWarningBox(text);
  }
}

int TSafeApplication::LastResortReports() {
  return lastResortReports;
}

bool TSafeApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    ++lastResortReports;
    try {
      ReportCurrentException();
    } catch (...) {
      // The report itself failed (no memory, a box that threw): nothing more can be shown.
    }
    return false;
  }
}

}  // namespace hue
