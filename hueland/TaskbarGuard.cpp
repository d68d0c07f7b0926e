/*
 * Keeps the guarded window full screen while the application is active and the hide option is on,
 * and takes it out of full screen when another program gets the focus. The destructor restores;
 * taskbarHidden_ makes each of ConcealTaskbar and RestoreTaskbar act once per change.
 */
#include "TaskbarGuard.h"

#include <QGuiApplication>

#include "ThemeWindow.h"
#include "pages/SettingsStore.h"
#include "pages/ThemeConfig.h"
#include "ui/EntryGuard.h"

namespace hue {

TTaskbarGuard::TTaskbarGuard(TfrmBaseGfx& window, bool hideTaskbar)
    : window_(window), hideTaskbar_(hideTaskbar) {
  connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
          Guarded([this](Qt::ApplicationState state) { ApplicationStateChanged(state); }));
  ConcealTaskbar();
}

TTaskbarGuard::~TTaskbarGuard() {
  RestoreTaskbar();
}

void TTaskbarGuard::ConcealTaskbar() {
  if (!hideTaskbar_ || taskbarHidden_) return;
  window_.setWindowState(window_.windowState() | Qt::WindowFullScreen);
  taskbarHidden_ = true;
}

void TTaskbarGuard::RestoreTaskbar() {
  if (!taskbarHidden_) return;
  taskbarHidden_ = false;
  window_.setWindowState(window_.windowState() & ~Qt::WindowFullScreen);
  // SetClientSize resizes only when the window is not full screen or maximized, so calling it
  // after leaving full screen brings the window back to the theme's size.
  const TClientSize c = window_.ClientSize();
  window_.SetClientSize(c.Width, c.Height);
}

void TTaskbarGuard::ApplicationStateChanged(Qt::ApplicationState state) {
  // Other states, such as hidden or suspended, leave the window as it is.
  if (state == Qt::ApplicationActive)
    ConcealTaskbar();
  else if (state == Qt::ApplicationInactive)
    RestoreTaskbar();
}

bool TTaskbarGuard::ReadHideTaskbarOption() {
  // Without a settings store the option counts as on.
  return !IniSetExists() || WBIni().HideTaskbar();
}

}  // namespace hue
