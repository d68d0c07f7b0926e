// The button controls: where a bitmap button puts its glyph and caption, the results its kinds
// carry into a dialog, and the group rules of the speed buttons (one down per parent and index,
// "all up" only when allowed).
#include <QDialog>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

#include "controls/BitButton.h"
#include "controls/SpeedButton.h"

using namespace hue;

// Registers the layout enum with Qt's meta type system so that layout_data can use it as a column
// type.
Q_DECLARE_METATYPE(hue::TButtonLayout)

class TestControls : public QObject {
  Q_OBJECT

 private slots:
  void layout_data();
  void layout();
  void glyphIndex();
  void kindsCloseTheirDialog_data();
  void kindsCloseTheirDialog();
  void customButtonLeavesDialogOpen();
  void glyphStripCountsPictures();
  void groupKeepsOneDown();
  void groupsArePerParentAndIndex();
  void allowAllUp_data();
  void allowAllUp();
  void indexZeroSpringsBack();
};

// A 100 x 30 client, a 16 x 16 glyph and a 40 x 10 caption.
void TestControls::layout_data() {
  // Each row gives the layout and spacing for a 100 x 30 client; a margin or spacing of -1 asks
  // for centring. On the horizontal rows the glyph top is (30 - 16) / 2 = 7 and the caption top is
  // (30 - 10) / 2 = 10.
  QTest::addColumn<TButtonLayout>("layout");
  QTest::addColumn<int>("margin");
  QTest::addColumn<int>("spacing");
  QTest::addColumn<QRect>("glyph");
  QTest::addColumn<QRect>("text");
  using L = TButtonLayout;
  // Centred together: 16 + 4 + 40 = 60 wide, (100 - 60) / 2 = 20 from the left.
  QTest::newRow("left centred") << L::blGlyphLeft << -1 << 4 << QRect(20, 7, 16, 16)
                                << QRect(40, 10, 40, 10);
  // Mirror of the row above: the caption starts at 20 and ends at 60, and the glyph starts 4 later
  // at 64 and ends at 80.
  QTest::newRow("right centred") << L::blGlyphRight << -1 << 4 << QRect(64, 7, 16, 16)
                                 << QRect(20, 10, 40, 10);
  // With a margin the pair starts at the margin: the caption is at 5 + 16 + 4 = 25.
  QTest::newRow("left margin 5") << L::blGlyphLeft << 5 << 4 << QRect(5, 7, 16, 16)
                                 << QRect(25, 10, 40, 10);
  // Spacing -1: the caption centred in the room after the glyph (5 + 16 = 21, 79 left).
  QTest::newRow("left margin 5 centred caption")
      << L::blGlyphLeft << 5 << -1 << QRect(5, 7, 16, 16) << QRect(40, 10, 40, 10);
  // From the right: the glyph is at 100 - 5 - 16 = 79, and the caption ends 2 before it, at 77, so
  // it starts at 37.
  QTest::newRow("right margin 5") << L::blGlyphRight << 5 << 2 << QRect(79, 7, 16, 16)
                                  << QRect(37, 10, 40, 10);
  // Both -1: equal thirds of the free room (100 - 56) / 3 = 14.
  QTest::newRow("left evenly") << L::blGlyphLeft << -1 << -1 << QRect(14, 7, 16, 16)
                               << QRect(44, 10, 40, 10);
  // Vertical: 16 + 4 + 10 = 30 high, starting at 0; centred across the 100 pixels.
  QTest::newRow("top centred") << L::blGlyphTop << -1 << 4 << QRect(42, 0, 16, 16)
                               << QRect(30, 20, 40, 10);
  // The caption takes rows 0 to 10, and the glyph comes after the spacing at 10 + 4 = 14.
  QTest::newRow("bottom centred") << L::blGlyphBottom << -1 << 4 << QRect(42, 14, 16, 16)
                                  << QRect(30, 0, 40, 10);
}

