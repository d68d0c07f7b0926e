// The coloring window's colours and tools, driven by real clicks on the palette and the mixer:
// the dropper and the mixer, picking up paint, colour positions skipping empty mixer blobs, what
// each tool's click does, tool and size highlighting, Enter cycling the tools, and the clicks and
// pointers refused in the tools that cannot use a blob.
#include <QtTest>

#include "PaintTestFolder.h"
#include "SafeTestMain.h"
#include "imaging/ColorModel.h"
#include "ui/PaintBlobs.h"
#include "ui/PainterWidget.h"

using namespace hue;
using namespace hue::test;

namespace {

// Mixer blob 2 is colour position kTestPalSize + 2, which the mixer cases check.
constexpr int kBlob = 2;  // the mixer blob the mixer cases click

// Clicks blob n of the palette or the mixer (blobs are 20 x 20 in a row).
void ClickBlob(TPaintBlobs& blobs, int n) {
  // Clicks the centre of the blob, for example (50, 10) for blob 2.
  QTest::mouseClick(&blobs, Qt::LeftButton, {}, QPoint(20 * n + 10, 10));
}

int SoundCount(TfrmPaint& w, TSoundEffect e) {
  return w.Sounds().PlayCount(e);
}

// The ids of the active hot spots among first..last.
QList<int> ActiveSpots(TfrmPaint& w, int first, int last) {
  QList<int> ids;
  for (int id = first; id <= last; ++id)
    if (w.HotSpots().ById(id)->Active) ids << id;
  return ids;
}

}  // namespace

class TstPaintTools : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void mixerWithDropper_data();
  void mixerWithDropper();
  void pickUpFromPalette_data();
  void pickUpFromPalette();
  void dropperOnPage_data();
  void dropperOnPage();
  void colorSlotSkipsEmptyMixerBlobs_data();
  void colorSlotSkipsEmptyMixerBlobs();
  void paletteAndMixerInPaintTools();
  void toolClicks_data();
  void toolClicks();
  void toolAndSizeHighlighting_data();
  void toolAndSizeHighlighting();
  void unavailableSizeSpotTakesNoPointer();
  void enterSevenTimesReturns();
  void refusedClicksAndPointers_data();
  void refusedClicksAndPointers();
  void palettesTurn();
  void mixModeShowsOnThePointer();

 private:
  std::unique_ptr<TPaintFolder> folder_;
};

void TstPaintTools::initTestCase() {
  // The theme is written once; each test starts from fresh settings, pages and catalog.
  folder_ = std::make_unique<TPaintFolder>();
}

void TstPaintTools::init() {
  folder_->Settings();
  folder_->Page("a.wbx", "Title a");
  folder_->Catalog({"a.wbx"});
  folder_->Open();
}

// The dropper holds at most 5 drops. Squeezing it into a blob mixes in drops/6 of its colour, so 3
// drops give 0.5 and 1 drop gives 1/6. An empty blob simply takes the dropper's colour. Squeezing
// empties the dropper, and each pick-up adds one drop of the blob's colour.
void TstPaintTools::mixerWithDropper_data() {
  QTest::addColumn<TColor>("blob");
  QTest::addColumn<int>("drops");
  QTest::addColumn<TColor>("dropper");
  QTest::addColumn<bool>("mixToBrush");
  QTest::addColumn<TColor>("blobAfter");
  QTest::addColumn<int>("dropsAfter");
  QTest::addColumn<int>("ins");   // DropperIn played
  QTest::addColumn<int>("outs");  // DropperOut played
  QTest::newRow("empty blob, empty dropper: nothing")
      << clNoColor << 0 << clNoColor << true << clNoColor << 0 << 0 << 0;
  QTest::newRow("3 blue into an empty blob")
      << clNoColor << 3 << kBlue << true << kBlue << 0 << 0 << 1;
  QTest::newRow("3 blue into a red blob")
      << kRed << 3 << kBlue << true << MixColors(kRed, kBlue, 0.5) << 0 << 0 << 1;
  QTest::newRow("1 green into a red blob")
      << kRed << 1 << kGreen << true << MixColors(kRed, kGreen, 1 / 6.0) << 0 << 0 << 1;
  // With MixToBrush off the blob still mixes (5 drops give 5/6). The paint colour is the only
  // thing left unchanged.
  QTest::newRow("5 blue into a red blob, MixToBrush off")
      << kRed << 5 << kBlue << false << MixColors(kRed, kBlue, 5 / 6.0) << 0 << 0 << 1;
  QTest::newRow("empty dropper takes from a red blob")
      << kRed << 0 << clNoColor << true << kRed << 1 << 1 << 0;
  QTest::newRow("2 red take another red") << kRed << 2 << kRed << true << kRed << 3 << 1 << 0;
  // A full dropper over a blob of its own colour can take nothing more, so no sound plays.
  QTest::newRow("5 red, red blob: full, nothing")
      << kRed << 5 << kRed << true << kRed << 5 << 0 << 0;
}

