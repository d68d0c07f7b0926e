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
