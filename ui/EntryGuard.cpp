#include "ui/EntryGuard.h"

#include "ui/SafeApplication.h"

namespace hue {

void ReportEntryException() noexcept {
  try {
    TSafeApplication::ReportCurrentException();
  } catch (...) {
    // The report itself failed (no memory, a box that threw): nothing more can be shown.
  }
}

}  // namespace hue
