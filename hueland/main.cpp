// Hueland, the coloring program: start-up and shutdown.
//
// Order: the application object (Qt needs it before any screen query, and the theme choice asks
// the screen's size), the folders and the theme and language configuration, then the start
// screen as the main window, which either shows its buttons or runs the coloring window at once.
// A silent abort escaping start-up (no theme, a missing cursor picture) ends the program quietly
// with exit code 0; any other error is shown and ends it with exit code 1.
#include <QByteArray>
#include <exception>

#include "ClickFilter.h"
#include "ErrorBox.h"
#include "PaintWindow.h"
#include "StartScreen.h"
#include "imaging/ErrorReport.h"
#include "pages/Folders.h"
#include "pages/ThemeConfig.h"
#include "ui/AppIcon.h"
#include "ui/FirstPaintProbe.h"
#include "ui/InterfaceText.h"
#include "ui/PlatformQt.h"
#include "ui/SafeApplication.h"

int main(int argc, char** argv) {
  using namespace hue;
  // The themes are drawn pixel for pixel and chosen by the screen's real size: the theme has a
  // variant for each common screen, high-density ones included, so Qt's own scaling (by the
  // screen's density or a scale factor set for all Qt programs) would only blow its pictures up.
  if (!qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"))
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  qunsetenv("QT_SCALE_FACTOR");
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  // The arrow keys move the pointer, which a Wayland desktop does not let a program do; through
  // the desktop's X11 server (XWayland) it may. A platform chosen by the user stays.
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") &&
      qEnvironmentVariableIsSet("WAYLAND_DISPLAY") && qEnvironmentVariableIsSet("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
  TSafeApplication app(argc, argv);
  TSingleClickFilter::Install();
  QGuiApplication::setApplicationName(QStringLiteral("Hueland"));
  QGuiApplication::setApplicationDisplayName(QString::fromUtf8(kAppTitle));
  InstallFirstPaintProbe("hue::TPainterWidget");
  try {
    InstallPlatformHooks();
    InitFolders();
    CreateIniSet();
    InstallInterfaceTranslation();  // Qt's print dialog
    InstallThemedErrorBox();
    SetDesktopIdentity(kHuelandId, kHuelandId);
    TfrmPaint::Install();
    TfrmWBSplash splash;
    // Closing the start screen ends the program (a closed dialog is only hidden).
    QObject::connect(&splash, &QDialog::finished, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    if (!splash.Start()) return 0;
    return QApplication::exec();
  } catch (const EAbort&) {
    return 0;
  } catch (...) {
    TSafeApplication::ReportCurrentException();
    return 1;
  }
}
