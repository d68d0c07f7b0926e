// The canvas model: properties and their events, loading, history, coordinates, printing.
#include <gtest/gtest.h>

#include "PainterTestUtil.h"
#include "imaging/ErrorReport.h"
#include "imaging/RasterOps.h"

namespace hue {
namespace {

using testgrid::Make32;
using testgrid::Rows;
using testgrid::SameGrid;
using testpainter::LoadPage;
using testpainter::Outline;
using testpainter::Paint;
using testpainter::TRecordingHost;

// A fresh canvas has no picture, so every point reads as clOutside; the default brush size 12
// gives radius 6.
TEST(PainterTest, Defaults) {
  TPainter p;
  EXPECT_EQ(p.ImageWidth(), 0);
  EXPECT_EQ(p.BrushSize(), 12);
  EXPECT_EQ(p.BrushRadius(), 6);
  EXPECT_EQ(p.PaintColor(), 0u);
  EXPECT_EQ(p.PaintMode(), pmFill);
  EXPECT_EQ(p.MixMode(), mmOver);
  EXPECT_EQ(p.Scale(), 1);
  EXPECT_EQ(p.MaxHistory, 10);
  EXPECT_FALSE(p.CanUndo());
  EXPECT_EQ(p.ColorAt({0, 0}), clOutside);
}

// The radius is the size halved and rounded down (3 gives 1, 13 gives 6), and BrushRect spans 2 *
// radius + 1 pixels, so an even size such as 12 covers 13 pixels. Zero and negative sizes are
// stored as 1.
TEST(PainterTest, BrushSizeBelowOneBecomesOne) {
  const struct {
    int set, size, radius;
  } cases[] = {{0, 1, 0}, {-5, 1, 0}, {1, 1, 0}, {3, 3, 1}, {12, 12, 6}, {13, 13, 6}};
  TPainter p;
  for (const auto& c : cases) {
    p.SetBrushSize(c.set);
    EXPECT_EQ(p.BrushSize(), c.size) << c.set;
    EXPECT_EQ(p.BrushRadius(), c.radius) << c.set;
    EXPECT_EQ(p.BrushRect({10, 10}).Width(), 2 * c.radius + 1) << c.set;
  }
}

// Black is stored and reported as 1, and the event receives the stored value, not the one passed.
// Setting an unchanged colour still fires the event.
TEST(PainterTest, PaintColorStoresBlackAsOneAndFiresEveryTime) {
  TPainter p;
  std::vector<TColor> seen;
  p.OnSetPaintColor = [&](TPainter& sender, TColor c) {
    EXPECT_EQ(&sender, &p);
    seen.push_back(c);
  };
  p.SetPaintColor(0);
  p.SetPaintColor(0x123456);
  p.SetPaintColor(0x123456);
  EXPECT_EQ(seen, (std::vector<TColor>{1, 0x123456, 0x123456}));
  EXPECT_EQ(p.PaintColor(), 0x123456u);
}

// The handler gets the mode by reference and whatever it leaves is stored. It also fires when
// setting pmFill, which is already the default mode.
TEST(PainterTest, PaintModeEventFiresForSameModeAndMayChangeIt) {
  TPainter p;
  int events = 0;
  p.OnSetPaintMode = [&](TPainter&, TPaintMode& mode) {
    ++events;
    if (mode == pmTap) mode = pmDropper;  // the owner refuses the tap tool
  };
  p.SetPaintMode(pmFill);
  EXPECT_EQ(events, 1);
  p.SetPaintMode(pmTap);
  EXPECT_EQ(events, 2);
  EXPECT_EQ(p.PaintMode(), pmDropper);
}

// Loading with true builds the outline from the page: the grey pixel becomes a line in the outline
// while the paint layer keeps its grey. The letter r reads as 0x0000FF, and the columns left of 0
// and from 3 on are clOutside.
TEST(PainterTest, LoadingMakesGreyPixelsLinesButKeepsThemGrey) {
  TPainter p;
  TSurface32 page = Make32({"..r", "#.."});
  page.SetPixel(1, 0, 0x808080);
  p.LoadBitmap(page, true);
  EXPECT_EQ(p.ImageWidth(), 3);
  EXPECT_EQ(p.ImageHeight(), 2);
  EXPECT_TRUE(SameGrid(Outline(p), {".##", "#.."}));
  EXPECT_EQ(p.ColorAt({1, 0}), 0x808080u);
  EXPECT_EQ(p.ColorAt({2, 0}), 0x0000FFu);
  EXPECT_EQ(p.ColorAt({3, 0}), clOutside);
  EXPECT_EQ(p.ColorAt({-1, 0}), clOutside);
}

// Loading with false replaces only the paint layer, and only where the two pictures overlap. The
// fourth row of the 2 x 4 picture is dropped, and column 2 of the 3 x 3 page keeps its white.
TEST(PainterTest, LoadingThePaintLayerCopiesTheOverlapOnly) {
  TPainter p;
  LoadPage(p, {"...", "...", "..."});
  p.LoadBitmap(Make32({"rr", "gg", "bb", "yy"}), false);
  EXPECT_TRUE(SameGrid(Paint(p), {"rr.", "gg.", "bb."}));
  EXPECT_TRUE(SameGrid(Outline(p), {"...", "...", "..."}));
}

// The host starts at {-1, -1}, so that value shows that SetControlSize was never called. Once a
// picture exists, the control size is the picture size times the scale.
TEST(PainterTest, ScaleAndAutoSizeSetTheControlSize) {
  TRecordingHost host;
  TPainter p(&host);
  p.SetAutoSize(true);
  EXPECT_EQ(host.size, (TPoint{-1, -1}));  // no picture yet: the size stays
  LoadPage(p, {"....", "...."});
  EXPECT_EQ(host.size, (TPoint{4, 2}));
  p.SetScale(4);
  EXPECT_EQ(p.ScaledWidth(), 16);
  EXPECT_EQ(p.ScaledHeight(), 8);
  EXPECT_EQ(host.size, (TPoint{16, 8}));
}

// Every case fits floor((x + scale / 2) / scale) on each axis. At scale 2, control 3 gives (3 + 1)
// / 2 = 2 and control -3 gives floor(-2 / 2) = -1, so halves round towards the larger value.
TEST(PainterTest, ControlPositionsMapToTheNearestPicturePoint) {
  const struct {
    int scale, x, y;
    TPoint expected;
  } cases[] = {{1, 5, 7, {5, 7}},   {1, -3, -1, {-3, -1}}, {2, 0, 0, {0, 0}},
               {2, 1, 1, {1, 1}},   {2, 2, 3, {1, 2}},     {2, 19, 9, {10, 5}},
               {2, -1, -1, {0, 0}}, {2, -2, -3, {0, -1}},  {2, -4, -5, {-1, -2}},
               {8, 3, 4, {0, 1}},   {8, -4, -12, {0, -1}}};
  TPainter p;
  LoadPage(p, {"..........", ".........."});
  for (const auto& c : cases) {
    p.SetScale(c.scale);
    EXPECT_EQ(p.ControlToPicture(c.x, c.y), c.expected)
        << "scale " << c.scale << " at " << c.x << "," << c.y;
  }
  // The last control column at scale 2 is just outside the picture.
  p.SetScale(2);
  // ScaledWidth is 20 here, and control column 19 gives (19 + 1) / 2 = 10, which equals
  // ImageWidth.
  EXPECT_EQ(p.ControlToPicture(p.ScaledWidth() - 1, 0).X, p.ImageWidth());
}

// Four fills with room for three steps drop the oldest one, the blank page. Three undos therefore
// stop at the first fill, and a further Undo on an empty history changes nothing.
TEST(PainterTest, HistoryKeepsAtMostMaxHistorySteps) {
  TPainter p;
  p.MaxHistory = 3;
  LoadPage(p, {"....", "...."});
  const TColor colours[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF};
  for (TColor c : colours) {
    p.SetPaintColor(c);
    ASSERT_TRUE(p.FillAt({0, 0}));
  }
  EXPECT_EQ(p.HistoryCount(), 3);
  for (int i = 0; i < 3; ++i)
    p.Undo();
  EXPECT_EQ(p.ColorAt({0, 0}), 0x0000FFu);  // the state after the first fill
  EXPECT_FALSE(p.CanUndo());
  p.Undo();
  EXPECT_EQ(p.ColorAt({0, 0}), 0x0000FFu);
}

// Lowering MaxHistory below the count does not trim the history. Each later push adds a step and
// drops one, so the count stays at 5 even with MaxHistory 0.
TEST(PainterTest, LoweringMaxHistoryDropsOneStepPerPush) {
  TPainter p;
  LoadPage(p, {".."});
  for (int i = 0; i < 5; ++i)
    p.PushHistory();
  p.MaxHistory = 2;
  p.PushHistory();
  EXPECT_EQ(p.HistoryCount(), 5);
  p.MaxHistory = 0;
  p.PushHistory();
  EXPECT_EQ(p.HistoryCount(), 5);
  p.ClearHistory();
  EXPECT_FALSE(p.CanUndo());
}

// With no room for history the fill still works, it just leaves nothing to undo.
TEST(PainterTest, NoHistoryWithMaxHistoryZero) {
  TPainter p;
  p.MaxHistory = 0;
  LoadPage(p, {".."});
  p.SetPaintColor(0x0000FF);
  EXPECT_TRUE(p.FillAt({0, 0}));
  EXPECT_FALSE(p.CanUndo());
}

// AssignPicture through LoadPage pushes no step, so a step is pushed by hand before it. The first
// undo restores the 3 x 2 size, resizes the control through the host and brings back both layers.
// The second undo reaches the snapshot taken by the fill itself.
TEST(PainterTest, UndoRestoresTheSizeOfTheSnapshot) {
  TRecordingHost host;
  TPainter p(&host);
  p.SetAutoSize(true);
  LoadPage(p, {"#..", "..."});
  p.SetPaintColor(0x00FF00);
  p.FillAt({1, 1});
  p.PushHistory();
  LoadPage(p, {".....", ".....", "....."});
  ASSERT_EQ(p.ImageWidth(), 5);
  p.Undo();
  EXPECT_EQ(p.ImageWidth(), 3);
  EXPECT_EQ(p.ImageHeight(), 2);
  EXPECT_EQ(host.size, (TPoint{3, 2}));
  EXPECT_TRUE(SameGrid(Paint(p), {"#gg", "ggg"}));
  EXPECT_TRUE(SameGrid(Outline(p), {"#..", "..."}));
  p.Undo();
  EXPECT_TRUE(SameGrid(Paint(p), {"#..", "..."}));
}

// The marker pixel at (2, 1) becomes a line in both layers, so the red fill flows round it.
// CleanPage returns both layers to the assigned picture as one undoable step.
TEST(PainterTest, CleanPageReturnsToTheAssignedPictureAndIsUndoable) {
  TPainter p;
  LoadPage(p, {"#..", "..."});
  p.SetPaintMode(pmMarker);
  p.SetBrushSize(1);
  p.ClickAt({2, 1});
  p.EndStroke();
  p.SetPaintColor(0x0000FF);
  p.SetPaintMode(pmFill);
  p.FillAt({1, 0});
  p.CleanPage();
  EXPECT_TRUE(SameGrid(Paint(p), {"#..", "..."}));
  EXPECT_TRUE(SameGrid(Outline(p), {"#..", "..."}));
  p.Undo();
  EXPECT_TRUE(SameGrid(Paint(p), {"#rr", "rr#"}));
}

// LoadBitmap leaves no assigned picture, so CleanPage keeps the page as it is and pushes no step.
TEST(PainterTest, CleanPageWithoutAnAssignedPictureKeepsThePage) {
  TPainter p;
  p.LoadBitmap(Make32({"#.."}), true);
  p.CleanPage();
  EXPECT_EQ(p.ImageWidth(), 3);
  EXPECT_FALSE(p.CanUndo());
}

// Drawing into OutlineSurface changes only the outline. ReapplyOutline copies its lines into the
// paint layer and repaints the whole control, and the load counts as one of the two whole
// repaints.
TEST(PainterTest, ReapplyOutlineAfterDrawingIntoTheOutline) {
  TRecordingHost host;
  TPainter p(&host);
  LoadPage(p, {"....", "...."});
  p.OutlineSurface().FillRect({0, 0, 4, 1}, false);  // a border line along the top
  p.ReapplyOutline();
  EXPECT_TRUE(SameGrid(Paint(p), {"####", "...."}));
  EXPECT_GE(host.wholeRepaints, 2);
}

// Records the print calls.
class TRecordingPrinter : public IPrintDevice {
 public:
  // The page size depends on the orientation, and the expected cases take a 200 margin from each
  // edge of it.
  TPoint BeginDoc(const std::string& t, TPrintOrientation o) override {
    title = t;
    orientation = o;
    return o == TPrintOrientation::Portrait ? TPoint{4800, 6600} : TPoint{6600, 4800};
  }
  // The call is recorded before the throw, so a failing test can still see what was drawn.
  void StretchDraw(const TRect& r, const TSurface32& pic) override {
    drawn = r;
    pictureWidth = pic.Width();
    if (failDraw) throw EHueError("out of paper");
  }
  void FrameRect(const TRect& r) override { frame = r; }
  void EndDoc() override { ended = true; }
  void AbortDoc() override { aborted = true; }

