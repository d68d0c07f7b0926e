// The taskbar guard of the coloring window.
//
// A Linux desktop has no shell taskbar to hide; in its place, while the option "HideTaskbar" is
// on and the program is the active one, the guarded window covers the whole screen (the theme's
// area centred, black around it), so panels and docks are out of a child's reach. When another
// program takes the focus the window leaves full screen, and takes it again when the focus comes
// back. With the option off the window state is never touched.
#pragma once

#include <QObject>

namespace hue {

class TfrmBaseGfx;

class TTaskbarGuard : public QObject {
 public:
  // Watches the application's activation for `window` (not owned). Conceals at once when the
  // option is on. The window holds the guard as a member, so that the guard, which restores the
  // window when destroyed, goes before the window's own parts.
  TTaskbarGuard(TfrmBaseGfx& window, bool hideTaskbar);
  ~TTaskbarGuard() override;

  // Full screen, when the option is on and it is not full screen yet.
  void ConcealTaskbar();
  // Back to the theme's size, when ConcealTaskbar made it full screen.
  void RestoreTaskbar();
  bool TaskbarHidden() const { return taskbarHidden_; }

  // The option "HideTaskbar" of the settings store (default on).
  static bool ReadHideTaskbarOption();

  // The application became active (conceal) or lost the focus to another program (restore).
  void ApplicationStateChanged(Qt::ApplicationState state);

 private:
  TfrmBaseGfx& window_;
  bool hideTaskbar_;
  bool taskbarHidden_ = false;
};

}  // namespace hue
