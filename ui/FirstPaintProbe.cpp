#include "FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <string>

namespace hue {
namespace {

// Watches every paint event of the application until one reaches a widget of the class, then
// reports once and removes itself. A visible widget only: a hidden one paints nothing on screen.
class TFirstPaintProbe : public QObject {
 public:
  explicit TFirstPaintProbe(const char* widgetClass) : class_(widgetClass) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->inherits(class_.c_str())) {
      auto* widget = qobject_cast<QWidget*>(watched);
      if (widget && widget->isVisible()) {
        std::fputs("first-paint\n", stdout);
        std::fflush(stdout);
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
      }
    }
    return false;
  }

 private:
  std::string class_;
};

}  // namespace

void InstallFirstPaintProbe(const char* widgetClass) {
  if (!qEnvironmentVariableIsSet("HUE_FIRST_PAINT_PROBE")) return;
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  app->installEventFilter(new TFirstPaintProbe(widgetClass));
}

}  // namespace hue
