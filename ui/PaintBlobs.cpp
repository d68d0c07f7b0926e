#include "ui/PaintBlobs.h"

#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "ui/EntryGuard.h"

namespace hue {
namespace {

QRect ToQRect(const TRect& r) {
  return QRect(r.Left, r.Top, r.Width(), r.Height());
}

TRect ToTRect(const QRect& r) {
  return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

}  // namespace

TPaintBlobs::TPaintBlobs(QWidget* parent) : QWidget(parent) {
  // Windowless look: nothing of its own behind the blobs, the parent shows through.
  setAttribute(Qt::WA_TranslucentBackground);
  setAutoFillBackground(false);
}

void TPaintBlobs::SetPaletteSize(int n) {
  model_.SetPaletteSize(n);
  update();
}

void TPaintBlobs::SetAutoSize(bool on) {
  auto_size_ = on;
  ApplyAutoSize();
}

void TPaintBlobs::LoadTemplate(const std::filesystem::path& fileName) {
  model_.LoadTemplate(fileName);
  ApplyAutoSize();
  updateGeometry();
  update();
}

void TPaintBlobs::SetBlobRect(int index, const TRect& r) {
  model_.SetBlobRect(index, r);
}

void TPaintBlobs::SetBlobColor(int index, TColor c) {
  Repaint(model_.SetBlobColor(index, c));
}

void TPaintBlobs::SetPalette(const TPaintPalette& palette) {
  const int n = std::min(model_.PaletteSize(), palette.Count());
  for (int i = 0; i < n; ++i)
    SetBlobColor(i, palette.Colors(i));
}

namespace {
// The ring around the chosen blob: a light ring with a dark edge, seen on any colour, as thick
// as a fourteenth of the blob (at least 4 pixels), a little apart from it.
struct TRing {
  int Gap;
  int Width;
};
TRing RingFor(const TRect& blob) {
  const int width = std::max(4, std::min(blob.Width(), blob.Height()) / 14);
  return {std::max(2, width / 2), width};
}
}  // namespace

TRect TPaintBlobs::MarkRect(int index) const {
  const TRect b = model_.BlobRect(index);
  if (b.IsEmpty()) return {};
  const TRing ring = RingFor(b);
  const int out = ring.Gap + ring.Width + 2;  // the edge, and a pixel of smoothing
  return IntersectRect({b.Left - out, b.Top - out, b.Right + out, b.Bottom + out},
                       {0, 0, width(), height()});
}

void TPaintBlobs::SetMarkedBlob(int index) {
  if (index < 0 || index >= model_.PaletteSize()) index = -1;
  if (index == marked_) return;
  if (marked_ >= 0) Repaint(MarkRect(marked_));
  marked_ = index;
  if (marked_ >= 0) Repaint(MarkRect(marked_));
}

QSize TPaintBlobs::sizeHint() const {
  if (!model_.HasTemplate()) return QSize(100, 30);
  return QSize(model_.TemplateWidth(), model_.TemplateHeight());
}

void TPaintBlobs::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  if (model_.ShowsPlaceholder()) {
    p.setPen(QColor(0, 0, 128));
    p.setBrush(Qt::white);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    return;
  }
  // Opaque template pixels show the tinted blob; transparent ones are left alone (alpha 0).
  for (const auto& piece : model_.PiecesToDraw(ToTRect(event->rect()))) {
    QImage img(piece.Rect.Width(), piece.Rect.Height(), QImage::Format_ARGB32_Premultiplied);
    model_.Compose(piece.Rect, reinterpret_cast<std::uint32_t*>(img.bits()),
                   static_cast<int>(img.bytesPerLine()));
    p.drawImage(piece.Rect.Left, piece.Rect.Top, img);
  }
  const TRect ring = marked_ >= 0 ? MarkRect(marked_) : TRect{};
  if (!ring.IsEmpty() && ToQRect(ring).intersects(event->rect())) {
    const TRect b = model_.BlobRect(marked_);
    const TRing rg = RingFor(b);
    const qreal grow = rg.Gap + rg.Width / 2.0;
    // Kept whole inside the control: near its edge the ring comes closer to the blob there.
    const qreal edge = (rg.Width + 2) / 2.0;
    const QRectF r = QRectF(ToQRect(b))
                         .adjusted(-grow, -grow, grow, grow)
                         .intersected(QRectF(rect()).adjusted(edge, edge, -edge, -edge));
    const qreal radius = std::min(r.width(), r.height()) / 3;
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x3b, 0x33, 0x55), rg.Width + 2));
    p.drawRoundedRect(r, radius, radius);
    p.setPen(QPen(Qt::white, rg.Width - 1));
    p.drawRoundedRect(r, radius, radius);
  }
}

void TPaintBlobs::mousePressEvent(QMouseEvent* event) {
  GuardEntry([&] {
    if (OnMouseDown) OnMouseDown(*this, event);
    if (!OnClickIndex) return;
    const QPoint pos = event->position().toPoint();
    const int index = model_.HitTest({pos.x(), pos.y()});
    if (index >= 0) OnClickIndex(*this, index);
  });
}

void TPaintBlobs::Repaint(const TRect& r) {
  if (!r.IsEmpty() && !model_.ShowsPlaceholder()) update(ToQRect(r));
}

void TPaintBlobs::ApplyAutoSize() {
  if (auto_size_ && model_.HasTemplate()) resize(model_.TemplateWidth(), model_.TemplateHeight());
}

}  // namespace hue