  std::string title;
  TPrintOrientation orientation{};
  TRect drawn, frame;
  int pictureWidth = 0;
  bool failDraw = false, ended = false, aborted = false;
};

// Trace of the first case: the portrait page less its margins leaves 4400 x 6200. The factor is
// min(4400 / 100, 6200 / 200) = 31, which gives 3100 x 6200, and the left edge is (4800 - 3100) /
// 2 = 850. The wide case uses a factor that is not a whole number, 6200 / 3000, so its height of
// about 2067 is centred between 1366 and 3433.
TEST(PainterPrintTest, OrientationFitAndFrame) {
  const struct {
    int w, h;
    TPrintOrientation orientation;
    TRect expected;
  } cases[] = {
      // 4400 x 6200 available; 100 x 200 enlarged by 31 to 3100 x 6200.
      {100, 200, TPrintOrientation::Portrait, {850, 200, 3950, 6400}},
      // Square pictures print landscape: 4400 / 200 = 22.
      {200, 200, TPrintOrientation::Landscape, {1100, 200, 5500, 4600}},
      // Wide: limited by the width, 6200 / 3000.
      {3000, 1000, TPrintOrientation::Landscape, {200, 1366, 6400, 3433}},
  };
  for (const auto& c : cases) {
    TPainter p;
    p.LoadBitmap(TSurface32(c.w, c.h), true);
    TRecordingPrinter printer;
    p.Print("Dog", printer);
    EXPECT_EQ(printer.title, "Dog");
    EXPECT_EQ(printer.orientation, c.orientation) << c.w << "x" << c.h;
    EXPECT_EQ(printer.drawn, c.expected) << c.w << "x" << c.h;
    EXPECT_EQ(printer.frame, c.expected);
    // The device receives the picture at its own width and stretches it into the drawn rectangle
    // itself.
    EXPECT_EQ(printer.pictureWidth, c.w);
    EXPECT_TRUE(printer.ended);
  }
}

// The exception from StretchDraw reaches the caller only after AbortDoc, and EndDoc is never
// called.
TEST(PainterPrintTest, FailedDrawingAbortsTheDocument) {
  TPainter p;
  p.LoadBitmap(TSurface32(10, 10), true);
  TRecordingPrinter printer;
  printer.failDraw = true;
  EXPECT_THROW(p.Print("x", printer), EHueError);
  EXPECT_TRUE(printer.aborted);
  EXPECT_FALSE(printer.ended);
}

// Without a print hook, Print with no device given throws. EXPECT_THROW does not return early, so
// the old hook is always put back for the later tests.
TEST(PainterPrintTest, NoPrinterIsAClearError) {
  const TPrintHook old = SetPrintHook(nullptr);
  TPainter p;
  p.LoadBitmap(TSurface32(10, 10), true);
  EXPECT_THROW(p.Print("x"), EHueError);
  SetPrintHook(old);
}

}  // namespace
}  // namespace hue
