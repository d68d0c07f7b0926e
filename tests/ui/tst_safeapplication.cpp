// Exceptions never unwind through Qt: the application object swallows the silent abort and shows
// every other exception's message, and the event loop goes on.
#include <QtTest>
#include <stdexcept>
#include <string>
#include <vector>

#include "imaging/ErrorReport.h"
#include "ui/SafeApplication.h"

using namespace hue;

namespace {

enum TThrowKind { tkNone, tkAbort, tkHueError, tkStdError, tkInt };

void ThrowKind(TThrowKind kind) {
  switch (kind) {
    case tkNone:
      return;
    case tkAbort:
      throw EAbort{};
    case tkHueError:
      throw EHueError("Cannot read \"page.wbx\"");
    case tkStdError:
      throw std::runtime_error("out of range");
    case tkInt:
      throw 42;
  }
}

// A widget whose mouse press throws.
class TThrowingWidget : public QWidget {
 public:
  TThrowKind kind = tkNone;

 protected:
  void mousePressEvent(QMouseEvent*) override { ThrowKind(kind); }
};

}  // namespace

Q_DECLARE_METATYPE(TThrowKind)

class TstSafeApplication : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void exceptionsFromEvents_data();
  void exceptionsFromEvents();
  void queuedCallsAndNestedLoops();

 private:
  std::vector<std::string> reports_;
};

void TstSafeApplication::init() {
  reports_.clear();
  TSafeApplication::SetReportHook([this](const std::string& t) { reports_.push_back(t); });
}

void TstSafeApplication::cleanup() {
  TSafeApplication::SetReportHook({});
}

void TstSafeApplication::exceptionsFromEvents_data() {
  QTest::addColumn<TThrowKind>("kind");
  QTest::addColumn<QString>("report");  // empty: nothing shown
  QTest::newRow("nothing thrown") << tkNone << "";
  QTest::newRow("silent abort") << tkAbort << "";
  QTest::newRow("error with a text") << tkHueError << "Cannot read \"page.wbx\"";
  QTest::newRow("standard exception") << tkStdError << "out of range";
  QTest::newRow("anything else") << tkInt << "Unknown error";
}

void TstSafeApplication::exceptionsFromEvents() {
  QFETCH(TThrowKind, kind);
  QFETCH(QString, report);
  TThrowingWidget w;
  w.kind = kind;
  w.resize(50, 50);
  w.show();
  QTest::mouseClick(&w, Qt::LeftButton);
  QTest::mouseClick(&w, Qt::LeftButton);  // the loop goes on: a second event is delivered too
  std::vector<std::string> expected;
  if (!report.isEmpty()) expected.assign(2, report.toStdString());
  QCOMPARE(reports_, expected);
}

void TstSafeApplication::queuedCallsAndNestedLoops() {
  bool after = false;
  QEventLoop outer;
  QMetaObject::invokeMethod(
      qApp, [] { ThrowKind(tkHueError); }, Qt::QueuedConnection);
  QMetaObject::invokeMethod(
      qApp,
      [&] {
        // A nested loop (as a modal window runs) catches inside it and goes on.
        QEventLoop inner;
        QMetaObject::invokeMethod(
            qApp, [] { ThrowKind(tkStdError); }, Qt::QueuedConnection);
        QMetaObject::invokeMethod(
            qApp, [&] { inner.quit(); }, Qt::QueuedConnection);
        inner.exec();
        after = true;
        outer.quit();
      },
      Qt::QueuedConnection);
  outer.exec();
  QVERIFY(after);
  QCOMPARE(reports_, (std::vector<std::string>{"Cannot read \"page.wbx\"", "out of range"}));
}

int main(int argc, char** argv) {
  TSafeApplication app(argc, argv);
  TstSafeApplication test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_safeapplication.moc"