void TstPaintTools::mixerWithDropper() {
  QFETCH(TColor, blob);
  QFETCH(int, drops);
  QFETCH(TColor, dropper);
  QFETCH(bool, mixToBrush);
  QFETCH(TColor, blobAfter);
  QFETCH(int, dropsAfter);
  QFETCH(int, ins);
  QFETCH(int, outs);
  WBIni().SetMixToBrush(mixToBrush);
  auto w = folder_->StartWindow();
  w->Painter().SetPaintMode(pmDropper);
  w->Coloring().SetMixerColor(kBlob, blob);
  w->SetDropper(drops, dropper);
  const TColor paintBefore = w->Painter().PaintColor();
  ClickBlob(w->Mixer(), kBlob);
  QCOMPARE(w->Mixer().BlobColor(kBlob), blobAfter);
  QCOMPARE(w->DropperLevel(), dropsAfter);
  // After a squeeze the dropper is empty and has no colour. Drops remain only in the pick-up rows,
  // and there the dropper holds the blob's colour.
  QCOMPARE(w->DropperColor(), dropsAfter == 0 ? clNoColor : blob);
  QCOMPARE(SoundCount(*w, TSoundEffect::DropperIn), ins);
  QCOMPARE(SoundCount(*w, TSoundEffect::DropperOut), outs);
  // A mixture becomes the paint colour exactly when MixToBrush is on.
  const bool mixed = outs == 1 && mixToBrush;
  QCOMPARE(w->Painter().PaintColor(), mixed ? blobAfter : paintBefore);
  // The colour position starts at 0 and moves to the mixer blob only when the mixture becomes the
  // paint colour.
  QCOMPARE(w->ColorSlot(), mixed ? kTestPalSize + kBlob : 0);
}

void TstPaintTools::pickUpFromPalette_data() {
  QTest::addColumn<int>("drops");
  QTest::addColumn<TColor>("dropper");
  // Palette One's blobs, in order, are red, green, blue and yellow.
  QTest::addColumn<int>("blob");  // of palette One: red, green, blue, yellow
  QTest::addColumn<int>("dropsAfter");
  QTest::addColumn<TColor>("dropperAfter");
  QTest::addColumn<int>("ins");
  QTest::newRow("empty, red") << 0 << clNoColor << 0 << 1 << kRed << 1;
  QTest::newRow("2 red, red") << 2 << kRed << 0 << 3 << kRed << 1;
  // A full dropper of the same colour cannot take more. A different colour replaces its contents
  // with a single new drop.
  QTest::newRow("5 green, green again: nothing") << 5 << kGreen << 1 << 5 << kGreen << 0;
  QTest::newRow("5 green, yellow: 1 yellow") << 5 << kGreen << 3 << 1 << kYellow << 1;
}

