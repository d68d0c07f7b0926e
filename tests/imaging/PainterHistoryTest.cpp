// The undo history of changed tiles: after any mix of edits, each undo returns exactly to the
// layers as they were when its step was pushed (checked against whole copies taken then), the
// limits in steps and bytes hold, and edits and undo report and repaint only what changed.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "PainterTestUtil.h"
#include "imaging/RasterOps.h"

namespace hue {
namespace {

using testpainter::TRecordingHost;

// Random line art: rings and diagonals on white, w x h.
TSurface32 LineArt(int w, int h, unsigned seed) {
  std::mt19937 rng(seed);
  TSurface32 s(w, h);
  s.Fill(0xFFFFFF);
  for (int i = 0; i < 12; ++i) {
    const int cx = static_cast<int>(rng() % w), cy = static_cast<int>(rng() % h);
    const int r = 5 + static_cast<int>(rng() % 60);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int d = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        if (d >= r * r && d < (r + 2) * (r + 2)) s.SetPixel(x, y, 0);
      }
  }
  return s;
}

struct TLayers {
  TSurface32 Paint;
  TSurface1 Outline;
  friend bool operator==(const TLayers&, const TLayers&) = default;
};

TLayers Copy(const TPainter& p) {
  return {p.PaintLayer(), p.OutlineLayer()};
}

// The first pixel where two paint layers differ, for the failure message.
std::string FirstDifference(const TSurface32& a, const TSurface32& b) {
  if (a.Bounds() != b.Bounds()) return "sizes differ";
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y))
        return "first at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
  return "outline differs";
}

// Random edits, each one step: fills, strokes of every stroking tool, clean page, a new picture
// of another size, and drawing into the outline directly.
void RandomEdit(TPainter& p, std::mt19937& rng, TRecordingHost&) {
  const int w = p.ImageWidth(), h = p.ImageHeight();
  auto point = [&] {
    return TPoint{static_cast<int>(rng() % (w + 20)) - 10, static_cast<int>(rng() % (h + 20)) - 10};
  };
  p.SetPaintColor(static_cast<TColor>(rng() & 0xFFFFFF));
  p.SetMixMode(static_cast<TPaintMixMode>(rng() % 3));
  p.SetBrushSize(1 + static_cast<int>(rng() % 30));
  switch (rng() % 9) {
    case 0:
    case 1:
      p.SetPaintMode(pmFill);
      p.ClickAt(point());
      return;
    case 7:
      p.CleanPage();
      return;
    case 8:
      if (rng() % 3 == 0) {
        p.PushHistory();
        p.AssignPicture(LineArt(w + 7, h - 5, rng()), true);  // no history of its own
      } else {
        p.PushHistory();
        p.OutlineSurface().FillRect({0, 0, w, 3}, false);
        p.ReapplyOutline();
      }
      return;
    default: {
      const TPaintMode modes[] = {pmBrush, pmMBrush, pmMarker, pmEraser};
      p.SetPaintMode(modes[rng() % 4]);
      TPoint at = point();
      p.MouseDown(TMouseButton::Left, at.X, at.Y);
      for (int i = 0; i < 6; ++i) {
        at = point();
        p.MouseMove(at.X, at.Y);
      }
      p.MouseUp(TMouseButton::Left, at.X, at.Y);
    }
  }
}

class HistoryReplay : public ::testing::TestWithParam<unsigned> {};

TEST_P(HistoryReplay, EachUndoReturnsToItsPushExactly) {
  std::mt19937 rng(GetParam());
  TRecordingHost host;
  TPainter p(&host);
  p.MaxHistory = 100;
  p.AssignPicture(LineArt(150, 130, GetParam()), true);
  std::vector<TLayers> pushed;  // the layers when each step was pushed
  for (int i = 0; i < 14; ++i) {
    const int before = p.HistoryCount();
    const TLayers now = Copy(p);
    RandomEdit(p, rng, host);
    if (p.HistoryCount() != before) pushed.push_back(now);
  }
  ASSERT_GE(pushed.size(), 8u);
  ASSERT_EQ(p.HistoryCount(), static_cast<int>(pushed.size()));
  for (int i = 0; i < static_cast<int>(pushed.size()); ++i) {
    p.Undo();
    const TLayers& want = pushed[pushed.size() - 1 - static_cast<size_t>(i)];
    ASSERT_TRUE(Copy(p) == want) << "undo " << i + 1 << ": "
                                 << FirstDifference(p.PaintLayer(), want.Paint);
    EXPECT_EQ(p.ImageWidth(), want.Paint.Width());
  }
  EXPECT_FALSE(p.CanUndo());
}

