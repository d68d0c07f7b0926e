// Huekeeper, the parent tools: start-up and shutdown.
//
// Order: the application object, the folders and the theme and language configuration, then the
// main window, maximized, with the first command-line argument as the page to open once it
// shows. Errors before the event loop runs are shown and end the program with exit code 1.
#include <QScreen>
#include <QStringList>
#include <exception>

#include "huekeeper/DialogSeam.h"
#include "huekeeper/ParentWindow.h"
#include "imaging/ErrorReport.h"
#include "pages/Folders.h"
#include "pages/SettingsStore.h"
#include "pages/ThemeConfig.h"
#include "ui/AppIcon.h"
#include "ui/FirstPaintProbe.h"
#include "ui/InterfaceText.h"
#include "ui/PlatformQt.h"
#include "ui/SafeApplication.h"

int main(int argc, char** argv) {
  using namespace hue;
  TSafeApplication app(argc, argv);
  QGuiApplication::setApplicationName(QStringLiteral("Huekeeper"));
  InstallFirstPaintProbe("QTextBrowser");  // the parents' guide, shown at start
  try {
    InstallPlatformHooks();
    // Warnings go through the dialog seam like every other question of the parent tools.
    SetShowErrorHook([](const std::string& text) { Dialogs().Warn(DisplayText(text)); });
    InitFolders();
    CreateIniSet();
    InstallInterfaceTranslation();
    // The caption of every box from here on; before it, the program's name.
    QGuiApplication::setApplicationDisplayName(UiText("Coloring Book Parent"));
    SetDesktopIdentity(kHuekeeperId, kHuekeeperId);
    int result = 0;
    {
      TfrmParent window(QCoreApplication::arguments().mid(1));
      // Maximized; without a window manager to do that, the size of the screen's free area.
      if (const QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
      window.showMaximized();
      window.activateWindow();  // the keyboard goes to the parent tools at once
      result = QApplication::exec();
    }
    FreeWBIni();
    FreeIniSet();
    return result;
  } catch (const EAbort&) {
    return 0;
  } catch (...) {
    TSafeApplication::ReportCurrentException();
    return 1;
  }
}
