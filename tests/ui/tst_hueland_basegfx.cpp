// The skinned theme window on a small theme made by the test: building from the theme, hover,
// press and release through real mouse events, hot keys, tooltips above and below, Active hot
// spots, GIF transparency, text area links and the missing theme.
#include <QApplication>
#include <QtTest>
#include <string>
#include <vector>

#include "GfxTestTheme.h"
#include "SafeTestMain.h"
#include "hueland/CursorTable.h"
#include "hueland/HintWindow.h"
#include "hueland/TaskbarGuard.h"
#include "hueland/ThemeWindow.h"
#include "pages/Folders.h"

using namespace hue;
using namespace hue::test;

namespace {

// The pictures of the three states, and the background.
constexpr TColor kRed = 0x0000FF, kGreen = 0x00FF00, kBlue = 0xFF0000;
const QColor kBackground(40, 120, 200);

// JPEG compression shifts solid colours by a few steps, so background pixels are compared per
// channel with a tolerance of 6 rather than exactly; the button pictures are BMPs and are compared
// exactly elsewhere.
bool Near(QColor a, QColor b) {
  return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 &&
         std::abs(a.blue() - b.blue()) <= 6;
}

// Grabs what the widget paints into an image and reads one pixel in widget coordinates, so the
// check sees the rendered state picture and not the screen under it.
QColor PixelOf(QWidget& w, QPoint p) {
  return w.grab().toImage().pixelColor(p);
}

// Integer halves: a 20 x 10 element at (20, 20) gives (30, 25), well inside its picture.
QPoint Centre(const THotSpot& s) {
  return {s.Left + s.Width / 2, s.Top + s.Height / 2};
}

// One scripted mouse step; onSpot chooses the button's centre, otherwise the empty point (250,
// 150) is used.
enum TStep { Move, Press, Release };
struct TAction {
  TStep step;
  bool onSpot;
};

}  // namespace

// Lets QTest data columns and QFETCH carry the list of steps.
Q_DECLARE_METATYPE(std::vector<TAction>)

class TstBaseGfx : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void buildsFromTheme();
  void pointer_data();
  void pointer();
  void hotKeysInEitherCase();
  void tooltipAboveOrBelow();
  void hintLeavesWithThePointerOntoAControl();
  void hintCoversNoOtherElement();
  void restingPointerLightsTheButtonWhenTheWindowOpens();
  void activeSpot();
  void gifTransparentColourLeftOut();
  void textAreaLinks();
  void noTheme();
  void taskbarGuard_data();
  void taskbarGuard();

 private:
  // Writes the theme's files; it is filled once in initTestCase and reloaded before every test.
  TTestTheme theme_;
  // Targets the program asked to open, caught by the open-document hook instead of starting a
  // browser.
  std::vector<std::string> opened_;
  // Error texts caught by the error hook instead of being shown in a box.
  std::vector<std::string> errors_;
};

