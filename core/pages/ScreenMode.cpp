/*
 * Keeps one display-mode query in a function-local static; setting swaps it in, and reading calls
 * it or yields all zeros.
 */
#include "pages/ScreenMode.h"

#include <utility>

namespace hue {
namespace {

TScreenModeHook& Hook() {
  static TScreenModeHook hook;
  return hook;
}

}  // namespace

TScreenModeHook SetScreenModeHook(TScreenModeHook hook) {
  return std::exchange(Hook(), std::move(hook));
}

TScreenMode GetScreenMode() {
  return Hook() ? Hook()() : TScreenMode{};
}

}  // namespace hue