void TstPaintTools::pickUpFromPalette() {
  QFETCH(int, drops);
  QFETCH(TColor, dropper);
  QFETCH(int, blob);
  QFETCH(int, dropsAfter);
  QFETCH(TColor, dropperAfter);
  QFETCH(int, ins);
  auto w = folder_->StartWindow();
  w->Painter().SetPaintMode(pmDropper);
  w->SetDropper(drops, dropper);
  const TColor paint = w->Painter().PaintColor();
  ClickBlob(w->Palette(), blob);
  QCOMPARE(w->DropperLevel(), dropsAfter);
  QCOMPARE(w->DropperColor(), dropperAfter);
  // The dropper's pointer index follows its level, so 1 drop gives 4 and 5 drops give 8.
  QCOMPARE(w->DropperCursor(), 3 + dropsAfter);
  QCOMPARE(SoundCount(*w, TSoundEffect::DropperIn), ins);
  QCOMPARE(w->Painter().PaintColor(), paint);  // the dropper does not paint
}

void TstPaintTools::dropperOnPage_data() {
  QTest::addColumn<QPoint>("at");
  QTest::addColumn<bool>("filledRed");
  QTest::addColumn<int>("dropsAfter");
  QTest::addColumn<TColor>("dropperAfter");
  QTest::newRow("the black outline") << QPoint(30, 10) << false << 0 << clNoColor;
  // The frame at (0, 0) gives no drop even after red is filled at (5, 5). The black outline gives
  // none either.
  QTest::newRow("the frame") << QPoint(0, 0) << true << 0 << clNoColor;
  QTest::newRow("white paper") << QPoint(5, 5) << false << 1 << kWhite;
  QTest::newRow("painted red") << QPoint(5, 5) << true << 1 << kRed;
}

void TstPaintTools::dropperOnPage() {
  QFETCH(QPoint, at);
  QFETCH(bool, filledRed);
  QFETCH(int, dropsAfter);
  QFETCH(TColor, dropperAfter);
  auto w = folder_->StartWindow();
  // Filling here uses the starting tool and colour, which turns the area at (5, 5) red.
  if (filledRed) w->Painter().ClickAt({5, 5});
  w->Painter().SetPaintMode(pmDropper);
  w->Painter().ClickAt({at.x(), at.y()});
  QCOMPARE(w->DropperLevel(), dropsAfter);
  QCOMPARE(w->DropperColor(), dropperAfter);
}

void TstPaintTools::colorSlotSkipsEmptyMixerBlobs_data() {
  QTest::addColumn<QList<TColor>>("mixer");
  QTest::addColumn<int>("from");
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("slot");
  QTest::addColumn<TColor>("paint");
  const TColor e = clNoColor, mixed = 0x336699;
  // Positions 0 to 3 hold palette blobs and are always counted. Positions 4 to 6 are mixer blobs
  // and are skipped while they are empty.
  const int comma = Qt::Key_Comma, period = Qt::Key_Period;
  // Positions 0..3 are the palette, 4..6 the mixer.
  QTest::newRow("',' from 0, mixer empty: last palette blob")
      << QList<TColor>{e, e, e} << 0 << comma << 3 << kYellow;
  QTest::newRow("',' from 0: the non-empty mixer blob nearest the end")
      << QList<TColor>{e, mixed, e} << 0 << comma << 5 << mixed;
  QTest::newRow("',' from 0: the last mixer blob")
      << QList<TColor>{mixed, e, kBlue} << 0 << comma << 6 << kBlue;
  QTest::newRow("'.' from the last palette blob skips to mixer blob 2")
      << QList<TColor>{e, e, mixed} << 3 << period << 6 << mixed;
  QTest::newRow("'.' from the last palette blob, mixer empty: wraps to 0")
      << QList<TColor>{e, e, e} << 3 << period << 0 << kRed;
  // Going forward from 4, positions 5 and 6 are empty, so the position wraps around to 0 (red).
  QTest::newRow("'.' from mixer blob 0 over empty ones wraps to 0")
      << QList<TColor>{mixed, e, e} << 4 << period << 0 << kRed;
  // Going back from 6, position 5 is empty, so the position lands on 4.
  QTest::newRow("',' from mixer blob 2 over an empty one")
      << QList<TColor>{mixed, e, kBlue} << 6 << comma << 4 << mixed;
}

