// TPainter: properties, layers, history, page operations and printing. The tools are in
// PainterTools.cpp, file loading and saving in PainterFiles.cpp.
#include "imaging/Painter.h"

#include "imaging/ColorModel.h"
#include "imaging/RasterOps.h"

namespace hue {
namespace {

// Every surface word the canvas holds keeps its unused top byte 0 (the fill relies on it).
void ClearTopBytes(TSurface32& s, const TRect& r) {
  const TRect c = IntersectRect(r, s.Bounds());
  for (int y = c.Top; y < c.Bottom; ++y) {
    std::uint32_t* row = s.Row(y);
    for (int x = c.Left; x < c.Right; ++x)
      row[x] &= 0x00FFFFFFu;
  }
}

}  // namespace

TPainter::TPainter(TPainterHost* host) : host_(host) {
  SetBrushSize(12);
}

void TPainter::SetBrushSize(int v) {
  brushSize_ = v <= 0 ? 1 : v;
  UpdateTools();
}

void TPainter::SetPaintColor(TColor c) {
  // A plain red-green-blue value (system colours resolved); pure black is reserved for lines.
  c = ColorToRGB(c) & 0x00FFFFFFu;
  paintColor_ = c == 0 ? 1 : c;
  if (OnSetPaintColor) OnSetPaintColor(*this, paintColor_);
  UpdateTools();
}

void TPainter::SetPaintMode(TPaintMode m) {
  paintMode_ = m;
  if (OnSetPaintMode) OnSetPaintMode(*this, paintMode_);
  drawing_ = false;
}

void TPainter::SetMixMode(TPaintMixMode m) {
  mixMode_ = m;
  UpdateTools();
}

void TPainter::SetScale(int s) {
  scale_ = s < 1 ? 1 : s;
  UpdateScaledSize();
  InvalidateAll();
}

void TPainter::SetAutoSize(bool on) {
  autoSize_ = on;
  UpdateScaledSize();
}

void TPainter::UpdateTools() {
  // Until a colour is set the property reads 0; the pen still never paints line black.
  const TColor colour = paintColor_ == 0 ? 1 : paintColor_;
  switch (mixMode_) {
    case mmOver:
      tool_ = {ColorToPixel(colour), TMixOp::Copy};
      break;
    case mmDarken:
      // The lowest bit of each channel flipped, so that darkening white paper visibly changes
      // it and a second darkening with the same colour changes nothing.
      tool_ = {ColorToPixel(colour ^ 0x010101u), TMixOp::And};
      break;
    case mmLighten:
      tool_ = {ColorToPixel(colour), TMixOp::Or};
      break;
  }
}

void TPainter::SetSize(int w, int h) {
  imageWidth_ = w;
  imageHeight_ = h;
  UpdateScaledSize();
}

void TPainter::UpdateScaledSize() {
  if (autoSize_ && imageWidth_ > 0 && host_) host_->SetControlSize(ScaledWidth(), ScaledHeight());
}

// The layers keep their memory from page to page: a picture of the same size or smaller is
// copied into the memory they hold. The mask and work layers keep whatever they held until a
// masked stroke prepares them.
void TPainter::LoadBitmap(const TSurface32& picture, bool Outline) {
  if (!Outline) {
    history_.SavePaint(paint_, picture.Bounds());
    RasterOp(paint_, paint_.Bounds(), picture, TPoint{0, 0}, TRasterOp::Copy);
    ClearTopBytes(paint_, picture.Bounds());
    return;
  }
  history_.SaveAll(paint_, outline_);
  SetSize(picture.Width(), picture.Height());
  outline_.Resize(picture.Width(), picture.Height());
  RasterOp(outline_, outline_.Bounds(), picture, TRasterOp::Copy);
  paint_ = picture;
  ClearTopBytes(paint_, paint_.Bounds());
  UpdateTools();
  InvalidateAll();
}

void TPainter::LoadBitmap(const TSurface1& picture, bool Outline) {
  if (!Outline) {
    history_.SavePaint(paint_, picture.Bounds());
    RasterOp(paint_, paint_.Bounds(), picture, TPoint{0, 0}, TRasterOp::Copy);
    return;
  }
  history_.SaveAll(paint_, outline_);
  SetSize(picture.Width(), picture.Height());
  outline_ = picture;
  paint_.Resize(picture.Width(), picture.Height());
  RasterOp(paint_, paint_.Bounds(), picture, TRasterOp::Copy);
  UpdateTools();
  InvalidateAll();
}

void TPainter::AssignPicture(const TSurface32& picture, bool Outline) {
  (Outline ? outlinePicture_ : paintPicture_) = picture;
  LoadBitmap(Outline ? outlinePicture_ : paintPicture_, Outline);
}

TColor TPainter::ColorAt(TPoint p) const {
  if (!paint_.Bounds().Contains(p)) return clOutside;
  return paint_.Pixel(p.X, p.Y);
}

TSurface1& TPainter::OutlineSurface() {
  history_.SaveOutline(outline_, outline_.Bounds());
  return outline_;
}

void TPainter::ReapplyOutline() {
  history_.SavePaint(paint_, paint_.Bounds());
  RasterOp(paint_, paint_.Bounds(), outline_, TRasterOp::And);
  InvalidateAll();
}

void TPainter::CleanPage() {
  if (outlinePicture_.IsEmpty()) return;
  PushHistory();
  LoadBitmap(outlinePicture_, true);
}

void TPainter::Print(const std::string& title) {
  const auto device = MakePrintDevice();
  Print(title, *device);
}

void TPainter::Print(const std::string& title, IPrintDevice& device) const {
  PrintPicture(device, title, paint_);
}

void TPainter::PushHistory() {
  if (MaxHistory <= 0) return;
  history_.MaxSteps = MaxHistory;
  history_.MaxBytes = MaxHistoryBytes;
  history_.Push(imageWidth_, imageHeight_);
}

TRect TPainter::Undo() {
  if (history_.Empty()) return {};
  const TRect changed = history_.Undo(paint_, outline_);
  if (paint_.Width() != imageWidth_ || paint_.Height() != imageHeight_) {
    // The step's picture had another size: it comes back whole.
    SetSize(paint_.Width(), paint_.Height());
    InvalidateAll();
  } else {
    Invalidate(changed);
  }
  UpdateTools();
  return changed;
}

void TPainter::Invalidate(const TRect& r) {
  if (!host_ || r.IsEmpty()) return;
  host_->InvalidateRect({r.Left * scale_, r.Top * scale_, r.Right * scale_, r.Bottom * scale_});
}

void TPainter::InvalidateAll() {
  if (host_) host_->InvalidateAll();
}

void TPainter::Capture(bool on) {
  captured_ = on;
  if (host_) host_->SetCapture(on);
}

}  // namespace hue