void TestControls::layout() {
  QFETCH(TButtonLayout, layout);
  QFETCH(int, margin);
  QFETCH(int, spacing);
  // The layout is computed without a widget, so these rows check only the arithmetic.
  const TBitBtnGeometry g =
      LayoutBitBtn(QRect(0, 0, 100, 30), QSize(16, 16), QSize(40, 10), layout, margin, spacing);
  QTEST(g.Glyph, "glyph");
  QTEST(g.Text, "text");
}

void TestControls::glyphIndex() {
  // With too few pictures in the strip, a state falls back to picture 0. Disabled uses picture 1
  // once there are 2 pictures, and exclusive uses picture 3 once there are 4.
  QCOMPARE(GlyphIndex(TButtonState::bsDisabled, 1), 0);
  QCOMPARE(GlyphIndex(TButtonState::bsDisabled, 2), 1);
  QCOMPARE(GlyphIndex(TButtonState::bsExclusive, 3), 0);
  QCOMPARE(GlyphIndex(TButtonState::bsExclusive, 4), 3);
  // Without a glyph the caption alone is centred and takes no spacing.
  const TBitBtnGeometry g =
      LayoutBitBtn(QRect(0, 0, 100, 30), QSize(), QSize(40, 10), TButtonLayout::blGlyphLeft, -1, 4);
  QVERIFY(g.Glyph.isEmpty());
  // (100 - 40) / 2 = 30 across and (30 - 10) / 2 = 10 down.
  QCOMPARE(g.Text, QRect(30, 10, 40, 10));
}

void TestControls::kindsCloseTheirDialog_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<int>("result");
  QTest::addColumn<QString>("caption");
  // The expected results are the shared modal result values. The & in a caption marks its mnemonic
  // letter.
  QTest::newRow("OK") << int(TBitBtnKind::bkOK) << mrOk << "OK";
  QTest::newRow("Cancel") << int(TBitBtnKind::bkCancel) << mrCancel << "Cancel";
  QTest::newRow("Yes") << int(TBitBtnKind::bkYes) << mrYes << "&Yes";
  QTest::newRow("No") << int(TBitBtnKind::bkNo) << mrNo << "&No";
  QTest::newRow("Close") << int(TBitBtnKind::bkClose) << mrClose << "&Close";
}

void TestControls::kindsCloseTheirDialog() {
  QFETCH(int, kind);
  QDialog dialog;
  // The dialog owns the button through its parent and deletes it when it goes out of scope.
  auto* button = new TWBitBtn(static_cast<TBitBtnKind>(kind), &dialog);
  QTEST(button->text(), "caption");
  QVERIFY(!button->Glyph().isNull());
  QSignalSpy finished(&dialog, &QDialog::finished);
  dialog.show();
  QTest::mouseClick(button, Qt::LeftButton);
  QCOMPARE(finished.count(), 1);
  // The first argument of finished is the result that the button's kind set.
  QTEST(finished.at(0).at(0).toInt(), "result");
  QVERIFY(!dialog.isVisible());
}

void TestControls::customButtonLeavesDialogOpen() {
  QDialog dialog;
  auto* button = new TWBitBtn(&dialog);
  button->setText("Apply");
  QSignalSpy clicked(button, &QPushButton::clicked);
  dialog.show();
  QTest::mouseClick(button, Qt::LeftButton);
  QCOMPARE(clicked.count(), 1);
  // A button with no kind still emits clicked, but it ends nothing.
  QVERIFY(dialog.isVisible());
  // The help kind carries no result either.
  button->SetKind(TBitBtnKind::bkHelp);
  QTest::mouseClick(button, Qt::LeftButton);
  QVERIFY(dialog.isVisible());
}

void TestControls::glyphStripCountsPictures() {
  TWBitBtn button;
  // The strip is split into square pictures as tall as it is high, so 64 / 16 gives 4.
  QPixmap strip(64, 16);
  strip.fill(Qt::red);
  button.SetGlyph(strip);
  QCOMPARE(button.NumGlyphs(), 4);
  button.setText("Go");
  // Width of the glyph, the default spacing of 4 and the caption.
  QVERIFY(button.sizeHint().width() >= 16 + 4 + button.fontMetrics().horizontalAdvance("Go"));
  TWSpdBtn speed;
  speed.SetGlyph(strip.copy(0, 0, 32, 16));
  QCOMPARE(speed.NumGlyphs(), 2);
  // The icon is one picture of the strip, not the whole 32 x 16 strip.
  QCOMPARE(speed.iconSize(), QSize(16, 16));
}

