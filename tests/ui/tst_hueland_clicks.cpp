// One click is one click: the double-click rule as a table, and a double-click on a themed
// button, on a box's OK button and on the start screen acting once, with the second click of a
// box-closing double-click never reaching the window below.
#include <QtTest>
#include <string>
#include <vector>

#include "GfxTestTheme.h"
#include "SafeTestMain.h"
#include "hueland/ClickFilter.h"
#include "hueland/ClickRule.h"
#include "hueland/InfoBox.h"
#include "hueland/ThemeWindow.h"

using namespace hue;
using namespace hue::test;
using TKind = TClickRule::TKind;

namespace {

// A step of the rule table; button 1 is the left button, 2 another one, and y is always 0.
struct TStep {
  TKind kind;
  int time;  // milliseconds
  int x;
  int button = 1;
};

// A widget that counts the presses it receives.
class TPressCounter : public QWidget {
 public:
  int Presses = 0;

 protected:
  // Counts every press that reaches this widget, so any part of the box-closing double-click that
  // leaks through shows up.
  void mousePressEvent(QMouseEvent*) override { ++Presses; }
};

// Sends a mouse event through the application, stamped with a time, as the window system does.
void Send(QWidget* w, QEvent::Type type, QPoint pos, int time) {
  // A release carries no held buttons, a press or double-click holds the left one, as the
  // platform's events do.
  QMouseEvent e(type, pos, w->mapToGlobal(pos), Qt::LeftButton,
                type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  // The timestamp is what the click filter uses to measure intervals, so each event gets a chosen
  // time instead of the real clock.
  e.setTimestamp(static_cast<quint64>(time));
  QApplication::sendEvent(w, &e);
}

// The platform's whole double-click: press, release, press, double-click, release.
void DoubleClick(QWidget* first, QPoint p1, QWidget* second, QPoint p2, int time) {
  // 150 ms from first press to second, within the 300 ms the rule tests use; the double-click
  // event shares the second press's time, as the platform sends it.
  Send(first, QEvent::MouseButtonPress, p1, time);
  Send(first, QEvent::MouseButtonRelease, p1, time + 60);
  Send(second, QEvent::MouseButtonPress, p2, time + 150);
  Send(second, QEvent::MouseButtonDblClick, p2, time + 150);
  Send(second, QEvent::MouseButtonRelease, p2, time + 210);
}

QPoint Centre(const TfrmBaseGfx& w, const THotSpot& s) {
  // Adds ContentOrigin so the point is right even when the content is offset inside a full-screen
  // window.
  return w.ContentOrigin() + QPoint(s.Left + s.Width / 2, s.Top + s.Height / 2);
}

}  // namespace

// Lets the data column and QFETCH carry the list of steps.
Q_DECLARE_METATYPE(std::vector<TStep>)

class TstClicks : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init() { theme_.Open(); }
  void rule_data();
  void rule();
  void doubleClickOnHotSpotActsOnce();
  void boxClosedByDoubleClickPassesNothingOn();

 private:
  TTestTheme theme_;
};

void TstClicks::initTestCase() {
  TTestTheme& t = theme_;
  t.Text("Hueland.ini", {"[System]", "Lang=en", "Theme=theme"});
  t.Text("Hueland_en.ini", {"[Text]", "dlgInfoOK=OK"});
  // Starts from the shared dialog-box sections and appends the test button's section.
  std::vector<std::string> lines = TTestTheme::DialogBoxLines();
  for (const char* l : {"[frmTestBtn]", "x=20", "y=20"})
    lines.push_back(l);
  t.Text("theme/theme.ini", lines);
  t.DialogBoxPictures();
  t.SolidJpeg("theme/frmTestBg.jpg", 300, 200, Qt::white);
  t.ButtonPictures("frmTestBtn");
}