void TstPaintTools::colorSlotSkipsEmptyMixerBlobs() {
  QFETCH(QList<TColor>, mixer);
  QFETCH(int, from);
  QFETCH(int, key);
  QFETCH(int, slot);
  QFETCH(TColor, paint);
  auto w = folder_->StartWindow();
  // The mixer colours are set directly rather than by dropper clicks. Starting positions that lie
  // in the mixer need their blob filled first.
  for (int i = 0; i < mixer.size(); ++i)
    w->Coloring().SetMixerColor(i, mixer[i]);
  w->SelectColorSlot(from);
  // Confirms that the starting position was accepted before the key is pressed.
  QCOMPARE(w->ColorSlot(), from);
  QTest::keyClick(w.get(), Qt::Key(key));
  QCOMPARE(w->ColorSlot(), slot);
  QCOMPARE(w->Painter().PaintColor(), paint);
}

void TstPaintTools::paletteAndMixerInPaintTools() {
  auto w = folder_->StartWindow();
  const int gets = SoundCount(*w, TSoundEffect::GetPaint);
  // A palette click sets the colour and moves the keyboard position (and the mark) there.
  ClickBlob(w->Palette(), 2);
  QCOMPARE(w->Painter().PaintColor(), kBlue);
  QCOMPARE(w->ColorSlot(), 2);
  QCOMPARE(w->Palette().MarkedBlob(), 2);
  QCOMPARE(SoundCount(*w, TSoundEffect::GetPaint), gets + 1);
  // A mixer click: an empty blob does nothing, a filled one becomes the position and colour.
  w->Painter().SetPaintMode(pmBrush);
  // An empty mixer blob is ignored, so the paint colour stays blue from the palette click.
  ClickBlob(w->Mixer(), 1);
  QCOMPARE(w->Painter().PaintColor(), kBlue);
  w->Coloring().SetMixerColor(1, 0x123456);
  ClickBlob(w->Mixer(), 1);
  QCOMPARE(w->Painter().PaintColor(), TColor(0x123456));
  QCOMPARE(w->ColorSlot(), kTestPalSize + 1);
  // The tap tool washes a mixer blob.
  w->Painter().SetPaintMode(pmTap);
  ClickBlob(w->Mixer(), 1);
  QCOMPARE(w->Mixer().BlobColor(1), clNoColor);
  // Washing a filled blob plays one Wash sound. The second click finds the blob already empty and
  // plays nothing.
  QCOMPARE(SoundCount(*w, TSoundEffect::Wash), 1);
  ClickBlob(w->Mixer(), 1);  // already empty: no sound
  QCOMPARE(SoundCount(*w, TSoundEffect::Wash), 1);
}

void TstPaintTools::toolClicks_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<int>("sound");
  QTest::addColumn<bool>("paintChanged");
  QTest::addColumn<bool>("outlineChanged");
  QTest::newRow("fill") << int(pmFill) << int(TSoundEffect::Splash) << true << false;
  QTest::newRow("brush") << int(pmBrush) << int(TSoundEffect::StrokeUp) << true << false;
  QTest::newRow("masked brush") << int(pmMBrush) << int(TSoundEffect::StrokeUp) << true << false;
  QTest::newRow("marker") << int(pmMarker) << int(TSoundEffect::StrokeUp) << true << true;
  QTest::newRow("eraser") << int(pmEraser) << int(TSoundEffect::StrokeUp) << true << true;
  // The tap washes the page and clears both flags, however it was colored before.
  QTest::newRow("tap") << int(pmTap) << int(TSoundEffect::Wash) << false << false;
}

