#include "huekeeper/ImageView.h"

#include <QPaintEvent>
#include <QPainter>
#include <bit>

namespace hue {

QImage WrapPicture(const TWorkPicture& picture) {
  if (picture.IsEmpty()) return {};
  if (!picture.IsOneBit()) {
    const TSurface32& s = picture.Color();
    return QImage(reinterpret_cast<const uchar*>(s.Bits()), s.Width(), s.Height(), s.BytesPerLine(),
                  QImage::Format_RGB32);
  }
  // A 1-bit surface keeps pixel x in bit x % 64 of 64-bit words, least significant first: on a
  // little-endian machine that is exactly the byte and bit order of Format_MonoLSB.
  static_assert(std::endian::native == std::endian::little);
  const TSurface1& b = picture.Bits();
  QImage image(reinterpret_cast<const uchar*>(b.Row(0)), b.Width(), b.Height(), b.WordsPerRow() * 8,
               QImage::Format_MonoLSB);
  image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
  return image;
}

TImageView::TImageView(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TImageView::SetPicture(const TWorkPicture* picture) {
  image_ = picture ? WrapPicture(*picture) : QImage();
  resize(image_.isNull() ? QSize(0, 0) : image_.size());
  updateGeometry();
  update();
}

QSize TImageView::sizeHint() const {
  return image_.size();
}

void TImageView::paintEvent(QPaintEvent* event) {
  QPainter p(this);
  const QRect exposed = event->rect() & image_.rect();
  if (!exposed.isEmpty()) p.drawImage(exposed.topLeft(), image_, exposed);
  const QRegion beside = QRegion(event->rect()) - QRegion(image_.rect());
  for (const QRect& r : beside)
    p.fillRect(r, palette().window());
}

}  // namespace hue