INSTANTIATE_TEST_SUITE_P(Seeds, HistoryReplay, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

TEST(PainterHistoryTest, ByteLimitDropsTheOldestButKeepsTheNewest) {
  TPainter p;
  p.AssignPicture(LineArt(300, 300, 9), true);
  p.MaxHistory = 20;
  p.SetPaintMode(pmFill);
  for (int i = 0; i < 8; ++i) {
    p.SetPaintColor(0x102030u * (i + 1));
    p.ClickAt({1, 1});  // a large area each time
  }
  const std::size_t eight = p.HistoryBytes();
  EXPECT_EQ(p.HistoryCount(), 8);
  p.MaxHistoryBytes = eight / 3;
  p.ClickAt({1, 1});
  EXPECT_LE(p.HistoryBytes(), eight / 3);
  EXPECT_GE(p.HistoryCount(), 1);
  EXPECT_LT(p.HistoryCount(), 8);
  p.MaxHistoryBytes = 1;  // even then the newest step stays undoable
  p.ClickAt({1, 1});
  EXPECT_EQ(p.HistoryCount(), 1);
}

TEST(PainterHistoryTest, SmallStrokeKeepsLittleAndRepaintsLittle) {
  TRecordingHost host;
  TPainter p(&host);
  p.AssignPicture(LineArt(600, 600, 3), true);
  p.SetScale(2);
  p.SetPaintMode(pmBrush);
  p.SetBrushSize(4);
  const std::size_t empty = p.HistoryBytes();
  const TRect first = p.BeginStroke({300, 300});
  const TRect second = p.StrokeTo({310, 302});
  p.EndStroke();
  EXPECT_EQ(first, (TRect{298, 298, 303, 303}));
  EXPECT_EQ(second, (TRect{298, 298, 313, 305}));
  // One or two tiles of paint, nothing of the outline: far below a copy of the layers.
  EXPECT_LT(p.HistoryBytes() - empty, 600u * 600u * 4u / 50u);
  host.rects.clear();
  host.wholeRepaints = 0;
  EXPECT_EQ(p.Undo(), (TRect{298, 298, 313, 305}));
  EXPECT_EQ(host.wholeRepaints, 0);
  EXPECT_EQ(host.rects, (std::vector<TRect>{{596, 596, 626, 610}}));  // scaled by 2
}

TEST(PainterHistoryTest, FillReturnsAndRepaintsItsRegion) {
  TRecordingHost host;
  TPainter p(&host);
  p.AssignPicture(testgrid::Make32({"......", ".####.", ".#..#.", ".####.", "......"}), true);
  p.SetPaintMode(pmFill);
  p.SetPaintColor(0x0000FF);
  host.wholeRepaints = 0;
  EXPECT_EQ(p.FillArea({2, 2}), (TRect{2, 2, 4, 3}));
  EXPECT_EQ(host.rects.back(), (TRect{2, 2, 4, 3}));
  EXPECT_EQ(host.wholeRepaints, 0);
  EXPECT_EQ(p.FillArea({1, 1}), TRect{});  // a line
}

TEST(PainterHistoryTest, LayersKeepTheirMemoryBetweenPages) {
  TPainter p;
  p.AssignPicture(LineArt(400, 300, 1), true);
  const std::uint32_t* paint = p.PaintLayer().Bits();
  p.AssignPicture(LineArt(400, 300, 2), true);
  EXPECT_EQ(p.PaintLayer().Bits(), paint);
  p.AssignPicture(LineArt(200, 100, 3), true);  // smaller: still the same memory
  EXPECT_EQ(p.PaintLayer().Bits(), paint);
}

}  // namespace
}  // namespace hue
