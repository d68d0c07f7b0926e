// The Qt side of the platform hooks of the core: message boxes, opening documents, starting
// programs, the screen mode, the scroll bar sizes and the printer.
#pragma once

#include <QString>
#include <QUrl>

namespace hue {

// Installs every hook. Call once after the QApplication exists; the hooks use it.
void InstallPlatformHooks();

// The address OpenDocument hands to the desktop for a target: a web or mail address
// ("http:", "https:", "mailto:") as it stands, anything else as a local file (relative names
// resolved from the current folder). Other schemes (and "file:" addresses of other hosts) give an
// invalid address, so a text from a theme or language file cannot reach other URL handlers.
QUrl DocumentUrl(const QString& target);

// A text with CR LF line breaks as Qt shows it (LF line breaks).
QString DisplayText(const std::string& text);

}  // namespace hue
