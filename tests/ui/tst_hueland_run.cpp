// The real Hueland program, started as a process from a program folder made by the test, on a
// virtual X screen of its own (Xvfb): without a theme it shows its message and, once the box is
// answered, ends quietly with exit code 0.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "GfxTestTheme.h"

namespace {

constexpr int kTimeoutMs = 20000;

// A virtual X screen for the duration of a test.
class TXvfb {
 public:
  ~TXvfb() {
    if (proc_.state() != QProcess::NotRunning) {
      proc_.terminate();
      proc_.waitForFinished(5000);
    }
  }
  // Starts Xvfb on a free display; returns the display name (":N"), or empty on failure.
  QString Start() {
    proc_.setProgram(QStringLiteral("Xvfb"));
    proc_.setArguments({"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    proc_.start();
    if (!proc_.waitForStarted(kTimeoutMs)) return {};
    QByteArray out;
    QElapsedTimer t;
    t.start();
    while (!out.contains('\n') && t.elapsed() < kTimeoutMs) {
      proc_.waitForReadyRead(500);
      out += proc_.readAllStandardOutput();
    }
    const QByteArray number = out.trimmed();
    return number.isEmpty() ? QString() : QStringLiteral(":") + QString::fromLatin1(number);
  }

 private:
  QProcess proc_;
};

// Runs xdotool on the display; returns its standard output.
QString XDoTool(const QString& display, const QStringList& args) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", display);
  p.setProcessEnvironment(env);
  p.start(QStringLiteral("xdotool"), args);
  p.waitForFinished(kTimeoutMs);
  return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

// The ids of the visible windows whose name matches, or empty.
QString FindWindow(const QString& display, const QString& name) {
  return XDoTool(display, {"search", "--onlyvisible", "--name", name});
}

// Starts Hueland on the given X display with a home and config folder of the test's own.
void StartHueland(QProcess& hueland, const QString& exe, const QString& display,
                  const QString& home) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", display);
  env.insert("QT_QPA_PLATFORM", "xcb");
  env.insert("HOME", home);
  env.insert("XDG_CONFIG_HOME", QDir(home).filePath("config"));
  env.insert("XDG_DATA_HOME", QDir(home).filePath("data"));
  hueland.setProcessEnvironment(env);
  hueland.start(exe, {});
}

// The ids of the program's windows once one shows, or empty when none shows while it runs.
QString WaitForWindow(QProcess& hueland, const QString& display) {
  QString found;
  QElapsedTimer t;
  t.start();
  while (found.isEmpty() && t.elapsed() < kTimeoutMs && hueland.state() == QProcess::Running) {
    QTest::qWait(200);
    found = FindWindow(display, "Hueland");
  }
  return found;
}

}  // namespace

class TstHuelandRun : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void noThemeEndsQuietly();
  void quitEndsTheProgram();

 private:
  QString program_ = QStringLiteral(HUE_PROGRAM_DIR "/Hueland");
};

void TstHuelandRun::initTestCase() {
  if (QStandardPaths::findExecutable("Xvfb").isEmpty() ||
      QStandardPaths::findExecutable("xdotool").isEmpty())
    QSKIP("Xvfb and xdotool are needed for the end-to-end runs");
  QVERIFY2(QFile::exists(program_), qPrintable(program_ + " is not built"));
}

void TstHuelandRun::noThemeEndsQuietly() {
  QTemporaryDir folder;  // a program folder without any ini file: no theme
  QVERIFY(folder.isValid());
  const QString exe = folder.filePath("Hueland");
  QVERIFY(QFile::copy(program_, exe));
  TXvfb xvfb;
  const QString display = xvfb.Start();
  QVERIFY2(!display.isEmpty(), "Xvfb did not start");

  QProcess hueland;
  StartHueland(hueland, exe, display, folder.path());
  QVERIFY(hueland.waitForStarted(kTimeoutMs));

  // The warning box appears (titled with the program's name); answer it with Enter.
  const QString box = WaitForWindow(hueland, display);
  QVERIFY2(!box.isEmpty(), "the no-theme message was not shown");
  const QString id = box.split('\n').first();
  XDoTool(display, {"windowfocus", "--sync", id});
  XDoTool(display, {"key", "--window", id, "Return"});
  if (!hueland.waitForFinished(5000)) {
    XDoTool(display, {"key", "Return"});
    QVERIFY2(hueland.waitForFinished(kTimeoutMs), "Hueland did not end after the box");
  }
  QCOMPARE(hueland.exitStatus(), QProcess::NormalExit);
  QCOMPARE(hueland.exitCode(), 0);
}

void TstHuelandRun::quitEndsTheProgram() {
  hue::test::TTestTheme theme;
  theme.Text("Hueland.ini", {"[System]", "Theme=theme"});
  theme.Text("theme/theme.ini", {"[frmWBSplashQuit]", "x=10", "y=10", "Key=q"});
  theme.SolidJpeg("theme/frmWBSplashBg.jpg", 200, 100, Qt::white);
  for (int i = 0; i < 3; ++i)
    theme.SolidBmp(QString("theme/frmWBSplashQuit%1.bmp").arg(i), 20, 10, 0xFF);
  const QString exe = theme.Path("Hueland");
  QVERIFY(QFile::copy(program_, exe));
  TXvfb xvfb;
  const QString display = xvfb.Start();
  QVERIFY2(!display.isEmpty(), "Xvfb did not start");

  QProcess hueland;
  StartHueland(hueland, exe, display, theme.Path(""));
  QVERIFY(hueland.waitForStarted(kTimeoutMs));
  const QString screen = WaitForWindow(hueland, display);
  QVERIFY2(!screen.isEmpty(), "the start screen was not shown");
  const QString id = screen.split('\n').first();
  XDoTool(display, {"windowfocus", "--sync", id});
  XDoTool(display, {"key", "--window", id, "q"});  // "Quit" by its hot key
  if (!hueland.waitForFinished(5000)) {
    XDoTool(display, {"key", "q"});
    QVERIFY2(hueland.waitForFinished(kTimeoutMs), "Hueland did not end on Quit");
  }
  QCOMPARE(hueland.exitStatus(), QProcess::NormalExit);
  QCOMPARE(hueland.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TstHuelandRun)
#include "tst_hueland_run.moc"
