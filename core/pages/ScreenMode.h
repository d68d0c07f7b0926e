// The current display mode, read through a hook the program fills (with Qt's screen).
#pragma once

#include <cstdint>
#include <functional>

namespace hue {

// The display mode: size in pixels, colour depth and refresh rate in hertz.
struct TScreenMode {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int32_t BitsPerPixel = 0;
  std::int32_t Frequency = 0;
  friend bool operator==(const TScreenMode&, const TScreenMode&) = default;
};

using TScreenModeHook = std::function<TScreenMode()>;

// Installs the query of the display mode; an empty function removes it. Returns the previous.
TScreenModeHook SetScreenModeHook(TScreenModeHook hook);

// The current display mode; all zero when no hook is installed. Only read, never changed.
TScreenMode GetScreenMode();

}  // namespace hue
