/*
 * Writes the cursor files and a preview sheet of them, and the ini sections that place each colour
 * cursor's hot spot and paint point. WriteCursors goes through the colour cursors, then the
 * pointers, in the order ColorCursors and PointerCursors return them. Each colour cursor becomes a
 * 1-bit mask BMP and a 24-bit colour BMP, and each pointer becomes a ".cur" file from EncodeCur.
 * Every cursor is drawn into its own 40-pixel cell of the sheet, with its hot spot marked red.
 * Recoloured cursors whose colour picture has no paint region are collected and reported in one
 * error after everything has been written.
 */
#include <QPainter>

#include "CurFile.h"
#include "CursorArt.h"
#include "ThemeParts.h"
#include "imaging/ErrorReport.h"

namespace hue::content {

namespace {

// The mask picture: black where the cursor is opaque, white where it is transparent.
QImage MaskOf(const QImage& art) {
  // An alpha below 128 counts as transparent, so half-transparent edge pixels go one way or the
  // other: alpha 127 becomes white (transparent) and alpha 128 becomes black (opaque).
  QImage mask(art.size(), QImage::Format_RGB32);
  for (int y = 0; y < art.height(); ++y)
    for (int x = 0; x < art.width(); ++x)
      mask.setPixel(x, y, qAlpha(art.pixel(x, y)) < 128 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
  return mask;
}

// The colour picture: the cursor's colours where it is opaque, black where it is transparent
// (so the mask leaves the screen unchanged there).
QImage ColorOf(const QImage& art) {
  QImage color(art.size(), QImage::Format_RGB32);
  for (int y = 0; y < art.height(); ++y)
    for (int x = 0; x < art.width(); ++x) {
      const QRgb px = art.pixel(x, y);
      // Setting the alpha byte to 255 makes an opaque pixel of paint grey equal to kCursorPaint
      // even when its own alpha was below 255, so PaintPoint can find it in this picture.
      color.setPixel(x, y, qAlpha(px) < 128 ? qRgb(0, 0, 0) : (px | 0xFF000000u));
    }
  return color;
}

}  // namespace

void WriteCursors(const TOutput& out, const std::string& folder) {
  // Fifteen cells of 40 x 40 side by side, one for each cursor of the two loops, give a 600 x 40
  // sheet. Each picture sits 4 pixels into its cell.
  QImage sheet(12 * 40 + 3 * 40, 40, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter p(&sheet);
  int i = 0;
  std::string missing;
  for (const TCursorArt& c : ColorCursors()) {
    const QImage color = ColorOf(c.image);
    // The test runs on the colour picture, not on c.image, because only there are the opaque
    // pixels forced to full alpha.
    if (c.recolored && PaintPoint(color).x() < 0) missing += " " + c.name;
    out.Bmp1(folder + "/" + c.name + "M.bmp", MaskOf(c.image));
    out.Bmp24(folder + "/" + c.name + "C.bmp", color);
    p.drawImage(4 + 40 * i, 4, c.image);
    // The hot spot is marked as one red pixel in the cell. For cell 2 and a hot spot at (5, 7), it
    // lands at (4 + 80 + 5, 4 + 7) = (89, 11).
    p.fillRect(4 + 40 * i + c.hotSpot.x(), 4 + c.hotSpot.y(), 1, 1, Qt::red);
    ++i;
  }
  for (const TCursorArt& c : PointerCursors()) {
    out.Bytes(folder + "/" + c.name + ".cur", EncodeCur(c.image, c.hotSpot));
    p.drawImage(4 + 40 * i, 4, c.image);
    p.fillRect(4 + 40 * i + c.hotSpot.x(), 4 + c.hotSpot.y(), 1, 1, Qt::red);
    ++i;
  }
  p.end();
  // The preview is enlarged three times, to 1800 x 120, so single pixels can be seen.
  out.Preview("sheet_cursors", sheet.scaled(sheet.size() * 3));
  // The throw comes after all the files and the preview are written, so one run names every cursor
  // that lacks a paint region.
  if (!missing.empty()) throw EHueError("cursors without a paint region:" + missing);
}

void WriteCursorSections(TIniWriter& ini) {
  for (const TCursorArt& c : ColorCursors()) {
    ini.Section("CursorPoint" + c.name);
    ini.Point(c.hotSpot.x(), c.hotSpot.y());
    // Cursors that are not recoloured get (0, 0) as their colour point. The ColorPoint section is
    // still written for every colour cursor.
    const QPoint paint = c.recolored ? PaintPoint(ColorOf(c.image)) : QPoint(0, 0);
    ini.Section("ColorPoint" + c.name);
    ini.Point(paint.x(), paint.y());
  }
}

}  // namespace hue::content