void TstPaintTools::toolClicks() {
  QFETCH(int, mode);
  QFETCH(int, sound);
  QFETCH(bool, paintChanged);
  QFETCH(bool, outlineChanged);
  auto w = folder_->StartWindow();
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  // In the starting tool this fills the right half red, giving the tap something to wash away.
  if (mode == pmTap) w->Painter().ClickAt({40, 20});  // the right half red, to be washed
  w->Painter().SetPaintMode(TPaintMode(mode));
  // Sounds are counted relative to this moment, so sounds played during start-up do not count.
  const int before = SoundCount(*w, TSoundEffect(sound));
  // This is a real mouse click on the page widget, which is why the window is shown and exposed
  // first.
  QTest::mouseClick(&w->PainterWidget(), Qt::LeftButton, {}, QPoint(5, 5));
  QCOMPARE(SoundCount(*w, TSoundEffect(sound)), before + 1);
  QCOMPARE(w->PaintChanged(), paintChanged);
  QCOMPARE(w->OutlineChanged(), outlineChanged);
  if (mode == pmTap) QCOMPARE(w->Painter().ColorAt({40, 20}), kWhite);
}

void TstPaintTools::toolAndSizeHighlighting_data() {
  QTest::addColumn<QList<int>>("clicks");  // hot spot ids
  QTest::addColumn<int>("tool");
  QTest::addColumn<QList<int>>("sizes");  // active size hot spots
  QTest::addColumn<int>("brushSize");
  // The tool hot spot ids are pcFill plus the paint mode, and the seven size spots are pcSize0 to
  // pcSize0 + 6. The tap is tested through pcTap.
  const int size0 = pcSize0, fill = pcFill, tap = pcTap;
  const int brush = fill + int(pmBrush), mbrush = fill + int(pmMBrush),
            dropper = fill + int(pmDropper), marker = fill + int(pmMarker),
            eraser = fill + int(pmEraser);
  // The sizes seen here are Size0 = 2, Size2 = 6, Size4 = 12, Size5 = 20 and Size6 = 30. The
  // marker starts at Size0, the brush at Size4 and the eraser at Size2.
  QTest::newRow("start") << QList<int>{} << fill << QList<int>{} << 12;
  QTest::newRow("marker") << QList<int>{marker} << marker << QList<int>{size0} << 2;
  QTest::newRow("marker, then brush")
      << QList<int>{marker, brush} << brush << QList<int>{size0 + 4} << 12;
  QTest::newRow("eraser") << QList<int>{eraser} << eraser << QList<int>{size0 + 2} << 6;
  // The fill has no size, so clicking a size spot only clears the highlight and leaves the brush
  // size at 12.
  QTest::newRow("Size3 under fill only clears")
      << QList<int>{size0 + 3} << fill << QList<int>{} << 12;
  // The masked brush uses the brush's remembered Size6, not the marker's Size1.
  QTest::newRow("brush Size6, marker Size1, masked brush keeps Size6")
      << QList<int>{brush, size0 + 6, marker, size0 + 1, mbrush} << mbrush << QList<int>{size0 + 6}
      << 30;
  QTest::newRow("marker Size5, eraser, marker again keeps Size5")
      << QList<int>{marker, size0 + 5, eraser, marker} << marker << QList<int>{size0 + 5} << 20;
  QTest::newRow("brush, then dropper: no size")
      << QList<int>{brush, dropper} << dropper << QList<int>{} << 12;
  QTest::newRow("tap") << QList<int>{tap} << tap << QList<int>{} << 12;
}

