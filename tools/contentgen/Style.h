// The theme's look in one place: its colours, its font and the shared drawing helpers.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

namespace hue::content {

// Theme colours: a sunny sky, warm panels and bright accents.
namespace ink {
inline const QColor kOutline{0x3b, 0x33, 0x55};  // dark plum for every pictogram outline
inline const QColor kSkyTop{0x7c, 0xc8, 0xff};
inline const QColor kSkyBottom{0xc9, 0xec, 0xff};
inline const QColor kPanel{0xff, 0xf4, 0xdc};  // cream panels
inline const QColor kPanelEdge{0xf0, 0xc2, 0x7a};
inline const QColor kBoard{0xff, 0xe0, 0x9e};  // the board the page lies on
inline const QColor kBoardEdge{0xe8, 0xa2, 0x45};
inline const QColor kGrass{0x8e, 0xd8, 0x6a};
inline const QColor kOrange{0xff, 0x8a, 0x3d};
inline const QColor kYellow{0xff, 0xd2, 0x3f};
inline const QColor kTeal{0x2e, 0xc4, 0xb6};
inline const QColor kPink{0xff, 0x5c, 0x8a};
inline const QColor kBlue{0x3a, 0x86, 0xff};
inline const QColor kGreen{0x4c, 0xbb, 0x4a};
inline const QColor kPurple{0x9b, 0x5d, 0xe5};
inline const QColor kRed{0xe6, 0x39, 0x46};
inline const QColor kBrown{0xa8, 0x6a, 0x3d};
inline const QColor kGrey{0x9a, 0xa5, 0xb1};
inline const QColor kText{0x4a, 0x2c, 0x6b};  // titles and labels
}  // namespace ink

// The font of every text the theme shows: Andika, drawn for beginning readers.
inline constexpr const char* kFontName = "Andika";
QFont ThemeFont(double pixelSize, bool bold);

// A painter with antialiasing on, the way every picture of the theme is drawn.
void Smooth(QPainter& p);

// A rounded rectangle path.
QPainterPath Rounded(const QRectF& r, double radius);

// The union of all subpaths of a path (overlapping parts filled, not cut out).
QPainterPath Solid(QPainterPath path);

// A soft shadow under a shape: the shape offset by (dx, dy), drawn blurred in a few passes.
void SoftShadow(QPainter& p, const QPainterPath& shape, double dx, double dy, double spread,
                int alpha);

// Fills a path with a vertical gradient from top to bottom colour and strokes its outline.
void FillGradient(QPainter& p, const QPainterPath& shape, const QColor& top, const QColor& bottom);

}  // namespace hue::content