void TstBaseGfx::initTestCase() {
  TTestTheme& t = theme_;
  // Theme=theme points the program at the theme folder; noTheme removes this key and restores it.
  t.Text("Hueland.ini", {"[System]", "Lang=en", "Theme=theme"});
  // Hint and text keys match element names; the '|' in frmTestLink's text becomes a line break,
  // and frmTestRight has no hint so it shows none.
  t.Text("Hueland_en.ini",
         {"[Message]", "msgNoTheme=No theme here", "[Hint]", "frmTestBtn=Press me",
          "frmTestLow=Down here", "frmTestGhost=Never", "[URL]", "frmTestLink=http://example.org/",
          "[Text]", "frmTestLink=Visit|us", "frmTestPlain=Hello"});
  // HS_ and TA_ sections list the hot spots and text areas the window makes by itself; negative x
  // or y count from the right or bottom edge. Colours are written low byte first as red, so
  // $00FFFF is yellow.
  t.Text("theme/theme.ini", {"[HS_frmTest]",
                             "frmTestGeneric=",
                             "[TA_frmTest]",
                             "frmTestPlain=",
                             "[frmTestGeneric]",
                             "x=60",
                             "y=20",
                             "[frmTestBtn]",
                             "x=20",
                             "y=20",
                             "Key=q",
                             "[frmTestLow]",
                             "x=20",
                             "y=-40",
                             "[frmTestRight]",
                             "x=-100",
                             "y=20",
                             "[frmTestAbove]",
                             "x=20",
                             "y=145",
                             "[frmTestGhost]",
                             "x=100",
                             "y=100",
                             "[frmTestLink]",
                             "x=20",
                             "y=80",
                             "w=120",
                             "h=20",
                             "FontColor=$0000FF",
                             "HiFontColor=$00FF00",
                             "[frmTestActiveText]",
                             "x=150",
                             "y=80",
                             "w=100",
                             "h=20",
                             "Active=1",
                             "HiFontBold=1",
                             "[frmTestPlain]",
                             "x=20",
                             "y=110",
                             "w=100",
                             "h=20",
                             "[HintWindow]",
                             "Color=$00FFFF",
                             "FontHeight=-15",
                             "[frmGif]",
                             "HSFormat=gif",
                             "[frmGifStar]",
                             "x=10",
                             "y=10"});
  // The background picture sets the window's size, 300 x 200.
  t.SolidJpeg("theme/frmTestBg.jpg", 300, 200, kBackground);
  t.SolidJpeg("theme/frmGifBg.jpg", 100, 100, kBackground);
  // Picture 0 is the normal state, 1 highlighted and 2 pressed, each 20 x 10; Ghost, Link and the
  // text areas get no pictures, so Ghost ends up with no area.
  for (const char* name : {"Generic", "Btn", "Low", "Right", "Above"}) {
    const QString base = QString("theme/frmTest%1").arg(name);
    t.SolidBmp(base + "0.bmp", 20, 10, kRed);
    t.SolidBmp(base + "1.bmp", 20, 10, kGreen);
    t.SolidBmp(base + "2.bmp", 20, 10, kBlue);
  }
  // Only '#' is given a colour; the '.' corners are what the GIF test expects to be left out as
  // transparent.
  const TGrid star{"..#..", ".###.", "#####", ".###.", "..#.."};
  for (int i = 0; i < 3; ++i)
    t.Gif(QString("theme/frmGifStar%1.gif").arg(i), star, {{'#', kRed}});
  // Returning true reports the target as opened, so the link test can read the list instead of a
  // browser starting.
  SetOpenDocumentHook([this](const std::string& target) {
    opened_.push_back(target);
    return true;
  });
  // Keeps the error display from opening a box that would block the test.
  SetShowErrorHook([this](const std::string& text) { errors_.push_back(text); });
}

void TstBaseGfx::init() {
  // Reloads the settings and theme files, so a test that rewrote them (noTheme) takes effect and
  // later tests start fresh.
  theme_.Open();
  // The pointer rests away from the windows: a window that opens under it lights what is there.
  QCursor::setPos(0, 0);
  // Both lists are per test; the hooks set once keep filling them.
  opened_.clear();
  errors_.clear();
}

