// The Qt implementations of the core's platform hooks.
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include "SafeTestMain.h"
#include "pages/Folders.h"
#include "pages/ScreenMode.h"
#include "ui/PlatformQt.h"

class TestPlatformQt : public QObject {
  Q_OBJECT

 private slots:
  // The hooks are installed once, before any test function runs, so every call below goes through
  // the Qt implementations.
  void initTestCase() { hue::InstallPlatformHooks(); }

  void documentUrl_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("url");  // empty: refused
    // Each row pairs a target with the text DocumentUrl must give, and the target reaches
    // DocumentUrl unchanged.
    QTest::newRow("web") << "https://example.org/help?a=1"
                         << "https://example.org/help?a=1";
    QTest::newRow("plain web") << "HTTP://example.org"
                               << "http://example.org";
    QTest::newRow("mail") << "mailto:parents@example.org"
                          << "mailto:parents@example.org";
    QTest::newRow("local file url") << "file:///tmp/guide.rtf"
                                    << "file:///tmp/guide.rtf";
    // A file URL that names a host is refused, unlike the one above, whose host part is empty.
    QTest::newRow("remote file url") << "file://server/share/x"
                                     << "";
    QTest::newRow("script") << "javascript:alert(1)"
                            << "";
    QTest::newRow("other handler") << "smb://server/share"
                                   << "";
    // A bare file name is resolved against the current directory and returned as a local file URL.
    QTest::newRow("relative file")
        << "parent_en.rtf"
        << QUrl::fromLocalFile(QDir::current().absoluteFilePath("parent_en.rtf")).toString();
  }
  void documentUrl() {
    QFETCH(QString, target);
    QFETCH(QString, url);
    const QUrl got = hue::DocumentUrl(target);
    // An invalid result is compared as an empty string, so it matches the refused rows.
    QCOMPARE(got.isValid() ? got.toString() : QString(), url);
  }

  void screenAndScrollBars() {
    const hue::TScreenMode mode = hue::GetScreenMode();
    QVERIFY(mode.Width > 0);
    QVERIFY(mode.Height > 0);
    QVERIFY(hue::GetScrollBarSizes().VertWidth > 0);
    // A program path that does not exist must make RunProgram return false.
    QVERIFY(!hue::RunProgram("/no/such/program"));
  }

  void showErrorShowsAWarningThenAborts() {
    QString shown;
    // The zero-delay timer fires only once ShowError's modal box is running its own event loop, so
    // the lambda finds that box as the active modal widget, records its text and accepts it.
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      shown = box->text();
      box->accept();
    });
    QVERIFY_THROWS_EXCEPTION(hue::EAbort, hue::ShowError("first line\r\nsecond line"));
    // The CR LF pair in the message is shown as a single line break.
    QCOMPARE(shown, QStringLiteral("first line\nsecond line"));
  }
};

HUE_TEST_MAIN(TestPlatformQt)
#include "tst_platformqt.moc"
