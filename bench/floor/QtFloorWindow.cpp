// The floor of any Qt program's start-up: a window showing one label. The start-up benchmark
// starts it beside the coloring program and reports both times.
#include <QApplication>
#include <QLabel>

#include "ui/FirstPaintProbe.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  hue::InstallFirstPaintProbe("QLabel");
  QLabel label(QStringLiteral("Hello"));
  label.resize(320, 200);
  label.show();
  return QApplication::exec();
}