void TstBaseGfx::buildsFromTheme() {
  TfrmBaseGfx w(nullptr, "frmTest");
  // No size is given in theme.ini, so the size comes only from frmTestBg.jpg.
  QCOMPARE(w.size(), QSize(300, 200));  // the background's size
  QCOMPARE(w.HotSpots().Count(), 1);    // the generic element, created first
  QCOMPARE(w.HotSpots().Items(0).Name, std::string("frmTestGeneric"));
  QCOMPARE(w.TextAreas().Items(0).Name, std::string("frmTestPlain"));
  QCOMPARE(w.TextAreas().Items(0).Text, std::string("Hello"));
  // With x = -100 on a 300-wide window the left edge is 300 - 100 = 200.
  const THotSpot& right = w.AddHotSpot(0, "frmTestRight");
  QCOMPARE(right.Left, 200);  // x = -100 counts from the right edge
  const THotSpot& low = w.AddHotSpot(1, "frmTestLow");
  // y = -40 on a 200-high window gives 200 - 40 = 160, and the size is the picture's 20 x 10.
  QCOMPARE(low.Top, 160);
  QCOMPARE(QSize(low.Width, low.Height), QSize(20, 10));
  const THotSpot& ghost = w.AddHotSpot(2, "frmTestGhost");
  QCOMPARE(ghost.Width, 0);  // no pictures: no area
  // A zero-sized element is never found by a hit test, even at its own corner.
  QVERIFY(w.HotSpots().HotSpotAt(100, 100) == nullptr);
  const TTextArea& link = w.AddTextArea(1, "frmTestLink");
  // The '|' from the language file is turned into CR LF.
  QCOMPARE(link.Text, std::string("Visit\r\nus"));
  QCOMPARE(link.URL, std::string("http://example.org/"));
  // The rectangle is left, top, right, bottom: 20 + 120 = 140 and 80 + 20 = 100.
  QCOMPARE(link.Rect, (TRect{20, 80, 140, 100}));
  // $00FFFF is read with red in the low byte, giving red 255, green 255, blue 0.
  QCOMPARE(w.HintWindow().Color(), QColor(255, 255, 0));
  QVERIFY(Near(PixelOf(w, {5, 5}), kBackground));
}

void TstBaseGfx::pointer_data() {
  QTest::addColumn<std::vector<TAction>>("actions");
  QTest::addColumn<QColor>("shown");
  QTest::addColumn<int>("clicks");
  // The expected colours are the state pictures: red at rest, green hovered, blue pressed.
  QTest::newRow("at rest") << std::vector<TAction>{} << QColor(255, 0, 0) << 0;
  QTest::newRow("hovered") << std::vector<TAction>{{Move, true}} << QColor(0, 255, 0) << 0;
  QTest::newRow("pressed") << std::vector<TAction>{{Move, true}, {Press, true}} << QColor(0, 0, 255)
                           << 0;
  QTest::newRow("released over it")
      << std::vector<TAction>{{Move, true}, {Press, true}, {Release, true}} << QColor(0, 255, 0)
      << 1;
  // Pressing, then leaving before the release, must neither click nor leave the button lit.
  QTest::newRow("released off target")
      << std::vector<TAction>{{Move, true}, {Press, true}, {Move, false}, {Release, false}}
      << QColor(255, 0, 0) << 0;
}

void TstBaseGfx::pointer() {
  QFETCH(std::vector<TAction>, actions);
  QFETCH(QColor, shown);
  QFETCH(int, clicks);
  TfrmBaseGfx w(nullptr, "frmTest");
  THotSpot& btn = w.AddHotSpot(0, "frmTestBtn");
  int clicked = 0;
  btn.OnClick = [&](THotSpot&) { ++clicked; };
  // Waiting for exposure makes sure the synthetic mouse events reach a window that is on screen.
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  const QPoint on = Centre(btn), off(250, 150);
  for (const TAction& a : actions) {
    const QPoint p = a.onSpot ? on : off;
    if (a.step == Move) QTest::mouseMove(&w, p);
    if (a.step == Press) QTest::mousePress(&w, Qt::LeftButton, {}, p);
    if (a.step == Release) QTest::mouseRelease(&w, Qt::LeftButton, {}, p);
  }
  // Exact compare: the state pictures are lossless BMPs.
  QCOMPARE(PixelOf(w, on), shown);
  QCOMPARE(clicked, clicks);
}

