// The coloring window's keyboard: every key of the table (Ctrl+ meaning exactly Ctrl), the arrow
// keys moving the pointer (steps, Shift, diagonals, auto-repeat) and the space bar acting as the
// left mouse button on whatever lies under the pointer.
#include <QCursor>
#include <QDir>
#include <QtTest>

#include "PaintTestFolder.h"
#include "SafeTestMain.h"
#include "ui/PaintBlobs.h"
#include "ui/PainterWidget.h"

using namespace hue;
using namespace hue::test;

namespace {

// What the keys can change, as "name=value" for each field that differs from before.
struct TState {
  // Each field is read after setup and again after the key. The field asked counts password
  // prompts, saved counts files in the save folder, and info holds the title of the last message
  // box.
  int mode, history, page, scale, slot, mix, palette, saved, asked;
  std::string info;
};

// The caller passes in the prompt count because the test's PasswordBox lambda does the counting.
// The field info is empty until some box has been shown, so a key that shows no box leaves it
// unchanged.
TState StateOf(TfrmPaint& w, const std::string& saveFolder, int asked, const TBoxAnswerer& boxes) {
  // Only plain files are counted, so a save shows up as the count going from 0 to 1. Subfolders
  // and the dot entries are ignored.
  const int saved = static_cast<int>(QDir(QString::fromStdString(saveFolder))
                                         .entryList(QDir::Files | QDir::NoDotAndDotDot)
                                         .size());
  return {w.Painter().PaintMode(),
          w.Painter().HistoryCount(),
          w.PageIndex(),
          w.Painter().Scale(),
          w.ColorSlot(),
          w.Painter().MixMode(),
          w.PaletteIndex(),
          saved,
          asked,
          boxes.Boxes.empty() ? std::string() : boxes.Boxes.back().Title};
}

// The fields are compared in a fixed order, and only the ones that differ are listed, each with
// its after value, separated by spaces. If nothing changed the result is an empty string, which is
// what the "" rows expect. For example, Page Up takes history 1 to 0, page 1 to 0 and scale 2 to
// 1, which gives "history=0 page=0 scale=1", so expected strings must keep this order.
QString Changes(const TState& a, const TState& b) {
  QStringList out;
  auto field = [&](const char* name, int x, int y) {
    if (x != y) out << QString("%1=%2").arg(name).arg(y);
  };
  field("mode", a.mode, b.mode);
  field("history", a.history, b.history);
  field("page", a.page, b.page);
  field("scale", a.scale, b.scale);
  field("slot", a.slot, b.slot);
  field("mix", a.mix, b.mix);
  field("palette", a.palette, b.palette);
  field("saved", a.saved, b.saved);
  field("asked", a.asked, b.asked);
  // The string field is compared separately from the integers, so it always comes last in the
  // list.
  if (a.info != b.info) out << QString::fromStdString("info=" + b.info);
  return out.join(' ');
}

// A Repeat is a release followed by a press, both marked as auto-repeat. The key is therefore
// still held after each Repeat.
enum TKeyStep { Press, Release, Repeat };  // Repeat: an auto-repeat release and press
struct TKey {
  TKeyStep step;
  Qt::Key key;
  // The field shift defaults to false, so rows without Shift can leave it out.
  bool shift = false;
};

// sendEvent delivers each event synchronously and straight to the given widget. Because of that,
// the window need not be shown or have focus for the key handling to run.
void Send(QWidget& w, const TKey& k) {
  const Qt::KeyboardModifiers mods = k.shift ? Qt::ShiftModifier : Qt::NoModifier;
  if (k.step == Repeat) {
    // The final argument marks the event as auto-repeat, which is how the window tells a held key
    // from a new press. The text is empty because only the key code matters here.
    QKeyEvent up(QEvent::KeyRelease, k.key, mods, QString(), true);
    QCoreApplication::sendEvent(&w, &up);
    QKeyEvent down(QEvent::KeyPress, k.key, mods, QString(), true);
    QCoreApplication::sendEvent(&w, &down);
    return;
  }
  // Plain presses and releases keep the default, which is not auto-repeat.
  QKeyEvent e(k.step == Press ? QEvent::KeyPress : QEvent::KeyRelease, k.key, mods);
  QCoreApplication::sendEvent(&w, &e);
}

// Counts the synthesized left button presses and releases that reach one widget.
class TButtonCounter : public QObject {
 public:
  int Presses = 0, Releases = 0;
  QWidget* Target = nullptr;

