#include "CurFile.h"
#include "LittleEndian.h"

#include <cstdint>

namespace hue::content {

std::string EncodeCur(const QImage& source, QPoint hotSpot) {
  const QImage img = source.convertToFormat(QImage::Format_ARGB32);
  const int w = img.width(), h = img.height();
  const std::uint32_t maskRow = ((w + 31) / 32) * 4;
  const std::uint32_t imageBytes = 40 + w * h * 4 + maskRow * h;
  std::string s;
  // ICONDIR: reserved, type 2 (cursor), one image.
  Put16(s, 0);
  Put16(s, 2);
  Put16(s, 1);
  // ICONDIRENTRY: size, no palette, hot spot in place of planes and bit count.
  s += static_cast<char>(w);
  s += static_cast<char>(h);
  s += '\0';
  s += '\0';
  Put16(s, hotSpot.x());
  Put16(s, hotSpot.y());
  Put32(s, imageBytes);
  Put32(s, 22);
  // BITMAPINFOHEADER; the height counts the colour rows and the mask rows.
  Put32(s, 40);
  Put32(s, w);
  Put32(s, 2 * h);
  Put16(s, 1);
  Put16(s, 32);
  Put32(s, 0);
  Put32(s, w * h * 4 + maskRow * h);
  for (int i = 0; i < 4; ++i)
    Put32(s, 0);
  // Colour rows, bottom row first, bytes blue, green, red, alpha.
  for (int y = h - 1; y >= 0; --y)
    for (int x = 0; x < w; ++x) {
      const QRgb px = img.pixel(x, y);
      const bool opaque = qAlpha(px) >= 128;
      s += static_cast<char>(opaque ? qBlue(px) : 0);
      s += static_cast<char>(opaque ? qGreen(px) : 0);
      s += static_cast<char>(opaque ? qRed(px) : 0);
      s += static_cast<char>(opaque ? 255 : 0);
    }
  // AND mask rows, bottom row first, most significant bit first: 1 = transparent.
  for (int y = h - 1; y >= 0; --y) {
    std::string row(maskRow, '\0');
    for (int x = 0; x < w; ++x)
      if (qAlpha(img.pixel(x, y)) < 128)
        row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
    s += row;
  }
  return s;
}

}  // namespace hue::content
