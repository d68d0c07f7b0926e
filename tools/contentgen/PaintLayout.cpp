/*
 * Computes where each control of the coloring window lies for a given design size. The window has
 * 150-unit side columns, a 72-unit title bar and a 164-unit palette tray at the bottom, with the
 * page board in between. Buttons are appended as eleven commands, then seven brush sizes, then
 * seven tools, giving 25.
 */
#include "PaintLayout.h"

#include <algorithm>

namespace hue::content {

namespace {

constexpr double kColumn = 150;      // width of the side columns
constexpr double kTop = 72;          // height of the title bar
constexpr double kTrayHeight = 164;  // the palette tray along the bottom
constexpr double kTile = 64;         // a command button's picture

}  // namespace

TPaintLayout MakePaintLayout(double wd, double hd) {
  TPaintLayout l;
  // Example at 1024 × 768: kTray = 604 and right = 874, so Stop lands at (917, 4).
  const double kTray = hd - kTrayHeight;  // top of the palette tray
  const double right = wd - kColumn;
  auto add = [&l](const char* suffix, EPicto picto, QRectF r, char key = 0) {
    l.buttons.push_back({suffix, picto, r, key});
  };
  auto tile = [](double x, double y, double side = kTile) { return QRectF(x, y, side, side); };

  add("Stop", EPicto::Stop, tile(right + 43, 4));
  add("PrevPic", EPicto::PrevPic, tile(kColumn + 8, 4));
  add("NextPic", EPicto::NextPic, tile(right - 8 - kTile, 4));
  add("PrevPal", EPicto::PrevPal, tile(8, kTray + 46));
  add("NextPal", EPicto::NextPal, tile(wd - 8 - kTile, kTray + 46));
  add("Save", EPicto::Save, tile(right + 9, 216));
  add("Print", EPicto::Print, tile(right + 77, 216));
  add("Info", EPicto::Info, tile(right + 43, 284));
  add("Undo", EPicto::Undo, QRectF(right + 9, 80, 132, kTile));
  add("ZoomOut", EPicto::ZoomOut, tile(right + 9, 148));
  add("ZoomIn", EPicto::ZoomIn, tile(right + 77, 148));
  const double sizeTop = 362, sizeStep = 58;
  for (int i = 0; i < 7; ++i) {
    // Sizes sit in two columns at x 14 and 78, with rows 58 apart from y 362. Size 6 is centred
    // alone at x 46 on the fourth row (y 536), which ends at 594, inside the size panel's bottom
    // at 600 for height 768. The cast relies on Size0 to Size6 being consecutive, as DrawPictogram
    // also does.
    const double x = (i == 6) ? 46 : 14 + (i % 2) * 64;
    const std::string suffix = "Size" + std::to_string(i);
    l.buttons.push_back({suffix, static_cast<EPicto>(static_cast<int>(EPicto::Size0) + i),
                         tile(x, sizeTop + (i / 2) * sizeStep, 58), static_cast<char>('1' + i)});
  }
  const EPicto tools[] = {EPicto::Fill,   EPicto::Brush,  EPicto::MBrush, EPicto::Dropper,
                          EPicto::Marker, EPicto::Eraser, EPicto::Tap};
  const char* toolNames[] = {"Fill", "Brush", "MBrush", "Dropper", "Marker", "Eraser", "Tap"};
  const char toolKeys[] = {'F', 'B', 'M', 'D', 'P', 'E', 'C'};
  for (int i = 0; i < 7; ++i) {
    // Tools follow the same two-column pattern at x 9 and 77, with rows 68 apart from y 80. The
    // seventh tool is centred at x 43, y 284.
    const double x = (i == 6) ? 43 : 9 + (i % 2) * 68;
    add(toolNames[i], tools[i], tile(x, 80 + (i / 2) * 68), toolKeys[i]);
  }

  l.leftPanel = QRectF(4, 76, kColumn - 8, 276);
  l.sizePanel = QRectF(4, 356, kColumn - 8, kTray - 360);
  l.rightPanel = QRectF(right + 4, 76, kColumn - 8, 276);
  l.mixPanel = QRectF(right + 4, 356, kColumn - 8, kTray - 360);
  l.trayPanel = QRectF(4, kTray + 4, wd - 8, kTrayHeight - 8);
  l.titleBanner = QRectF(kColumn + 80, 6, wd - 2 * kColumn - 160, 62);
  l.board = QRectF(kColumn + 2, kTop, wd - 2 * kColumn - 4, kTray - kTop - 2);
  l.page = QRectF(kColumn + 8, kTop + 6, wd - 2 * kColumn - 16, kTray - kTop - 14);
  l.title = QRectF(kColumn + 84, 7, wd - 2 * kColumn - 168, 38);
  l.author = QRectF(kColumn + 84, 44, wd - 2 * kColumn - 168, 22);

  l.palette = QRectF(80, kTray + 6, wd - 160, 152);
  // Blob rectangles are relative to the palette's corner. At width 1024 the palette is 864 wide,
  // cell = 86.4 and bw = min(76.4, 66) = 66, centred with 10.2 on each side. The two rows start at
  // y 4 and 80.
  const double cell = l.palette.width() / 10;
  const double bw = std::min(cell - 10, 66.0), bh = 68;
  for (int i = 0; i < 20; ++i) {
    const int col = i % 10, row = i / 10;
    l.paletteBlobs.push_back(QRectF(col * cell + (cell - bw) / 2, row * 76 + 4, bw, bh));
  }
  l.mixer = QRectF(right + 8, 362, 134, 232);
  for (int i = 0; i < 8; ++i) {
    const int col = i % 2, row = i / 2;
    // Eight blobs in two columns 67 apart and four rows 58 apart, also relative to the mixer; the
    // last row ends at 230, inside the mixer's 232 height.
    l.mixerBlobs.push_back(QRectF(col * 67 + 5, row * 58 + 2, 57, 54));
  }
  return l;
}

}  // namespace hue::content
