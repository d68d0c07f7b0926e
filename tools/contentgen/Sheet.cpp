/*
 * Renders one preview sheet showing every pictogram in all three looks, four pictograms per row,
 * each group of three 80-pixel tiles set 8 pixels apart; 31 pictograms give 8 rows.
 */
#include <QImage>

#include "Generator.h"
#include "Style.h"
#include "Tiles.h"

namespace hue::content {

void WritePictogramSheet(const TOutput& out) {
  const int n = static_cast<int>(EPicto::Cross) + 1;
  const int tile = 80;
  QImage sheet(tile * 3 * 4 + 40, ((n + 3) / 4) * tile + 20, QImage::Format_RGB32);
  sheet.fill(ink::kPanel);
  QPainter p(&sheet);
  for (int i = 0; i < n; ++i) {
    for (int look = 0; look < 3; ++look) {
      const QRectF box(10 + (i % 4) * (tile * 3 + 8) + look * tile, 10 + (i / 4) * tile, tile,
                       tile);
      DrawTile(p, box, static_cast<ELook>(look), static_cast<EPicto>(i));
    }
  }
  p.end();
  out.Preview("sheet_pictograms", sheet);
}

}  // namespace hue::content
