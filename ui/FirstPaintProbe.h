// Start-up timing from outside the program: when the environment variable HUE_FIRST_PAINT_PROBE
// is set, the program writes the line "first-paint" to its standard output as soon as a widget of
// the given class has painted for the first time. A benchmark starts the program, waits for that
// line and so measures "start until the first useful frame" without any timer inside the program.
#pragma once

namespace hue {

// Does nothing unless HUE_FIRST_PAINT_PROBE is set. Needs the application object.
void InstallFirstPaintProbe(const char* widgetClass);

}  // namespace hue
