// The pointer and keyboard rules of the skinned windows, driven without a window: hover, press,
// the click rule, leaving, hot keys, tooltips and the repainted rectangles.
#include <QImage>
#include <QtTest>
#include <string>
#include <vector>

#include "SafeTestMain.h"
#include "hueland/PointerTracker.h"

using namespace hue;

namespace {

// Records what the elements and the tracker ask of their window.
class TRecorderHost : public TGfxHost {
 public:
  // Each repaint request is appended in order, so a test can compare the exact sequence of
  // rectangles the tracker and elements asked for.
  void InvalidateRect(const TRect& r) override { invalidated.push_back(r); }
  // An empty text counts as no tooltip, so hintVisible tells whether anything would actually be
  // shown.
  void ShowHintFor(const std::string& text, const TRect& r) override {
    hint = text;
    hintRect = r;
    hintVisible = !text.empty();
  }
  // In this recorder, hiding the hint also drops the hand cursor, so after the pointer leaves
  // every element both flags read false.
  void HideHint() override {
    hintVisible = false;
    hand = false;
  }
  void SetHandCursor(bool h) override { hand = h; }

  std::vector<TRect> invalidated;
  std::string hint;
  TRect hintRect;
  bool hintVisible = false;
  bool hand = false;
};

// A hot spot with three pictures of w x h at (x, y), counting its clicks.
THotSpot& AddSpot(THotSpots& spots, TGfxHost& host, int id, int x, int y, int w, int h,
                  int* clicks) {
  // The spot is returned by reference from the collection; tests keep that reference and read
  // State from it after the tracker has acted.
  THotSpot& s = spots.Add(&host, id);
  s.Name = "spot" + std::to_string(id);
  // All three pictures get the same w x h size; a spot without pictures is never hit, as
  // spotWithoutPictureIsNeverHit shows.
  for (auto& img : s.Images)
    img = QImage(w, h, QImage::Format_RGB32);
  s.Left = x;
  s.Top = y;
  s.Width = w;
  s.Height = h;
  // The counter pointer is captured by value, so the int it points to must outlive every click the
  // test triggers.
  s.OnClick = [clicks](THotSpot&) { ++*clicks; };
  return s;
}

struct TFixture {
  TRecorderHost host;
  THotSpots spots;
  TTextAreas areas;
  // Declared last so the host, spots and areas it takes by reference are built before it, since
  // members are initialised in declaration order.
  TGfxTracker tracker{host, spots, areas};
};

// One pointer step of a scripted sequence.
enum TStep { Move, Down, Up, Leave };
// For a Leave step the point is not used.
struct TAction {
  TStep step;
  TPoint pt;
};

}  // namespace

namespace hue {
// Found by argument-dependent lookup, this lets QCOMPARE print both rectangles when two TRect
// values differ.
char* toString(const TRect& r) {
  return QTest::toString(
      QString("(%1,%2)-(%3,%4)").arg(r.Left).arg(r.Top).arg(r.Right).arg(r.Bottom));
}
}  // namespace hue

// These declarations let TRect and the vectors serve as table columns for addColumn and QFETCH.
Q_DECLARE_METATYPE(TRect)
Q_DECLARE_METATYPE(std::vector<TRect>)
Q_DECLARE_METATYPE(std::vector<TAction>)

class TstGfxTracker : public QObject {
  Q_OBJECT

 private slots:
  void pointerSequences_data();
  void pointerSequences();
  void activeSpotShowsPressedPictureAtRest();
  void unavailableSpotTakesNothing();
  void firstCreatedSpotWinsOverlap();
  void spotWithoutPictureIsNeverHit();
  void hitTestEdges();
  void hotKeys_data();
  void hotKeys();
  void hintPosition_data();
  void hintPosition();
  void placeHint_data();
  void placeHint();
  void tooltipFollowsHoveredElement();
  void stateChangesRepaintOnlyTheElement();
  void textAreaLinks();
};