void TstBaseGfx::hotKeysInEitherCase() {
  TfrmBaseGfx w(nullptr, "frmTest");
  THotSpot& btn = w.AddHotSpot(0, "frmTestBtn");
  int clicked = 0;
  btn.OnClick = [&](THotSpot&) { ++clicked; };
  w.show();
  // Key=q in theme.ini; the shifted letter must fire too, an unrelated key must not.
  QTest::keyClick(&w, 'q');
  QTest::keyClick(&w, 'Q', Qt::ShiftModifier);
  QTest::keyClick(&w, 'w');
  QCOMPARE(clicked, 2);
  // A hot key clicks without leaving the button highlighted or pressed.
  QCOMPARE(btn.State, 0);
}

void TstBaseGfx::tooltipAboveOrBelow() {
  TfrmBaseGfx w(nullptr, "frmTest");
  // Moves the window away from the screen's corner so the hint positions read back unchanged.
  w.move(200, 200);
  const THotSpot& upper = w.AddHotSpot(0, "frmTestBtn");
  const THotSpot& lower = w.AddHotSpot(1, "frmTestLow");
  const THotSpot& right = w.AddHotSpot(2, "frmTestRight");  // no hint
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  const THintWindow& hint = w.HintWindow();

  QTest::mouseMove(&w, Centre(upper));
  QVERIFY(hint.isVisible());
  QCOMPARE(hint.Text(), QString("Press me"));
  // Below the upper button with a gap of 2: Top 20 + Height 10 + 2 = 32 in window coordinates.
  QCOMPARE(hint.geometry().top(), w.mapToGlobal(QPoint(0, upper.Top + upper.Height + 2)).y());
  // Centred on the button as far as the window lets it: it never sticks out of the window.
  QCOMPARE(hint.geometry().left(), w.mapToGlobal(QPoint(0, 0)).x());

  QTest::mouseMove(&w, Centre(lower));
  QCOMPARE(hint.Text(), QString("Down here"));
  // Above the low button with a gap of 4: the hint's last row is at 160 - 4 - 1 = 155.
  QCOMPARE(hint.geometry().bottom() + 1, w.mapToGlobal(QPoint(0, lower.Top - 4)).y());

  QTest::mouseMove(&w, Centre(right));  // an element without a hint: none shown
  QVERIFY(!hint.isVisible());
  QTest::mouseMove(&w, Centre(upper));
  QVERIFY(hint.isVisible());
  // (150, 190) lies on no element, so the hint goes away.
  QTest::mouseMove(&w, {150, 190});  // empty space
  QVERIFY(!hint.isVisible());
}

void TstBaseGfx::hintLeavesWithThePointerOntoAControl() {
  TfrmBaseGfx w(nullptr, "frmTest");
  THotSpot& btn = w.AddHotSpot(0, "frmTestBtn");
  auto* control = new QWidget(&w);  // like the page or the palette of the coloring window
  // The child sits right of the button (button spans x 20 to 40, the child starts at 45), so
  // moving onto it leaves the button.
  control->setGeometry(45, 15, 40, 40);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  QTest::mouseMove(&w, Centre(btn));
  QVERIFY(w.HintWindow().isVisible());
  QCOMPARE(btn.State, THotSpot::kHighlighted);
  // A quick flick straight onto the control: the window itself sees no move, only the control
  // sees the pointer come in.
  QEvent enter(QEvent::Enter);
  // An Enter event sent straight to the child stands for a move the window itself never sees; the
  // window must still hide the hint and drop the highlight.
  QApplication::sendEvent(control, &enter);
  QVERIFY(!w.HintWindow().isVisible());
  QCOMPARE(btn.State, THotSpot::kNormal);
}

