/*
 * Builds the programs' icon from each shipped PNG size that exists, registering each file with its
 * size, and falls back to the desktop icon theme by id when none exists; SetDesktopIdentity
 * applies that icon together with the desktop file name.
 */
#include "ui/AppIcon.h"

#include <QFile>
#include <QGuiApplication>

#include "pages/DataPlaces.h"

namespace hue {

QIcon ApplicationIcon(const std::string& iconId) {
  QIcon icon;
  const QString folder = QString::fromStdString((ShippedDataFolder() / "icons").string());
  const QString id = QString::fromStdString(iconId);
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    const QString file = QStringLiteral("%1/%2-%3.png").arg(folder, id).arg(size);
    if (QFile::exists(file)) icon.addFile(file, QSize(size, size));
  }
  return icon.isNull() ? QIcon::fromTheme(id) : icon;
}

void SetDesktopIdentity(const std::string& desktopId, const std::string& iconId) {
  QGuiApplication::setDesktopFileName(QString::fromStdString(desktopId));
  QGuiApplication::setWindowIcon(ApplicationIcon(iconId));
}

}  // namespace hue