void TstPaintTools::toolAndSizeHighlighting() {
  QFETCH(QList<int>, clicks);
  QFETCH(int, tool);
  QFETCH(QList<int>, sizes);
  QFETCH(int, brushSize);
  auto w = folder_->StartWindow();
  int toolClicks = 0;
  for (int id : clicks) {
    w->HotSpotClick(*w->HotSpots().ById(id));
    // Only tool spots count, because size spot ids lie below pcFill.
    toolClicks += id >= pcFill ? 1 : 0;
  }
  QCOMPARE(int(w->Painter().PaintMode()), tool - pcFill);
  // Exactly one tool spot is lit: the one for the current tool.
  QCOMPARE(ActiveSpots(*w, pcFill, pcTap), QList<int>{tool});
  QCOMPARE(ActiveSpots(*w, pcSize0, pcSize0 + 6), sizes);
  QCOMPARE(w->Painter().BrushSize(), brushSize);
  // The size spots look unavailable in the tools without a size.
  const bool sized = ToolHasSize(TPaintMode(tool - pcFill));
  // The size spots take up every id from pcSize0 up to just below pcFill.
  for (int id = pcSize0; id < pcFill; ++id)
    QCOMPARE(w->HotSpots().ById(id)->Enabled(), sized);
  // One ToolChange at start-up and one per tool click.
  QCOMPARE(SoundCount(*w, TSoundEffect::ToolChange), 1 + toolClicks);
}

// Under the fill a size spot neither lights up nor presses nor shows the hand; with the brush it
// does all three.
void TstPaintTools::unavailableSizeSpotTakesNoPointer() {
  auto w = folder_->StartWindow();
  w->show();
  QVERIFY(QTest::qWaitForWindowExposed(w.get()));
  THotSpot& spot = *w->HotSpots().ById(pcSize0 + 3);
  const TRect r = spot.BoundsRect();
  // The spot's bounds are in content coordinates, so ContentOrigin turns their centre into window
  // coordinates.
  const QPoint at = QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2) + w->ContentOrigin();
  for (const bool brush : {false, true}) {
    w->HotSpotClick(*w->HotSpots().ById(brush ? pcFill + int(pmBrush) : pcFill));
    QTest::mouseMove(w.get(), at);
    // The hover state is polled because it changes only once the move event has been handled.
    QTRY_COMPARE(spot.State, brush ? THotSpot::kHighlighted : THotSpot::kNormal);
    QCOMPARE(w->cursor().shape(), brush ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QTest::mousePress(w.get(), Qt::LeftButton, {}, at);
    QCOMPARE(spot.State, brush ? THotSpot::kPressed : THotSpot::kNormal);
    QTest::mouseRelease(w.get(), Qt::LeftButton, {}, at);
    QCOMPARE(w->Coloring().ActiveSizeSpot(), brush ? 3 : kNoSpot);
    // Moving the pointer off the spot resets its hover state before the next pass.
    QTest::mouseMove(w.get(), QPoint(1, 1) + w->ContentOrigin());
  }
}

void TstPaintTools::enterSevenTimesReturns() {
  auto w = folder_->StartWindow();
  for (TPaintMode start : {pmFill, pmEraser}) {
    w->Painter().SetPaintMode(start);
    QList<int> seen;
    // Seven presses of Enter must visit each of the seven tools once and end on the tool they
    // started from. The list is sorted so the order of the visits does not matter.
    for (int i = 0; i < 7; ++i) {
      QTest::keyClick(w.get(), Qt::Key_Return);
      seen << w->Painter().PaintMode();
    }
    QCOMPARE(w->Painter().PaintMode(), start);
    std::sort(seen.begin(), seen.end());
    QCOMPARE(seen, (QList<int>{0, 1, 2, 3, 4, 5, 6}));  // every tool once
  }
}

void TstPaintTools::refusedClicksAndPointers_data() {
  QTest::addColumn<int>("mode");
  QTest::addColumn<bool>("paletteRefused");
  QTest::addColumn<bool>("mixerRefused");
  QTest::newRow("fill") << int(pmFill) << false << false;
  QTest::newRow("dropper") << int(pmDropper) << false << false;
  QTest::newRow("marker") << int(pmMarker) << true << true;
  QTest::newRow("eraser") << int(pmEraser) << true << true;
  QTest::newRow("tap") << int(pmTap) << true << false;
}