void TstBaseGfx::hintCoversNoOtherElement() {
  TfrmBaseGfx w(nullptr, "frmTest");
  const THotSpot& low = w.AddHotSpot(0, "frmTestLow");
  // frmTestAbove spans y 145 to 155, just above the low button at 160, where a hint placed above
  // would land.
  const THotSpot& above = w.AddHotSpot(1, "frmTestAbove");  // where the hint would go first
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  QTest::mouseMove(&w, Centre(low));
  const THintWindow& hint = w.HintWindow();
  QVERIFY(hint.isVisible());
  // The hint is a separate window, so its global top-left is mapped back into the themed window's
  // coordinates before comparing with the element rectangles.
  const QRect placed(w.mapFromGlobal(hint.geometry().topLeft()), hint.geometry().size());
  QVERIFY(placed.top() > low.Top);  // below it, since above is taken
  for (const THotSpot* s : {&low, &above})
    QVERIFY2(!placed.intersects(QRect(s->Left, s->Top, s->Width, s->Height)), s->Name.c_str());
}

void TstBaseGfx::restingPointerLightsTheButtonWhenTheWindowOpens() {
  TfrmBaseGfx w(nullptr, "frmTest");
  THotSpot& btn = w.AddHotSpot(0, "frmTestBtn");
  w.show();
  // The pointer is already there when the window comes up, and does not move.
  QCursor::setPos(w.mapToGlobal(Centre(btn)));
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  // Polled, because the window only finds the resting pointer once it is on screen.
  QTRY_COMPARE(btn.State, THotSpot::kHighlighted);
  QVERIFY(w.HintWindow().isVisible());
  QCOMPARE(w.cursor().shape(), StdCursor(TStdCursor::HandPoint).shape());
}

void TstBaseGfx::activeSpot() {
  TfrmBaseGfx w(nullptr, "frmTest");
  THotSpot& btn = w.AddHotSpot(0, "frmTestBtn");
  // An Active spot rests on its pressed picture and shows the highlighted one only while hovered.
  btn.SetActive(true);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));
  QCOMPARE(PixelOf(w, Centre(btn)), QColor(0, 0, 255));  // pressed picture at rest
  QTest::mouseMove(&w, Centre(btn));
  QCOMPARE(PixelOf(w, Centre(btn)), QColor(0, 255, 0));  // highlighted picture when hovered
  QTest::mouseMove(&w, {250, 150});
  QCOMPARE(PixelOf(w, Centre(btn)), QColor(0, 0, 255));
}

void TstBaseGfx::gifTransparentColourLeftOut() {
  TfrmBaseGfx w(nullptr, "frmGif");
  const THotSpot& star = w.AddHotSpot(0, "frmGifStar");
  // The size comes from the 5 x 5 GIF picture, not from any w or h key.
  QCOMPARE(QSize(star.Width, star.Height), QSize(5, 5));
  // Left 10 + 2 and top 10 + 2 is the star's middle '#', painted in the red picture colour.
  QCOMPARE(PixelOf(w, {12, 12}), QColor(255, 0, 0));  // the star's centre
  QVERIFY(Near(PixelOf(w, {10, 10}), kBackground));   // a transparent corner
  // Hit testing uses the whole rectangle, transparent corners included.
  QCOMPARE(w.HotSpots().HotSpotAt(10, 10), &star);    // the whole picture is the button
}

void TstBaseGfx::textAreaLinks() {
  TfrmBaseGfx w(nullptr, "frmTest");
  TTextArea& link = w.AddTextArea(1, "frmTestLink");
  TTextArea& active = w.AddTextArea(2, "frmTestActiveText");
  const TTextArea& plain = w.TextAreas().Items(0);
  w.show();
  QVERIFY(QTest::qWaitForWindowExposed(&w));

  // A URL without "Active": a link, but its highlight font is its normal font.
  QVERIFY(link.IsLink());
  // HiFontColor is set for the link, but without Active the highlight font is a copy of the normal
  // font.
  QCOMPARE(link.HiFont.Color, link.Font.Color);
  // (30, 85) is inside the link's rectangle, 20..140 by 80..100.
  QTest::mouseMove(&w, {30, 85});
  QVERIFY(link.Highlighted);
  QCOMPARE(w.cursor().shape(), Qt::PointingHandCursor);
  // The click hands the link's URL to the open-document hook, exactly once.
  QTest::mouseClick(&w, Qt::LeftButton, {}, {30, 85});
  QCOMPARE(opened_, std::vector<std::string>{"http://example.org/"});

  // An Active area reads its own highlight font.
  QVERIFY(active.HiFont.Font.bold());
  QVERIFY(!active.Font.Font.bold());
  // (160, 85) is inside the Active area, 150..250 by 80..100, and outside the link, so the
  // highlight moves over.
  QTest::mouseMove(&w, {160, 85});
  QVERIFY(!link.Highlighted);
  QVERIFY(active.Highlighted);

  // A plain area is never highlighted and keeps the normal pointer.
  QTest::mouseMove(&w, {30, 115});
  QVERIFY(!plain.Highlighted);
  QCOMPARE(w.cursor().shape(), Qt::ArrowCursor);
}