 protected:
  // The filter is installed on the application, so it sees events for every object. It counts only
  // those aimed at Target and returns false, so the click still goes through and does its work.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == Target && e->type() == QEvent::MouseButtonPress) ++Presses;
    if (o == Target && e->type() == QEvent::MouseButtonRelease) ++Releases;
    return false;
  }
};

}  // namespace

// This registration lets a vector of TKey be used as a data column and fetched with QFETCH.
Q_DECLARE_METATYPE(std::vector<TKey>)

class TstPaintKeys : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void keyTable_data();
  void keyTable();
  void arrowsMovePointer_data();
  void arrowsMovePointer();
  void spaceIsTheLeftButton_data();
  void spaceIsTheLeftButton();

 private:
  // Created once in initTestCase; init refills it before every test row.
  std::unique_ptr<TPaintFolder> folder_;
};

void TstPaintKeys::initTestCase() {
  // The theme is written once; each test starts from fresh settings, pages and catalog.
  folder_ = std::make_unique<TPaintFolder>();
}

// Printing is set to require a password, so Ctrl+P brings up the prompt.
void TstPaintKeys::init() {
  folder_->Settings({"PasswordPrint=1", "ParentPassword=secret"});
  // The pages get the titles "Title a", "Title b" and "Title c" from their first letters. F2 then
  // shows the current page's title.
  for (const char* p : {"a.wbx", "b.wbx", "c.wbx"})
    folder_->Page(p, std::string("Title ") + p[0]);
  folder_->Catalog({"a.wbx", "b.wbx", "c.wbx"});
  folder_->Open();
  // b.wbx sits in the middle of the catalog, so the window opens at page index 1. From there Page
  // Up reaches 0 and Page Down reaches 2.
  WBIni().SetCurrentPicture("b.wbx");
}

void TstPaintKeys::keyTable_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("modifiers");
  QTest::addColumn<QString>("changes");
  // The modifiers are kept as ints so combinations can be written as sums, such as ctrl + shift.
  const int none = Qt::NoModifier, ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier,
            alt = Qt::AltModifier, keypad = Qt::KeypadModifier;
  // Before each key: page 1, scale 2, colour position 1, one fill to undo, palette 0.
  QTest::newRow("Enter") << int(Qt::Key_Return) << none << "mode=1";
  // The keypad Enter carries KeypadModifier and must act like the main Enter key.
  QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << "mode=1";
  QTest::newRow("Esc") << int(Qt::Key_Escape) << none << "history=0";
  // A new page starts at normal size.
  QTest::newRow("Page Up") << int(Qt::Key_PageUp) << none << "history=0 page=0 scale=1";
  QTest::newRow("Page Down") << int(Qt::Key_PageDown) << none << "history=0 page=2 scale=1";
  // The password prompt appears once. The test's answer cancels it, so nothing else changes.
  QTest::newRow("Ctrl+P") << int(Qt::Key_P) << ctrl << "asked=1";
  // Ctrl+ means Ctrl and nothing more: with Shift or Alt added, the same letter changes nothing.
  QTest::newRow("Ctrl+Shift+P") << int(Qt::Key_P) << ctrl + shift << "";
  // With no modifier, P is the hot key that selects paint mode 4.
  QTest::newRow("p: the marker's hot key") << int(Qt::Key_P) << none << "mode=4";
  QTest::newRow("Alt+P") << int(Qt::Key_P) << alt << "";
  QTest::newRow("Ctrl+S") << int(Qt::Key_S) << ctrl << "saved=1";
  QTest::newRow("Ctrl+Shift+S") << int(Qt::Key_S) << ctrl + shift << "";
  QTest::newRow("Ctrl+Alt+S") << int(Qt::Key_S) << ctrl + alt << "";
  QTest::newRow("S alone") << int(Qt::Key_S) << none << "";
  QTest::newRow("Ctrl+Z") << int(Qt::Key_Z) << ctrl << "history=0";
  QTest::newRow("Ctrl+Shift+Z") << int(Qt::Key_Z) << ctrl + shift << "";
  // From scale 2, zooming in gives 4 and zooming out gives 1, whether the key comes from the main
  // keyboard, its shifted form or the keypad.
  QTest::newRow("numeric +") << int(Qt::Key_Plus) << keypad << "scale=4";
  QTest::newRow("= +") << int(Qt::Key_Equal) << none << "scale=4";
  QTest::newRow("= + shifted") << int(Qt::Key_Plus) << shift << "scale=4";
  QTest::newRow("numeric -") << int(Qt::Key_Minus) << keypad << "scale=1";
  QTest::newRow("- _") << int(Qt::Key_Minus) << none << "scale=1";
  QTest::newRow("- _ shifted") << int(Qt::Key_Underscore) << shift << "scale=1";
  QTest::newRow("F2") << int(Qt::Key_F2) << none << "info=Title b";
  // From colour position 1, ',' steps to 0 and '.' steps to 2, whichever character of the key is
  // sent.
  QTest::newRow(", <") << int(Qt::Key_Comma) << none << "slot=0";
  QTest::newRow(", < shifted") << int(Qt::Key_Less) << shift << "slot=0";
  QTest::newRow(". >") << int(Qt::Key_Period) << none << "slot=2";
  QTest::newRow(". > shifted") << int(Qt::Key_Greater) << shift << "slot=2";
  QTest::newRow("/ ?") << int(Qt::Key_Slash) << none << "mix=1";
  QTest::newRow("/ ? shifted") << int(Qt::Key_Question) << shift << "mix=1";
  // From palette 0, '[' lands on 2 and ']' on 1, so '[' steps back and wraps around to the other
  // end.
  QTest::newRow("[ {") << int(Qt::Key_BracketLeft) << none << "palette=2";
  QTest::newRow("[ { shifted") << int(Qt::Key_BraceLeft) << shift << "palette=2";
  QTest::newRow("] }") << int(Qt::Key_BracketRight) << none << "palette=1";
  QTest::newRow("] } shifted") << int(Qt::Key_BraceRight) << shift << "palette=1";
}