void TstPaintTools::refusedClicksAndPointers() {
  QFETCH(int, mode);
  QFETCH(bool, paletteRefused);
  QFETCH(bool, mixerRefused);
  // Picture pointers are turned on, so the page shows a bitmap pointer, while refused areas show
  // the forbidden pointer.
  folder_->Settings({"UseImgCursors=1"});
  folder_->CursorPictures();
  auto w = folder_->StartWindow();
  // Filling mixer blob 0 gives the refused modes a colour that must survive the click, and gives
  // the tap something to wash.
  w->Coloring().SetMixerColor(0, kBlue);
  w->Painter().SetPaintMode(TPaintMode(mode));
  QCOMPARE(w->Palette().cursor().shape() == Qt::ForbiddenCursor, paletteRefused);
  QCOMPARE(w->Mixer().cursor().shape() == Qt::ForbiddenCursor, mixerRefused);
  QCOMPARE(w->PainterWidget().cursor().shape(), Qt::BitmapCursor);
  const TColor paint = w->Painter().PaintColor();
  const int drops = w->DropperLevel();
  ClickBlob(w->Palette(), 1);
  if (paletteRefused) {
    QCOMPARE(w->Painter().PaintColor(), paint);
    QCOMPARE(w->DropperLevel(), drops);
  }
  ClickBlob(w->Mixer(), 0);
  if (mixerRefused) QCOMPARE(w->Mixer().BlobColor(0), kBlue);
  // The tap is refused on the palette but still washes the mixer.
  if (mode == pmTap) QCOMPARE(w->Mixer().BlobColor(0), clNoColor);
}

void TstPaintTools::palettesTurn() {
  auto w = folder_->StartWindow();
  QCOMPARE(w->Palettes().Count(), 3);  // the palette not in use is left out
  // Next goes from One to Two, then Three, then wraps back to One. Previous wraps from One to
  // Three. Each click plays one more PageTurn sound.
  const QList<QPair<int, TColor>> steps = {{pcNextPal, kPaletteTwo[0]},
                                           {pcNextPal, kPaletteThree[0]},
                                           {pcNextPal, kPaletteOne[0]},
                                           {pcPrevPal, kPaletteThree[0]}};
  int turns = 0;
  for (const auto& [id, first] : steps) {
    w->HotSpotClick(*w->HotSpots().ById(id));
    QCOMPARE(w->Palette().BlobColor(0), first);
    QCOMPARE(SoundCount(*w, TSoundEffect::PageTurn), ++turns);
  }
}

// "/" goes paint over, darken, lighten, paint over; the paint tools' pointer carries a moon, a
// sun, then nothing, beside its picture; the dropper's never does.
void TstPaintTools::mixModeShowsOnThePointer() {
  folder_->Settings({"UseImgCursors=1"});
  folder_->CursorPictures();
  auto w = folder_->StartWindow();
  w->Painter().SetPaintMode(pmBrush);
  const auto shown = [&] { return w->PainterWidget().cursor().pixmap().toImage(); };
  // The width of the plain pointer is the baseline. A badge makes the picture wider.
  const int plain = shown().width();
  QVERIFY(plain > 0);
  QList<QRgb> badges;
  for (const TPaintMixMode mix : {mmDarken, mmLighten, mmOver}) {
    QTest::keyClick(w.get(), Qt::Key_Slash);
    QCOMPARE(w->Painter().MixMode(), mix);
    const QImage img = shown();
    QCOMPARE(img.width() > plain, mix != mmOver);
    // The pixel 8 from the right edge and 7 from the top lies in the badge. The moon and the sun
    // must differ there and both be fully opaque.
    if (mix != mmOver) badges << img.pixel(img.width() - 8, 7);
    // The fill pointer's badge follows the mix mode, while the dropper pointer never carries one.
    QCOMPARE(w->Cursors().Cursor(int(pmFill))->Badge, MixBadge(pmFill, mix));
    QCOMPARE(w->Cursors().Cursor(w->DropperCursor())->Badge, TMixBadge::None);
  }
  QVERIFY(badges[0] != badges[1]);  // a moon is not a sun
  QVERIFY(qAlpha(badges[0]) == 255 && qAlpha(badges[1]) == 255);
}

HUE_TEST_MAIN(TstPaintTools)
#include "tst_hueland_painttools.moc"
