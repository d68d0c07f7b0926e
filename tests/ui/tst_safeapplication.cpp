// Exceptions never unwind through Qt: the guard of our entry points and, as the last resort, the
// application object swallow the silent abort and show every other exception's message, and the
// event loop goes on.
#include <QtTest>
#include <stdexcept>
#include <string>
#include <vector>

#include "imaging/ErrorReport.h"
#include "ui/EntryGuard.h"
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
  void guardedEntryPoints_data();
  void guardedEntryPoints();
  void errorHookShowsWithoutReportHook();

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
  QCOMPARE(TSafeApplication::LastResortReports() > 0, kind != tkNone);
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

void TstSafeApplication::guardedEntryPoints_data() {
  exceptionsFromEvents_data();
}

void TstSafeApplication::guardedEntryPoints() {
  // A slot, a queued call and a direct body: each reports once, returns, and the last resort
  // sees nothing.
  QFETCH(TThrowKind, kind);
  QFETCH(QString, report);
  const int lastResort = TSafeApplication::LastResortReports();
  QCOMPARE(GuardEntry([&] { ThrowKind(kind); }), kind == tkNone);
  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &timer, Guarded([&] { ThrowKind(kind); }));
  timer.start(0);
  QMetaObject::invokeMethod(qApp, Guarded([&] { ThrowKind(kind); }), Qt::QueuedConnection);
  QTRY_VERIFY(!timer.isActive());
  QCoreApplication::processEvents();
  std::vector<std::string> expected;
  if (!report.isEmpty()) expected.assign(3, report.toStdString());
  QCOMPARE(reports_, expected);
  QCOMPARE(TSafeApplication::LastResortReports(), lastResort);
}

void TstSafeApplication::errorHookShowsWithoutReportHook() {
  // Without a report hook the program's own error hook shows the message.
  TSafeApplication::SetReportHook({});
  std::vector<std::string> shown;
  const auto old = SetShowErrorHook([&](const std::string& t) { shown.push_back(t); });
  GuardEntry([] { ThrowKind(tkHueError); });
  GuardEntry([] { ThrowKind(tkAbort); });
  SetShowErrorHook(old);
  QCOMPARE(shown, std::vector<std::string>{"Cannot read \"page.wbx\""});
}

int main(int argc, char** argv) {
  TSafeApplication app(argc, argv);
  TstSafeApplication test;
  return QTest::qExec(&test, argc, argv);
}

#include "tst_safeapplication.moc"