void TstGfxTracker::pointerSequences_data() {
  QTest::addColumn<std::vector<TAction>>("actions");
  QTest::addColumn<int>("state");
  QTest::addColumn<int>("clicks");
  // The spot covers x 10..29 and y 10..29, so in lies inside it and out does not. State 0 is
  // normal, 1 hovered and 2 pressed; a click needs a press and a release on the spot with the
  // pointer never having left it in between.
  const TPoint in{15, 15}, out{100, 100};
  QTest::newRow("hover") << std::vector<TAction>{{Move, in}} << 1 << 0;
  QTest::newRow("press") << std::vector<TAction>{{Move, in}, {Down, in}} << 2 << 0;
  QTest::newRow("release over it")
      << std::vector<TAction>{{Move, in}, {Down, in}, {Up, in}} << 1 << 1;
  QTest::newRow("release off target")
      << std::vector<TAction>{{Move, in}, {Down, in}, {Move, out}, {Up, out}} << 0 << 0;
  // Coming back before the release restores the hover look, but the press is lost, so there is no
  // click.
  QTest::newRow("off and back before release")
      << std::vector<TAction>{{Move, in}, {Down, in}, {Move, out}, {Move, in}, {Up, in}} << 1 << 0;
  QTest::newRow("press elsewhere, release on it")
      << std::vector<TAction>{{Down, out}, {Move, in}, {Up, in}} << 1 << 0;
  // A press on the spot counts even without a move onto it first.
  QTest::newRow("press without a move first")
      << std::vector<TAction>{{Down, in}, {Up, in}} << 1 << 1;
  QTest::newRow("leaving the window") << std::vector<TAction>{{Move, in}, {Leave, {}}} << 0 << 0;
  // A release at (-1, -1) after leaving must neither click nor leave the spot pressed.
  QTest::newRow("leaving while pressed")
      << std::vector<TAction>{{Move, in}, {Down, in}, {Leave, {}}, {Up, {-1, -1}}} << 0 << 0;
}

void TstGfxTracker::pointerSequences() {
  QFETCH(std::vector<TAction>, actions);
  QFETCH(int, state);
  QFETCH(int, clicks);
  TFixture f;
  int clicked = 0;
  THotSpot& s = AddSpot(f.spots, f.host, 0, 10, 10, 20, 20, &clicked);
  // The scripted steps are replayed in order against the tracker alone; no window or event loop is
  // involved.
  for (const TAction& a : actions) {
    switch (a.step) {
      case Move:
        f.tracker.MouseMove(a.pt);
        break;
      case Down:
        f.tracker.MouseDown(a.pt);
        break;
      case Up:
        f.tracker.MouseUp(a.pt);
        break;
      case Leave:
        f.tracker.MouseLeave();
        break;
    }
  }
  QCOMPARE(s.State, state);
  // Without SetActive, the picture shown equals the state index.
  QCOMPARE(s.ShownPicture(), state);
  QCOMPARE(clicked, clicks);
}

void TstGfxTracker::activeSpotShowsPressedPictureAtRest() {
  TFixture f;
  int clicks = 0;
  THotSpot& s = AddSpot(f.spots, f.host, 0, 0, 0, 10, 10, &clicks);
  // An active spot shows picture 2 at rest and picture 1 while hovered, then 2 again once the
  // pointer leaves.
  s.SetActive(true);
  QCOMPARE(s.ShownPicture(), 2);
  f.tracker.MouseMove({5, 5});
  QCOMPARE(s.ShownPicture(), 1);
  f.tracker.MouseLeave();
  QCOMPARE(s.ShownPicture(), 2);
}

// An unavailable spot shows its tooltip but neither lights up, presses, shows the hand nor takes
// its hot key; available again, it does all of that.
void TstGfxTracker::unavailableSpotTakesNothing() {
  TFixture f;
  int clicks = 0;
  THotSpot& s = AddSpot(f.spots, f.host, 0, 0, 0, 10, 10, &clicks);
  s.Hint = "Thin";
  s.HotKey = U'x';
  s.Images[0].fill(Qt::red);
  // Disabled pass first: the press leaves State at kNormal and KeyPress returns false. In the
  // enabled pass, one click comes from the mouse and one from the hot key, which makes 2.
  for (const bool enabled : {false, true}) {
    s.SetEnabled(enabled);
    f.tracker.MouseDown({5, 5});
    QCOMPARE(s.State, enabled ? THotSpot::kPressed : THotSpot::kNormal);
    QVERIFY(f.host.hintVisible);
    QCOMPARE(f.host.hand, enabled);
    f.tracker.MouseUp({5, 5});
    QCOMPARE(f.tracker.KeyPress(U'x'), enabled);
    QCOMPARE(clicks, enabled ? 2 : 0);
    // Clears the hover and the hint before the next pass.
    f.tracker.MouseLeave();
  }
  // Faded, a red mark on a white panel becomes a pale grey one; the panel stays white.
  QImage picture(10, 10, QImage::Format_RGB32);
  picture.fill(Qt::white);
  picture.setPixel(4, 4, qRgb(255, 0, 0));
  const QImage faded = FadedPicture(picture);
  QCOMPARE(faded.pixel(0, 0), qRgb(255, 255, 255));
  const QRgb mark = faded.pixel(4, 4);
  QVERIFY(qRed(mark) == qGreen(mark) && qGreen(mark) == qBlue(mark));
  QVERIFY(qRed(mark) > 128 && qRed(mark) < 255);
}

