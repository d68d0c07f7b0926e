// The coloring program's application-wide click filter: a double-click anywhere counts as one
// click (TClickRule), so a box closed by the first click never passes the second one on to the
// page below, and a double-clicked button acts once.
#pragma once

#include <QObject>
#include <tuple>

#include "ClickRule.h"

namespace hue {

class TSingleClickFilter : public QObject {
 public:
  // Uses the platform's double-click time and distance.
  explicit TSingleClickFilter(QObject* parent = nullptr);
  // Installs one filter on the application (once; later calls do nothing).
  static void Install();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TClickRule rule_;
  // The last mouse event decided on, so that the same event passed on to parent widgets or seen
  // by the window and then by its widget is decided once.
  std::tuple<int, int, std::uint64_t, int, int> lastSeen_{};
  bool lastDropped_ = false;
};

}  // namespace hue
