// The application object of every program: no exception ever unwinds through Qt.
//
// Our entry points catch their own exceptions (GuardEntry, ui/EntryGuard.h). notify() wraps the
// delivery of each event (mouse, key, paint, timers, queued calls and the slots they run, nested
// modal loops included) as the last resort: the silent abort EAbort, raised after its message was
// shown, ends the command quietly; any other exception is shown in a warning box with its
// message in the chosen language, and the event loop goes on. Each catch there is counted
// (LastResortReports).
#pragma once

#include <QApplication>
#include <exception>
#include <functional>
#include <string>

namespace hue {

class TSafeApplication : public QApplication {
 public:
  // Installs the translation of our error texts (SetUserTextHook) for the application's life.
  TSafeApplication(int& argc, char** argv);
  ~TSafeApplication() override;

  bool notify(QObject* receiver, QEvent* event) override;

  // Shows the message of an exception that is not a silent abort: through the program's error
  // hook (SetShowErrorHook) when one is installed, else in a warning box titled with the
  // application's name. Tests replace it to record what would be shown.
  using TReportHook = std::function<void(const std::string& text)>;
  static TReportHook SetReportHook(TReportHook hook);
  // The report for the exception being handled (call inside a catch block): nothing for EAbort,
  // the report hook with the message for anything else.
  static void ReportCurrentException();

  // How many exceptions notify() had to catch itself: each one is an entry point that does not
  // go through GuardEntry. Tests fail when it is not 0.
  static int LastResortReports();
};

// The text of an error in the chosen language (ShownText): what every report of an exception
// shows.
QString ErrorText(const std::exception& e);

// A warning box with one OK button, titled with the application's display name, centred over
// the active window.
void ShowWarningBox(const std::string& text);

}  // namespace hue
