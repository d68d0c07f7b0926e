// Errors in the coloring program reach the child as the theme's own box: a short friendly text
// from the language file and, for the grown-up who is called, the technical detail on its own
// line, shortened in the middle so the start and the file name of a long path stay readable.
#pragma once

#include <string>

namespace hue {

// The box's text for an error: "msgProblem" of the language file with the shortened detail.
std::string ErrorBoxText(const std::string& detail);

// Shows every error of ShowError (and so the last-resort report of the application) in the
// theme's information box. The hook installed before stays for the times the themed box cannot
// be drawn: no usable theme yet, or an error while the box itself is being shown.
void InstallThemedErrorBox();

}  // namespace hue