void TstGfxTracker::firstCreatedSpotWinsOverlap() {
  TFixture f;
  int first = 0, second = 0;
  // Both spots cover (15, 15); the one added first takes the press, the click and the hover.
  THotSpot& a = AddSpot(f.spots, f.host, 0, 0, 0, 20, 20, &first);
  THotSpot& b = AddSpot(f.spots, f.host, 1, 10, 10, 20, 20, &second);
  f.tracker.MouseDown({15, 15});
  f.tracker.MouseUp({15, 15});
  QCOMPARE(first, 1);
  QCOMPARE(second, 0);
  QCOMPARE(a.State, 1);
  QCOMPARE(b.State, 0);
  QCOMPARE(f.tracker.HoverSpot(), &a);
}

void TstGfxTracker::spotWithoutPictureIsNeverHit() {
  TFixture f;
  int clicks = 0;
  THotSpot& s = f.spots.Add(&f.host, 0);
  s.Left = 0;
  s.Top = 0;
  s.OnClick = [&](THotSpot&) { ++clicks; };
  // With nothing loaded, Width stays 0 and HotSpotAt skips the spot even at its own corner.
  s.LoadImages();  // no files: no pictures, no size
  QCOMPARE(s.Width, 0);
  QVERIFY(f.spots.HotSpotAt(0, 0) == nullptr);
  f.tracker.MouseDown({0, 0});
  f.tracker.MouseUp({0, 0});
  QCOMPARE(clicks, 0);
  QCOMPARE(f.host.hand, false);
}

void TstGfxTracker::hitTestEdges() {
  TFixture f;
  int clicks = 0;
  // The spot covers x 10..14 and y 20..23: its left and top edges are inside, while x 15 and y 24
  // are outside.
  THotSpot& s = AddSpot(f.spots, f.host, 0, 10, 20, 5, 4, &clicks);
  QCOMPARE(f.spots.HotSpotAt(10, 20), &s);
  QCOMPARE(f.spots.HotSpotAt(14, 23), &s);
  QVERIFY(f.spots.HotSpotAt(15, 23) == nullptr);
  QVERIFY(f.spots.HotSpotAt(14, 24) == nullptr);
  QVERIFY(f.spots.HotSpotAt(9, 20) == nullptr);
  QCOMPARE(f.spots.ById(0), &s);
  QVERIFY(f.spots.ById(1) == nullptr);
}

void TstGfxTracker::hotKeys_data() {
  QTest::addColumn<QString>("hotKey");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("clicked");
  // Case is folded only for a to z, and only the first character of the hot key counts. One key
  // press clicks both the spot and the text area that share the key.
  QTest::newRow("upper key, lower typed") << "Q"
                                          << "q" << true;
  QTest::newRow("lower key, upper typed") << "p"
                                          << "P" << true;
  QTest::newRow("same case") << "h"
                             << "h" << true;
  QTest::newRow("other letter") << "Q"
                                << "w" << false;
  QTest::newRow("digit") << "1"
                         << "1" << true;
  QTest::newRow("no hot key") << ""
                              << "q" << false;
  QTest::newRow("first character only") << "Quit"
                                        << "u" << false;
  QTest::newRow("only a to z change case")
      << QString::fromUtf8("é") << QString::fromUtf8("É") << false;
  QTest::newRow("non-ASCII exact") << QString::fromUtf8("ü") << QString::fromUtf8("ü") << true;
}

