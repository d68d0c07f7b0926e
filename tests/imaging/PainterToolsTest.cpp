// The canvas tools: fills, strokes of every tool, mix modes, undo of strokes, mouse handling.
#include <gtest/gtest.h>

#include "PainterTestUtil.h"

namespace hue {
namespace {

using testgrid::Make32;
using testgrid::Rows;
using testgrid::SameGrid;
using testpainter::LoadPage;
using testpainter::Outline;
using testpainter::Paint;
using testpainter::TRecordingHost;

// These values are the ones the grid letters r and g read as, so expected grids can use those
// letters.
const TColor kRed = 0x0000FF;
const TColor kGreen = 0x00FF00;

// A canvas at scale 1 with one tool chosen.
struct Canvas {
  // The page is loaded before the tool, colour and brush are set. The brush defaults to size 1,
  // which paints single pixels.
  explicit Canvas(const Rows& page, TPaintMode mode, TColor colour = kRed, int brush = 1) {
    LoadPage(p, page);
    p.SetPaintMode(mode);
    p.SetPaintColor(colour);
    p.SetBrushSize(brush);
  }
  // A press, moves through the points, and a release, all with the left button.
  void Drag(std::initializer_list<TPoint> pts) {
    // The list must hold at least one point. The release is at (0, 0), and the expected grids show
    // that it adds no paint.
    auto it = pts.begin();
    p.MouseDown(TMouseButton::Left, it->X, it->Y);
    for (++it; it != pts.end(); ++it)
      p.MouseMove(it->X, it->Y);
    p.MouseUp(TMouseButton::Left, 0, 0);
  }
  // The host is declared before p, so it already exists when p is built with its address.
  TRecordingHost host;
  TPainter p{&host};
};

// Column 3 is a line from top to bottom, which splits the page into a left area of width 3 and a
// right area of width 4.
const Rows kTwoAreas = {"...#....", "...#....", "...#....", "...#...."};

// A fill on a line pixel (3, 1) or outside the picture (8, 0) returns false. A click on a line
// fires no OnClickAt and pushes no step, while a click in an area fires once and fills that area
// only.
TEST(PainterToolsTest, FillOnALineOrOutsideDoesNothing) {
  Canvas c(kTwoAreas, pmFill);
  int clicks = 0;
  c.p.OnClickAt = [&](TPainter&, const TPoint&) { ++clicks; };
  EXPECT_FALSE(c.p.FillAt({3, 1}));
  EXPECT_FALSE(c.p.FillAt({8, 0}));
  c.p.ClickAt({3, 0});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(c.p.CanUndo());
  c.p.ClickAt({5, 2});
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(SameGrid(Paint(c.p), {"...#rrrr", "...#rrrr", "...#rrrr", "...#rrrr"}));
  EXPECT_TRUE(c.p.CanUndo());
}

// The fill follows the outline, not the paint colour, so the green brush stroke inside the area is
// recoloured too.
TEST(PainterToolsTest, FillRecoloursEarlierBrushStrokes) {
  Canvas c(kTwoAreas, pmBrush, kGreen);
  c.Drag({{5, 1}, {7, 1}});
  EXPECT_TRUE(SameGrid(Paint(c.p), {"...#....", "...#.ggg", "...#....", "...#...."}));
  c.p.SetPaintMode(pmFill);
  c.p.SetPaintColor(kRed);
  c.p.ClickAt({4, 3});
  EXPECT_TRUE(SameGrid(Paint(c.p), {"...#rrrr", "...#rrrr", "...#rrrr", "...#rrrr"}));
}

// Red darkened onto white gives 0x0101FE. Filling again with the same settings gives the same
// value, not a darker one.
TEST(PainterToolsTest, DarkenFlipsTheLowBitsAndIsIdempotent) {
  Canvas c({"..", ".."}, pmFill, 0x0000FF);
  c.p.SetMixMode(mmDarken);
  c.p.ClickAt({0, 0});
  EXPECT_EQ(c.p.ColorAt({1, 1}), 0x0101FEu);  // red 254, green 1, blue 1
  c.p.ClickAt({0, 0});
  EXPECT_EQ(c.p.ColorAt({1, 1}), 0x0101FEu);
}

// Lightening red with green keeps the larger value of each channel, so the result is 0x00FFFF.
TEST(PainterToolsTest, LightenOnlyBrightens) {
  Canvas c({"...."}, pmFill, 0x0000FF);
  c.p.SetPaintColor(0x0000FF);
  c.p.ClickAt({0, 0});
  c.p.SetMixMode(mmLighten);
  c.p.SetPaintColor(0x00FF00);
  c.p.ClickAt({0, 0});
  EXPECT_EQ(c.p.ColorAt({2, 0}), 0x00FFFFu);
}

// Lightening never darkens, so the white brush leaves white as it is and the line stays at 0.
TEST(PainterToolsTest, LightenBrushOverALineLeavesItBlack) {
  Canvas c(kTwoAreas, pmBrush, 0xFFFFFF, 3);
  c.p.SetMixMode(mmLighten);
  c.Drag({{1, 1}, {6, 1}});
  EXPECT_TRUE(SameGrid(Paint(c.p), kTwoAreas));  // white over white and a black line
  EXPECT_EQ(c.p.ColorAt({3, 1}), 0u);
}

// In darken mode the eraser clears line pixels from the outline, but the black pixels in the paint
// layer stay.
TEST(PainterToolsTest, DarkenEraserRemovesTheLineFromTheOutlineOnly) {
  Canvas c(kTwoAreas, pmEraser, kRed, 1);
  c.p.SetMixMode(mmDarken);
  c.Drag({{3, 0}, {3, 3}});
  EXPECT_TRUE(SameGrid(Outline(c.p), {"........", "........", "........", "........"}));
  EXPECT_TRUE(SameGrid(Paint(c.p), kTwoAreas));
}

// The eraser whitens the paint at columns 1 to 3 of row 2 and clears the line pixel at (3, 2) from
// the outline. A fill started in the right area then runs through the gap into the left area.
TEST(PainterToolsTest, EraserWhitensPaintAndOpensTheLine) {
  Canvas c(kTwoAreas, pmFill, kRed);
  c.p.ClickAt({0, 0});
  c.p.SetPaintMode(pmEraser);
  c.p.SetBrushSize(1);
  c.Drag({{1, 2}, {3, 2}});
  EXPECT_TRUE(SameGrid(Paint(c.p), {"rrr#....", "rrr#....", "r.......", "rrr#...."}));
  c.p.SetPaintMode(pmFill);
  c.p.SetPaintColor(kGreen);
  c.p.ClickAt({6, 0});  // the fill now runs through the gap
  EXPECT_EQ(c.p.ColorAt({0, 0}), kGreen);
}

// The marker writes a line into both layers, and the later fill treats it like a line of the page.
TEST(PainterToolsTest, MarkerDrawsLinesThatStopFills) {
  Canvas c({"......", "......", "......"}, pmMarker, kRed, 1);
  c.Drag({{2, 0}, {2, 2}});
  EXPECT_TRUE(SameGrid(Outline(c.p), {"..#...", "..#...", "..#..."}));
  EXPECT_TRUE(SameGrid(Paint(c.p), {"..#...", "..#...", "..#..."}));
  c.p.SetPaintMode(pmFill);
  c.p.ClickAt({0, 0});
  EXPECT_TRUE(SameGrid(Paint(c.p), {"rr#...", "rr#...", "rr#..."}));
}

// The masked brush paints only inside the area where the stroke began. The size 3 brush at row 1
// covers rows 0 to 2, so row 3 stays white, and every pixel to the right of the line stays white
// too.
TEST(PainterToolsTest, MaskedBrushDraggedAcrossALinePaintsOnlyItsOwnArea) {
  Canvas c(kTwoAreas, pmMBrush, kRed, 3);
  c.Drag({{1, 1}, {6, 1}, {6, 2}});
  EXPECT_TRUE(SameGrid(Paint(c.p), {"rrr#....", "rrr#....", "rrr#....", "...#...."}));
  EXPECT_TRUE(SameGrid(Outline(c.p), kTwoAreas));
}

// A stroke that starts on a line fires no click event, pushes no step and paints nothing, even
// after it moves into an area.
TEST(PainterToolsTest, MaskedBrushStartingOnALineDoesNothing) {
  Canvas c(kTwoAreas, pmMBrush, kRed, 3);
  int clicks = 0;
  c.p.OnClickAt = [&](TPainter&, const TPoint&) { ++clicks; };
  c.Drag({{3, 1}, {6, 1}});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(c.p.CanUndo());
  EXPECT_TRUE(SameGrid(Paint(c.p), kTwoAreas));
}

// StrokeTo from (1, 1) to (5, 2) draws a line one pixel thick: (2, 1) on the first row, then
// columns 3 to 5 on the second.
TEST(PainterToolsTest, BrushSizeOneDrawsSinglePixelsAndThinLines) {
  Canvas c({".......", ".......", "......."}, pmBrush, kRed, 1);
  c.p.ClickAt({1, 1});
  EXPECT_TRUE(SameGrid(Paint(c.p), {".......", ".r.....", "......."}));
  c.p.StrokeTo({5, 2});
  c.p.EndStroke();
  EXPECT_TRUE(SameGrid(Paint(c.p), {".......", ".rr....", "...rrr."}));
}

// Both tools report only the press point, once; the move to (5, 2) and the release add nothing.
TEST(PainterToolsTest, DropperAndTapOnlyReportTheClick) {
  for (TPaintMode mode : {pmDropper, pmTap}) {
    Canvas c(kTwoAreas, mode);
    std::vector<TPoint> clicks;
    c.p.OnClickAt = [&](TPainter&, const TPoint& pt) { clicks.push_back(pt); };
    c.Drag({{1, 2}, {5, 2}});
    EXPECT_EQ(clicks, (std::vector<TPoint>{{1, 2}}));
    EXPECT_FALSE(c.p.CanUndo());
    EXPECT_TRUE(SameGrid(Paint(c.p), kTwoAreas));
  }
}

// The snapshot is taken once at the press, so fifty moves still leave a single step to undo.
TEST(PainterToolsTest, OneUndoRemovesAStrokeOfManyMoves) {
  Canvas c(kTwoAreas, pmBrush, kRed, 2);
  c.p.MouseDown(TMouseButton::Left, 0, 0);
  for (int i = 0; i < 50; ++i)
    c.p.MouseMove(i % 8, i % 4);
  c.p.MouseUp(TMouseButton::Left, 0, 0);
  EXPECT_EQ(c.p.HistoryCount(), 1);
  c.p.Undo();
  EXPECT_TRUE(SameGrid(Paint(c.p), kTwoAreas));
  EXPECT_FALSE(c.p.CanUndo());
}

// After the mode changes, the move paints nothing past (0, 0).
TEST(PainterToolsTest, ChangingTheModeDuringAStrokeStopsDrawing) {
  Canvas c({"......"}, pmBrush, kRed, 1);
  c.p.MouseDown(TMouseButton::Left, 0, 0);
  c.p.SetPaintMode(pmFill);
  c.p.MouseMove(5, 0);
  EXPECT_TRUE(SameGrid(Paint(c.p), {"r....."}));
  c.p.MouseUp(TMouseButton::Left, 5, 0);
  EXPECT_EQ(c.host.captures, (std::vector<bool>{true, false}));  // the capture is not kept
}

// The right-button press starts a second stroke and pushes a second step while the left button is
// still down. Releasing the right button ends all drawing, so the later move paints nothing and
// the undo removes only the second row.
TEST(PainterToolsTest, SecondButtonStartsANewStrokeWithItsOwnSnapshot) {
  Canvas c({"......", "......"}, pmBrush, kRed, 1);
  c.p.MouseDown(TMouseButton::Left, 0, 0);
  c.p.MouseMove(2, 0);
  c.p.MouseDown(TMouseButton::Right, 0, 1);
  c.p.MouseMove(3, 1);
  EXPECT_TRUE(SameGrid(Paint(c.p), {"rrr...", "rrrr.."}));
  EXPECT_EQ(c.p.HistoryCount(), 2);
  c.p.MouseUp(TMouseButton::Right, 3, 1);
  EXPECT_FALSE(c.p.Drawing());
  c.p.MouseMove(5, 1);
  c.p.Undo();
  EXPECT_TRUE(SameGrid(Paint(c.p), {"rrr...", "......"}));
}

// Trace: the press at picture (2, 2) with radius 1 changes {1, 1, 4, 4}, which becomes {2, 2, 8,
// 8} at scale 2. The move to (15, 15) spans {5, 1, 17, 17}, which is clipped to the 10 x 4 picture
// as {5, 1, 10, 4} and scaled to {10, 2, 20, 8}.
TEST(PainterToolsTest, EveryMovementRepaintsItsRectangleScaled) {
  Canvas c({"..........", "..........", "..........", ".........."}, pmBrush, kRed, 3);
  c.p.SetScale(2);
  c.host.rects.clear();
  c.p.MouseDown(TMouseButton::Left, 4, 4);  // picture (2, 2)
  c.p.MouseMove(12, 4);                     // picture (6, 2)
  c.p.MouseMove(30, 30);                    // picture (15, 15): clipped to the picture
  c.p.MouseMove(-30, -30);                  // picture (-15, -15): back across the picture
  c.p.MouseMove(-40, -30);                  // picture (-20, -15): all outside, no repaint
  const std::vector<TRect> expected{{2, 2, 8, 8}, {2, 2, 16, 8}, {10, 2, 20, 8}, {0, 0, 20, 8}};
  EXPECT_EQ(c.host.rects, expected);
}

// The check uses brush sizes from 1 to 30, so some brushes reach past the edge of the 40 x 40
// page.
TEST(PainterToolsTest, NothingOfAStrokeLandsOutsideItsChangedRectangle) {
  Rows page(40, std::string(40, '.'));
  for (int size : {1, 2, 5, 12, 30}) {
    Canvas c(page, pmBrush, kRed, size);
    c.p.ClickAt({20, 20});
    const TSurface32 before = c.p.PaintLayer();
    c.p.StrokeTo({31, 9});
    // The allowed region is the union of the brush rectangles at the two ends of the segment.
    const TRect d = UnionRect(c.p.BrushRect({20, 20}), c.p.BrushRect({31, 9}));
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 40; ++x) {
        if (d.Contains({x, y})) continue;
        ASSERT_EQ(c.p.PaintLayer().Row(y)[x], before.Row(y)[x]) << size << " " << x << "," << y;
      }
  }
}

// The press captures the pointer and the release frees it. A move left of the control keeps
// drawing, clipped, so the marker line on row 1 ends at column 0.
TEST(PainterToolsTest, StrokeCapturesThePointerUntilRelease) {
  Canvas c(kTwoAreas, pmMarker, kRed, 1);
  c.p.MouseDown(TMouseButton::Left, 1, 1);
  EXPECT_TRUE(c.p.Drawing());
  c.p.MouseMove(-5, 1);  // left of the control: still drawing, clipped
  c.p.MouseUp(TMouseButton::Left, -5, 1);
  EXPECT_EQ(c.host.captures, (std::vector<bool>{true, false}));
  EXPECT_TRUE(SameGrid(Outline(c.p), {"...#....", "##.#....", "...#....", "...#...."}));
}

}  // namespace
}  // namespace hue