void TstPaintKeys::keyTable() {
  QFETCH(int, key);
  QFETCH(int, modifiers);
  QFETCH(QString, changes);
  auto w = folder_->StartWindow();
  int asked = 0;
  // Returning an empty string cancels the prompt. The lambda only records that it was asked.
  w->Keeper().PasswordBox = [&](const std::string&, const std::string&, const std::string&) {
    ++asked;
    return std::string();  // Cancel: nothing is printed
  };
  TBoxAnswerer boxes;
  // Checks the starting page that init set up before the key is measured against it.
  QCOMPARE(w->PageIndex(), 1);
  // These three steps set the baseline that every row starts from: scale 2, colour position 1 and
  // one history entry from the fill. The snapshot is taken after them, so only the key's own
  // effect is reported.
  w->ZoomIn();
  w->SelectColorSlot(1);
  w->Painter().ClickAt({5, 5});
  const TState before = StateOf(*w, folder_->SaveFolder(), asked, boxes);
  // keyClick sends a press and then a release with the given modifiers.
  QTest::keyClick(w.get(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
  QCOMPARE(Changes(before, StateOf(*w, folder_->SaveFolder(), asked, boxes)), changes);
}

void TstPaintKeys::arrowsMovePointer_data() {
  QTest::addColumn<std::vector<TKey>>("keys");
  QTest::addColumn<QPoint>("moved");
  using K = std::vector<TKey>;
  // A held arrow starts at 3 pixels a step and speeds up; Shift jumps 40.
  QTest::newRow("Left") << K{{Press, Qt::Key_Left}, {Release, Qt::Key_Left}} << QPoint(-3, 0);
  QTest::newRow("Shift+Left") << K{{Press, Qt::Key_Left, true}, {Release, Qt::Key_Left, true}}
                              << QPoint(-40, 0);
  // Each auto-repeat step is one pixel faster than the last, giving 3 + 4 + 5 = 12 pixels left.
  QTest::newRow("Left held, two repeats") << K{{Press, Qt::Key_Left},
                                               {Repeat, Qt::Key_Left},
                                               {Repeat, Qt::Key_Left},
                                               {Release, Qt::Key_Left}}
                                          << QPoint(-3 - 4 - 5, 0);
  // Shift+Left moves 40 on the press and 40 on the repeat. Pressing Up while Left is held moves 40
  // diagonally, which makes 120 left and 40 up. No release is sent, so both arrows are still held
  // when the row ends.
  QTest::newRow("Shift+Left held, Up as well")
      << K{{Press, Qt::Key_Left, true}, {Repeat, Qt::Key_Left, true}, {Press, Qt::Key_Up, true}}
      << QPoint(-120, -40);
  // Releasing one arrow while the other is held: one more step along the other axis; every
  // change of the held arrows starts slowly again.
  QTest::newRow("Left and Up, Left released first") << K{{Press, Qt::Key_Left},
                                                         {Press, Qt::Key_Up},
                                                         {Release, Qt::Key_Left},
                                                         {Release, Qt::Key_Up}}
                                                    << QPoint(-6, -6);
  // The Right press moves (3, 0) and the Down press moves (3, 3). Releasing Down adds one more
  // step right, for a total of (9, 3).
  QTest::newRow("Right and Down") << K{{Press, Qt::Key_Right},
                                       {Press, Qt::Key_Down},
                                       {Release, Qt::Key_Down},
                                       {Release, Qt::Key_Right}}
                                  << QPoint(9, 3);
}

void TstPaintKeys::arrowsMovePointer() {
  QFETCH(std::vector<TKey>, keys);
  QFETCH(QPoint, moved);
  auto w = folder_->StartWindow();
  const QPoint start(200, 150);
  // This moves the real system pointer. The comparison after it makes the row fail early if the
  // platform did not let it move.
  QCursor::setPos(start);
  QCOMPARE(QCursor::pos(), start);
  for (const TKey& k : keys)
    Send(*w, k);
  // Only the offset from the start is checked, so the absolute position does not matter.
  QCOMPARE(QCursor::pos() - start, moved);
}

void TstPaintKeys::spaceIsTheLeftButton_data() {
  QTest::addColumn<QString>("under");
  // The column repeats gives how many auto-repeat pairs come between press and release. Every row
  // still expects exactly one synthesized press and one release.
  QTest::addColumn<int>("repeats");
  QTest::newRow("the ZoomIn hot spot") << "spot" << 0;
  QTest::newRow("the ZoomIn hot spot, Space repeating") << "spot" << 3;
  QTest::newRow("the page, Space repeating") << "page" << 2;
  QTest::newRow("a palette blob") << "palette" << 1;
}

// The window is shown and exposed because the synthesized click goes to whatever widget is really
// under the pointer. Colour position 0 is red, which the page case checks after its fill.
void TstPaintKeys::spaceIsTheLeftButton() {
  QFETCH(QString, under);
  QFETCH(int, repeats);
  auto w = folder_->StartWindow();
  w->SelectColorSlot(0);
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  TButtonCounter counter;
  QPoint local;  // in the target's coordinates
  if (under == "spot") {
    // The ZoomIn hot spot is drawn on the window itself. Its centre is given in content
    // coordinates, so ContentOrigin is added to reach window coordinates.
    counter.Target = w.get();
    local = w->ContentOrigin() + SpotCentre(pcZoomIn);
  } else if (under == "page") {
    counter.Target = &w->PainterWidget();
    local = QPoint(5, 5);  // inside the left area
  } else {
    counter.Target = &w->Palette();
    // Blobs are 20 pixels wide, so x 30 is the middle of blob 1 (green).
    local = QPoint(30, 10);  // blob 1
  }
  qApp->installEventFilter(&counter);
  QCursor::setPos(counter.Target->mapToGlobal(local));
  // This check confirms that the pointer really is over the target. Without it, a miss would show
  // up only as a confusing count failure.
  QCOMPARE(QApplication::widgetAt(QCursor::pos()), counter.Target);
  Send(*w, {Press, Qt::Key_Space});
  for (int i = 0; i < repeats; ++i)
    Send(*w, {Repeat, Qt::Key_Space});
  // The space bar stays down through all the auto-repeat pairs.
  QVERIFY(w->SpaceDown());
  // QTRY_COMPARE polls the event loop, so it allows for a synthesized press that is delivered
  // later rather than at once.
  QTRY_COMPARE(counter.Presses, 1);
  Send(*w, {Release, Qt::Key_Space});
  QTRY_COMPARE(counter.Releases, 1);
  QVERIFY(!w->SpaceDown());
  // Waiting and then counting again catches any extra press or release that a repeat might have
  // caused late.
  QTest::qWait(20);
  QCOMPARE(counter.Presses, 1);
  QCOMPARE(counter.Releases, 1);
  qApp->removeEventFilter(&counter);
  // One zoom step from the starting scale gives 2, even with three repeats, so the space bar
  // clicked only once.
  if (under == "spot") QCOMPARE(w->Painter().Scale(), 2);
  if (under == "page") {
    QCOMPARE(w->Painter().ColorAt({5, 5}), kRed);
    // Exactly one splash sound means the page was filled once.
    QCOMPARE(w->Sounds().PlayCount(TSoundEffect::Splash), 1);
  }
  if (under == "palette") QCOMPARE(w->Painter().PaintColor(), kGreen);
}

HUE_TEST_MAIN(TstPaintKeys)
#include "tst_hueland_paintkeys.moc"