// Three tools in one row: pressing each puts exactly that one down.
void TestControls::groupKeepsOneDown() {
  QWidget bar;
  TWSpdBtn* tools[3];
  for (auto*& t : tools) {
    t = new TWSpdBtn(&bar);
    t->SetGroupIndex(1);
  }
  tools[0]->SetDown(true);
  bar.show();
  // Clicking 2 twice checks that the down button of a group does not go up by default when clicked
  // again.
  for (int pressed : {1, 2, 2, 0}) {
    QTest::mouseClick(tools[pressed], Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
      QCOMPARE(tools[i]->Down(), i == pressed);
  }
  // By code the same rule holds, and a change is reported once.
  QSignalSpy changed(tools[2], &TWSpdBtn::downChanged);
  tools[2]->SetDown(true);
  tools[2]->SetDown(true);
  // The second SetDown(true) leaves the state unchanged, so no further signal is emitted.
  QCOMPARE(changed.count(), 1);
  // tools[0] was down from the last click, and SetDown on tools[2] put it up.
  QVERIFY(!tools[0]->Down());
}

void TestControls::groupsArePerParentAndIndex() {
  QWidget bar, other;
  auto* a = new TWSpdBtn(&bar);
  auto* b = new TWSpdBtn(&bar);
  auto* c = new TWSpdBtn(&bar);
  auto* d = new TWSpdBtn(&other);
  a->SetGroupIndex(1);
  b->SetGroupIndex(1);
  c->SetGroupIndex(2);
  d->SetGroupIndex(1);
  a->SetDown(true);
  c->SetDown(true);
  d->SetDown(true);
  QVERIFY(a->Down() && c->Down() && d->Down());
  // Only a shares both parent and index with b. c is in another index and d has another parent, so
  // both stay down.
  b->SetDown(true);
  QVERIFY(!a->Down());
  QVERIFY(b->Down() && c->Down() && d->Down());
}

void TestControls::allowAllUp_data() {
  QTest::addColumn<bool>("allowAllUp");
  QTest::addColumn<bool>("downAfterSecondClick");
  QTest::newRow("stays down") << false << true;
  QTest::newRow("all up allowed") << true << false;
}

void TestControls::allowAllUp() {
  QFETCH(bool, allowAllUp);
  QWidget bar;
  auto* a = new TWSpdBtn(&bar);
  a->SetGroupIndex(3);
  // The first click puts the button down in either case; only the second click depends on this
  // flag.
  a->SetAllowAllUp(allowAllUp);
  bar.show();
  QTest::mouseClick(a, Qt::LeftButton);
  QVERIFY(a->Down());
  QTest::mouseClick(a, Qt::LeftButton);
  QTEST(a->Down(), "downAfterSecondClick");
}

// A button left at the default group index 0 acts as a plain push button.
void TestControls::indexZeroSpringsBack() {
  QWidget bar;
  auto* a = new TWSpdBtn(&bar);
  QSignalSpy clicked(a, &QAbstractButton::clicked);
  bar.show();
  QTest::mouseClick(a, Qt::LeftButton);
  QCOMPARE(clicked.count(), 1);
  // It emitted clicked but did not stay down.
  QVERIFY(!a->Down());
  a->SetDown(true);
  // Outside a group, SetDown(true) is ignored.
  QVERIFY(!a->Down());
  // Leaving its group puts a down button up.
  a->SetGroupIndex(1);
  a->SetDown(true);
  a->SetGroupIndex(0);
  QVERIFY(!a->Down());
  // The button is also checked to be flat after it leaves the group.
  QVERIFY(a->Flat());
}

// Uses Qt's standard test main, not the last-resort check that HUE_TEST_MAIN adds.
QTEST_MAIN(TestControls)
#include "tst_controls.moc"