void TstGfxTracker::hotKeys() {
  QFETCH(QString, hotKey);
  QFETCH(QString, typed);
  QFETCH(bool, clicked);
  TFixture f;
  int spotClicks = 0, areaClicks = 0;
  THotSpot& s = AddSpot(f.spots, f.host, 0, 0, 0, 10, 10, &spotClicks);
  // FirstCharOf yields only the leading character, so "Quit" gives Q and typing u does nothing.
  s.HotKey = FirstCharOf(hotKey.toStdString());
  TTextArea& a = f.areas.Add(&f.host, 0);
  a.HotKey = s.HotKey;
  a.OnClick = [&](TTextArea&) { ++areaClicks; };
  // Only the first code point of the typed text is passed to KeyPress, whose result says whether
  // something took the key.
  QCOMPARE(f.tracker.KeyPress(typed.toStdU32String()[0]), clicked);
  QCOMPARE(spotClicks, clicked ? 1 : 0);
  QCOMPARE(areaClicks, clicked ? 1 : 0);
  QCOMPARE(s.State, 0);  // a hot key click leaves the look alone
}

void TstGfxTracker::hintPosition_data() {
  QTest::addColumn<TRect>("element");
  QTest::addColumn<QPoint>("expected");
  // Window 400 high, tooltip 60 x 20.
  QTest::newRow("upper half: below") << TRect{100, 50, 140, 90} << QPoint(90, 92);
  // x centres the 60-wide tooltip on the element's centre 120, giving 90. Below means bottom 90 +
  // 2 = 92, and above means top 300 - 20 - 4 = 276.
  QTest::newRow("lower half: above") << TRect{100, 300, 140, 340} << QPoint(90, 276);
  // A centre y of 200, exactly half of 400, still goes below. A centre of 201 goes above, at 191 -
  // 24 = 167, and x may go negative (-20).
  QTest::newRow("centre on the half line: below") << TRect{0, 190, 20, 210} << QPoint(-20, 212);
  QTest::newRow("centre just below half: above") << TRect{0, 191, 20, 211} << QPoint(-20, 167);
}

void TstGfxTracker::hintPosition() {
  QFETCH(TRect, element);
  QFETCH(QPoint, expected);
  const TPoint p = HintPosition(element, 60, 20, 400);
  QCOMPARE(QPoint(p.X, p.Y), expected);
}

void TstGfxTracker::placeHint_data() {
  QTest::addColumn<TRect>("element");
  QTest::addColumn<std::vector<TRect>>("others");
  QTest::addColumn<QPoint>("expected");
  // Window 400 x 400, tooltip 60 x 20, element 40 x 40.
  const TRect upper{100, 50, 140, 90}, lower{100, 300, 140, 340};
  // Candidates for an upper element, in the order the rows rule them out: below (y 92), above (50
  // - 24 = 26), right (x 140 + 4 = 144, y centred at 70 - 10 = 60) and left (x 100 - 4 - 60 = 36).
  QTest::newRow("free: the usual place below") << upper << std::vector<TRect>{} << QPoint(90, 92);
  QTest::newRow("element below: above instead")
      << upper << std::vector<TRect>{{100, 95, 140, 135}} << QPoint(90, 26);
  QTest::newRow("above and below taken: to the right")
      << upper << std::vector<TRect>{{80, 95, 160, 135}, {80, 0, 160, 48}} << QPoint(144, 60);
  QTest::newRow("all but the left taken")
      << upper << std::vector<TRect>{{80, 95, 160, 135}, {80, 0, 160, 48}, {141, 40, 260, 100}}
      << QPoint(36, 60);
  // The tooltip above spans y 276..296, so it does not meet the element's own rectangle in the
  // list.
  QTest::newRow("lower half: the usual place above")
      << lower << std::vector<TRect>{lower} << QPoint(90, 276);
  // Right of the element, x is 20 + 4 = 24. The centred y of 5 - 10 = -5 is pulled to 0 so the
  // tooltip stays inside the window.
  QTest::newRow("at the top edge: kept inside")
      << TRect{0, 0, 20, 10} << std::vector<TRect>{{0, 12, 100, 40}} << QPoint(24, 0);
  // The first three candidates are fully covered. The left one spans x 36..96 but is covered only
  // over 36..60, so it is the least covered and wins.
  QTest::newRow("everywhere covered: the least covered place")
      << upper
      << std::vector<TRect>{{90, 92, 150, 112},
                            {90, 26, 150, 46},
                            {144, 60, 204, 80},
                            {36, 60, 60, 80}}
      << QPoint(36, 60);
}

