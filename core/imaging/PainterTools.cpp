// TPainter: the tools, driven by the mouse entry points.
#include <algorithm>

#include "imaging/FloodFill.h"
#include "imaging/Painter.h"
#include "imaging/RasterOps.h"

namespace hue {
namespace {

// Pointer positions beyond any screen are held here, so that the geometry never overflows.
constexpr int kMaxPosition = 1 << 24;

bool IsStrokeMode(TPaintMode m) {
  return m == pmBrush || m == pmMBrush || m == pmMarker || m == pmEraser;
}

constexpr std::uint32_t kWhitePixel = 0x00FFFFFFu;

}  // namespace

TPoint TPainter::ControlToPicture(int x, int y) const {
  x = std::clamp(x, -kMaxPosition, kMaxPosition);
  y = std::clamp(y, -kMaxPosition, kMaxPosition);
  return {RoundDiv(x, scale_), RoundDiv(y, scale_)};
}

void TPainter::MouseDown(TMouseButton, int x, int y) {
  ClickAt(ControlToPicture(x, y));
}

void TPainter::MouseMove(int x, int y) {
  if (drawing_) StrokeTo(ControlToPicture(x, y));
}

void TPainter::MouseUp(TMouseButton, int, int) {
  if (IsStrokeMode(paintMode_))
    EndStroke();
  else if (captured_)
    Capture(false);  // the mode changed during a stroke: the capture must not stay
}

TRect TPainter::BrushRect(TPoint p) const {
  const int r = BrushRadius();
  return {p.X - r, p.Y - r, p.X + r + 1, p.Y + r + 1};
}

void TPainter::ClickAt(TPoint p) {
  bool acted = true;
  switch (paintMode_) {
    case pmFill:
      acted = FillAt(p);
      break;
    case pmBrush:
    case pmMarker:
    case pmEraser:
      BeginStroke(p);
      break;
    case pmMBrush:
      acted = outline_.Bounds().Contains(p) && outline_.IsWhite(p.X, p.Y);
      if (acted) {
        // The mask: black over the clicked area and over the lines, white elsewhere.
        mask_ = outline_;
        FillWhiteRegion(mask_, p);
        work_ = paint_;
        BeginStroke(p);
      }
      break;
    case pmDropper:
    case pmTap:
      break;
  }
  if (acted && OnClickAt) OnClickAt(*this, p);
}

bool TPainter::FillAt(TPoint p) {
  if (!outline_.Bounds().Contains(p) || !outline_.IsWhite(p.X, p.Y)) return false;
  FillArea(p);
  return true;
}

TRect TPainter::FillArea(TPoint p) {
  if (!outline_.Bounds().Contains(p) || !outline_.IsWhite(p.X, p.Y)) return {};
  PushHistory();
  // The region is marked first, so that the undo step can keep what it held before the paint.
  const TRect region = MarkRegion(paint_, p);
  history_.SavePaint(paint_, region);
  PaintMarkedRegion(paint_, region, tool_.Pixel, tool_.Op);
  Invalidate(region);
  return region;
}

TRect TPainter::BeginStroke(TPoint p) {
  Capture(true);
  drawing_ = true;
  lastPoint_ = p;
  PushHistory();
  return StrokeTo(p);
}

TRect TPainter::StrokeTo(TPoint p) {
  TRect d = BrushRect(p);
  if (p != lastPoint_) d = UnionRect(d, BrushRect(lastPoint_));
  // Clipped to the picture: the outline must be re-applied wherever paint may have landed.
  d = IntersectRect(d, paint_.Bounds());
  history_.SavePaint(paint_, d);
  if (paintMode_ == pmMarker || paintMode_ == pmEraser) history_.SaveOutline(outline_, d);

  // A segment from the previous position with round ends; at the first point its end alone.
  // (A disc of radius size / 2 at p would be one pixel wider than the segment for an even size
  // and stick out at the lower and right edges of every stroke.)
  spans_.clear();
  if (!d.IsEmpty()) {
    if (p != lastPoint_)
      RasterizeSegment(lastPoint_, p, brushSize_, d, spans_);
    else
      RasterizeDab(p, brushSize_, d, spans_);
  }
  switch (paintMode_) {
    case pmBrush:
      PaintSpans(paint_, spans_, tool_.Pixel, tool_.Op);
      break;
    case pmMBrush:
      if (work_.Bounds() != paint_.Bounds() || mask_.Bounds() != paint_.Bounds()) break;
      // The work layer takes the dab; the paint layer takes the work layer where the mask is
      // black (the stroke's own area) and keeps its own pixels elsewhere.
      PaintSpans(work_, spans_, tool_.Pixel, tool_.Op);
      RasterOp(work_, d, mask_, TRasterOp::Or);
      RasterOp(paint_, d, mask_, TRasterOp::OrNotSrc);
      RasterOp(paint_, d, work_, TRasterOp::And);
      break;
    case pmMarker:
      PaintSpans(outline_, spans_, false);
      break;
    case pmEraser:
      PaintSpans(outline_, spans_, true);
      PaintSpans(paint_, spans_, kWhitePixel, tool_.Op);
      break;
    default:
      break;
  }
  lastPoint_ = p;
  RasterOp(paint_, d, outline_, TRasterOp::And);
  Invalidate(d);
  return d;
}

void TPainter::EndStroke() {
  Capture(false);
  drawing_ = false;
}

}  // namespace hue