void TstBaseGfx::noTheme() {
  // Without the Theme key the window cannot find its theme and must give up.
  theme_.Text("Hueland.ini", {"[System]", "Lang=en"});  // no "Theme"
  theme_.Open();
  bool aborted = false;
  try {
    // The constructor shows msgNoTheme through the error hook and then throws EAbort.
    TfrmBaseGfx w(nullptr, "frmTest");
  } catch (const EAbort&) {
    aborted = true;
  }
  // Restored before the checks: a failing QVERIFY returns at once, and the next test's init would
  // then load the broken file.
  theme_.Text("Hueland.ini", {"[System]", "Lang=en", "Theme=theme"});
  QVERIFY(aborted);
  QCOMPARE(errors_, std::vector<std::string>{"No theme here"});
}

void TstBaseGfx::taskbarGuard_data() {
  QTest::addColumn<bool>("hideTaskbar");
  QTest::newRow("HideTaskbar on") << true;
  QTest::newRow("HideTaskbar off") << false;
}

void TstBaseGfx::taskbarGuard() {
  QFETCH(bool, hideTaskbar);
  TfrmBaseGfx w(nullptr, "frmTest");
  THotSpot& btn = w.AddHotSpot(0, "frmTestBtn");
  // Reads the state flag itself, since the window may be shown without the full-screen flag.
  auto fullScreen = [&] { return (w.windowState() & Qt::WindowFullScreen) != 0; };
  {
    // The guard covers only this block; leaving it must give the desktop back.
    TTaskbarGuard guard(w, hideTaskbar);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(fullScreen(), hideTaskbar);
    if (hideTaskbar) {
      // The theme's area is centred; around it, black; the elements keep their places in it.
      QTRY_VERIFY(w.size() != QSize(300, 200));
      const QPoint origin = w.ContentOrigin();
      // The 300 x 200 area is centred: on a 1920 x 1080 screen the origin is (810, 440).
      QCOMPARE(origin, QPoint((w.width() - 300) / 2, (w.height() - 200) / 2));
      QCOMPARE(PixelOf(w, {0, 0}), QColor(Qt::black));
      // Mouse positions inside the content are shifted by the origin; State 1 is the highlighted
      // state.
      QTest::mouseMove(&w, origin + Centre(btn));
      QCOMPARE(btn.State, 1);
    }
    // Losing the application's focus leaves full screen; becoming active again brings it back only
    // when HideTaskbar is on.
    guard.ApplicationStateChanged(Qt::ApplicationInactive);  // another program took the focus
    QVERIFY(!fullScreen());
    guard.ApplicationStateChanged(Qt::ApplicationActive);
    QCOMPARE(fullScreen(), hideTaskbar);
  }
  QVERIFY(!fullScreen());  // the window closing restores the desktop
  // Polled, because the window shrinks back to the background's size only after leaving full
  // screen.
  QTRY_COMPARE(w.size(), QSize(300, 200));
}

HUE_TEST_MAIN(TstBaseGfx)
#include "tst_hueland_basegfx.moc"
