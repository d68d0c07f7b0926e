#include "ui/PlatformQt.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>

#include "pages/Folders.h"
#include "pages/ScreenMode.h"
#include "ui/PainterPrinter.h"

namespace hue {
namespace {

void ShowWarning(const std::string& text) {
  QMessageBox::warning(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                       DisplayText(text), QMessageBox::Ok);
}

bool OpenWithDesktop(const std::string& target) {
  const QUrl url = DocumentUrl(QString::fromStdString(target));
  return url.isValid() && QDesktopServices::openUrl(url);
}

// A program file starts as a detached process without a shell (no argument ever comes from the
// name); any other file opens with its associated program.
bool StartProgram(const std::string& fileName) {
  const QFileInfo info(QString::fromStdString(fileName));
  if (info.isFile() && info.isExecutable())
    return QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath());
  return info.exists() && QDesktopServices::openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
}

TScreenMode CurrentScreenMode() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  // Physical pixels: on a high-density screen Qt's sizes are in device-independent units, and
  // the theme variant must be chosen for the pixels that are really there.
  const qreal ratio = screen->devicePixelRatio();
  return TScreenMode{qRound(screen->size().width() * ratio),
                     qRound(screen->size().height() * ratio), screen->depth(),
                     static_cast<std::int32_t>(screen->refreshRate() + 0.5)};
}

TScrollBarSizes CurrentScrollBarSizes() {
  const int extent = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  return TScrollBarSizes{extent, extent};
}

}  // namespace

QString DisplayText(const std::string& text) {
  return QString::fromStdString(text).replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

QUrl DocumentUrl(const QString& target) {
  static const QRegularExpression scheme(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):"));
  const auto m = scheme.match(target);
  if (!m.hasMatch()) return QUrl::fromLocalFile(QDir::current().absoluteFilePath(target));
  const QString name = m.captured(1).toLower();
  if (name == QLatin1String("http") || name == QLatin1String("https") ||
      name == QLatin1String("mailto"))
    return QUrl(target, QUrl::StrictMode);
  if (name == QLatin1String("file")) {
    const QUrl url(target, QUrl::StrictMode);
    const bool local = url.host().isEmpty() || url.host() == QLatin1String("localhost");
    return local ? url : QUrl();
  }
  return QUrl();
}

void InstallPlatformHooks() {
  SetShowErrorHook(ShowWarning);
  SetOpenDocumentHook(OpenWithDesktop);
  SetRunProgramHook(StartProgram);
  SetScreenModeHook(CurrentScreenMode);
  SetScrollBarSizesHook(CurrentScrollBarSizes);
  InstallQtPrintHook();
}

}  // namespace hue
