// Slots of the set-up dialogs run through SafeSlot, so no exception unwinds through Qt: the
// silent abort (its message already shown) ends the action quietly, any other error is shown the
// way the program shows errors, and the dialog stays usable.
#pragma once

#include <utility>

#include "ui/SafeApplication.h"

namespace hue {

template <class Fn>
bool RunSafely(Fn&& fn) noexcept {
  try {
    std::forward<Fn>(fn)();
    return true;
  } catch (...) {
    try {
      TSafeApplication::ReportCurrentException();
    } catch (...) {
      // The report itself failed: nothing more can be shown.
    }
    return false;
  }
}

// A slot for connect() that runs fn (which takes no arguments) safely.
template <class Fn>
auto SafeSlot(Fn fn) {
  return [fn = std::move(fn)]() mutable noexcept { RunSafely(fn); };
}

}  // namespace hue