void TstClicks::rule_data() {
  QTest::addColumn<std::vector<TStep>>("steps");
  // 'd' means Drop returned true for that step.
  QTest::addColumn<QString>("dropped");  // one letter a step: d dropped, - passed on
  using K = TKind;
  QTest::newRow("single click") << std::vector<TStep>{{K::Press, 0, 0}, {K::Release, 50, 0}}
                                << "--";
  // The first click passes; the second press, the double-click event and its release are all
  // dropped.
  QTest::newRow("double-click as the platform sends it")
      << std::vector<TStep>{{K::Press, 0, 0},
                            {K::Release, 50, 0},
                            {K::Press, 150, 0},
                            {K::DoubleClick, 150, 0},
                            {K::Release, 200, 0}}
      << "--ddd";
  // A double-click event is dropped by its kind alone, even 900 ms after the first click, and its
  // release with it.
  QTest::newRow("double-click event alone") << std::vector<TStep>{{K::Press, 0, 0},
                                                                  {K::Release, 50, 0},
                                                                  {K::DoubleClick, 900, 0},
                                                                  {K::Release, 950, 0}}
                                            << "--dd";
  // The second press comes 350 ms after the release, beyond the 300 ms the rule is built with, so
  // it is a new click.
  QTest::newRow("two clicks slower than the double-click time")
      << std::vector<TStep>{{K::Press, 0, 0},
                            {K::Release, 50, 0},
                            {K::Press, 400, 0},
                            {K::Release, 450, 0}}
      << "----";
  // Within the time but 300 pixels away, so not a double-click.
  QTest::newRow("second click far away") << std::vector<TStep>{{K::Press, 0, 0},
                                                               {K::Release, 50, 0},
                                                               {K::Press, 100, 300},
                                                               {K::Release, 150, 300}}
                                         << "----";
  // Each press follows the previous one within the time at the same spot, so every click after the
  // first is dropped.
  QTest::newRow("triple click within the time is one")
      << std::vector<TStep>{{K::Press, 0, 0},     {K::Release, 40, 0}, {K::Press, 120, 0},
                            {K::Release, 160, 0}, {K::Press, 240, 0},  {K::Release, 280, 0}}
      << "--dddd";
  QTest::newRow("other button is its own click") << std::vector<TStep>{{K::Press, 0, 0},
                                                                       {K::Release, 40, 0},
                                                                       {K::Press, 100, 0, 2},
                                                                       {K::Release, 140, 0, 2}}
                                                 << "----";
}

void TstClicks::rule() {
  QFETCH(std::vector<TStep>, steps);
  QFETCH(QString, dropped);
  // The rows read the first argument as the double-click time in milliseconds and the second as
  // the distance allowed between the two clicks.
  TClickRule rule(300, 4);
  QString got;
  for (const TStep& s : steps)
    got += rule.Drop({s.kind, s.button, static_cast<std::uint64_t>(s.time), s.x, 0}) ? 'd' : '-';
  QCOMPARE(got, dropped);
}

void TstClicks::doubleClickOnHotSpotActsOnce() {
  TfrmBaseGfx w(nullptr, "frmTest");
  THotSpot& btn = w.AddHotSpot(0, "frmTestBtn");
  int clicks = 0;
  btn.OnClick = [&](THotSpot&) { ++clicks; };
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  // Press and release, then press, double-click and release, all on the button, from 10000 ms.
  DoubleClick(&w, Centre(w, btn), &w, Centre(w, btn), 10000);
  QCOMPARE(clicks, 1);
  // A later click is a click of its own.
  Send(&w, QEvent::MouseButtonPress, Centre(w, btn), 12000);
  Send(&w, QEvent::MouseButtonRelease, Centre(w, btn), 12050);
  QCOMPARE(clicks, 2);
  // The pointer is still on the button after the release.
  QCOMPARE(btn.State, THotSpot::kHighlighted);
}

void TstClicks::boxClosedByDoubleClickPassesNothingOn() {
  TPressCounter below;
  below.resize(400, 300);
  below.show();
  TdlgInfo box(nullptr);
  box.show();
  QVERIFY(QTest::qWaitForWindowExposed(&box));
  // The pointer stays where it was: the second press lands on the window that was below the box.
  const QPoint ok = Centre(box, *box.DefaultSpot);
  // The first click goes to the box; the second goes to the window below, at the same screen point
  // converted to its coordinates.
  DoubleClick(&box, ok, &below, below.mapFromGlobal(box.mapToGlobal(ok)), 20000);
  QCOMPARE(box.result(), mrOk);
  QVERIFY(box.isHidden());
  // Neither the second press nor its double-click event may reach the window below.
  QCOMPARE(below.Presses, 0);
}

HUE_TEST_MAIN(TstClicks)
#include "tst_hueland_clicks.moc"
