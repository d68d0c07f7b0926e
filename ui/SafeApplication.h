// The application object of every program: no exception ever unwinds through Qt.
//
// notify() wraps the delivery of each event (mouse, key, paint, timers, queued calls and the
// slots they run, nested modal loops included): the silent abort EAbort, raised after its message
// was shown, ends the command quietly; any other exception is shown in a warning box with its
// message, and the event loop goes on.
#pragma once

#include <QApplication>
#include <exception>
#include <functional>
#include <string>

namespace hue {

class TSafeApplication : public QApplication {
 public:
  TSafeApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;

  // Shows the message of an exception that is not a silent abort, in a warning box titled with
  // the application's name. Tests replace it to record what would be shown.
  using TReportHook = std::function<void(const std::string& text)>;
  static TReportHook SetReportHook(TReportHook hook);
  // The report for the exception being handled (call inside a catch block): nothing for EAbort,
  // the report hook with the message for anything else.
  static void ReportCurrentException();
};

// A warning box with one OK button, titled with the application's display name, centred over
// the active window.
void ShowWarningBox(const std::string& text);

}  // namespace hue