void TstGfxTracker::placeHint() {
  QFETCH(TRect, element);
  QFETCH(std::vector<TRect>, others);
  QFETCH(QPoint, expected);
  // The window is passed as 400 x 400.
  const TPoint p = PlaceHint(element, 60, 20, {400, 400}, others);
  QCOMPARE(QPoint(p.X, p.Y), expected);
}

void TstGfxTracker::tooltipFollowsHoveredElement() {
  TFixture f;
  int clicks = 0;
  THotSpot& a = AddSpot(f.spots, f.host, 0, 0, 0, 10, 10, &clicks);
  a.Hint = "Play";
  AddSpot(f.spots, f.host, 1, 20, 0, 10, 10, &clicks);  // no hint
  f.tracker.MouseMove({5, 5});
  QVERIFY(f.host.hintVisible);
  QCOMPARE(f.host.hint, std::string("Play"));
  // The tooltip is anchored on the hovered spot's bounds, not on the pointer.
  QCOMPARE(f.host.hintRect, a.BoundsRect());
  QVERIFY(f.host.hand);
  // Straight onto a hot spot without a hint: the stale tooltip goes, nothing new shows.
  f.tracker.MouseMove({25, 5});
  QVERIFY(!f.host.hintVisible);
  // The hand stays because the pointer is still over a hot spot.
  QVERIFY(f.host.hand);
  f.tracker.MouseMove({5, 5});
  QVERIFY(f.host.hintVisible);
  f.tracker.MouseMove({50, 50});
  QVERIFY(!f.host.hintVisible);
  // Moving off every element hides the hint and the hand together.
  QVERIFY(!f.host.hand);
}

void TstGfxTracker::stateChangesRepaintOnlyTheElement() {
  TFixture f;
  int clicks = 0;
  THotSpot& s = AddSpot(f.spots, f.host, 0, 10, 10, 20, 20, &clicks);
  TTextArea& a = f.areas.Add(&f.host, 0);
  a.Rect = {100, 100, 200, 120};
  // The URL makes the area a link, so hovering it highlights it and repaints its rectangle.
  a.URL = "http://example.org/";
  f.tracker.MouseMove({15, 15});
  f.tracker.MouseDown({15, 15});
  f.tracker.MouseUp({15, 15});
  f.tracker.MouseMove({150, 110});
  a.SetText("other");
  f.tracker.MouseMove({15, 15});  // same spot again: one change only
  f.tracker.MouseMove({16, 16});  // no change: no repaint
  // Hover, press, release, leave; the link highlighted; new text; the spot hovered again (it
  // goes first) while the link loses its highlight.
  const TRect sr = s.BoundsRect();
  const std::vector<TRect> expected{sr, sr, sr, sr, a.Rect, a.Rect, sr, a.Rect};
  // The size is checked first, so a missing or extra repaint fails before the element-wise
  // comparison.
  QCOMPARE(f.host.invalidated.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    QCOMPARE(f.host.invalidated[i], expected[i]);
}

void TstGfxTracker::textAreaLinks() {
  TFixture f;
  int linkClicks = 0, plainClicks = 0;
  TTextArea& link = f.areas.Add(&f.host, 0);
  link.Rect = {0, 0, 100, 20};
  link.URL = "www.example.org";
  link.OnClick = [&](TTextArea&) { ++linkClicks; };
  TTextArea& plain = f.areas.Add(&f.host, 1);
  plain.Rect = {0, 30, 100, 50};
  plain.Hint = "A motto";
  plain.OnClick = [&](TTextArea&) { ++plainClicks; };

  f.tracker.MouseMove({10, 10});
  // An area with a URL lights up under the pointer and shows the hand.
  QVERIFY(link.Highlighted);
  QVERIFY(f.host.hand);
  // A release alone, with no press before it, counts as a click on a text area.
  f.tracker.MouseUp({10, 10});
  QCOMPARE(linkClicks, 1);

  f.tracker.MouseMove({10, 40});
  QVERIFY(!link.Highlighted);
  QVERIFY(!plain.Highlighted);
  QVERIFY(!f.host.hand);
  QVERIFY(f.host.hintVisible);  // a plain area still shows its hint
  QCOMPARE(f.host.hint, std::string("A motto"));
  // A plain area is clicked by a release just as a link is, though it never highlights.
  f.tracker.MouseUp({10, 40});
  QCOMPARE(plainClicks, 1);
}

HUE_TEST_MAIN(TstGfxTracker)
#include "tst_hueland_tracker.moc"
