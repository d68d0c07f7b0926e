#include "ColorCursor.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "CursorTable.h"
#include "imaging/BmpCodec.h"
#include "imaging/ColorModel.h"
#include "imaging/ErrorReport.h"
#include "imaging/SameColorFill.h"
#include "pages/Folders.h"

namespace hue {

TColorCursor::~TColorCursor() {
  if (handle_) ClearAppCursor(CursorId);
}

namespace {

// A cursor picture; a damaged one is reported as a missing one is (a warning, then EAbort).
TBmpImage ReadCursorPicture(const std::string& fileName) {
  CheckFileExists(fileName);
  try {
    return ReadBmpFile(fileName);
  } catch (const EHueError& e) {
    ShowError(ShownText(e));
  }
}

}  // namespace

void TColorCursor::LoadMask(const std::string& fileName) {
  MaskBitmap = BmpToSurface1(ReadCursorPicture(fileName));
  MaskWidth = MaskBitmap.Width();
  MaskHeight = MaskBitmap.Height();
}

void TColorCursor::LoadColor(const std::string& fileName) {
  ColorBitmap = BmpToSurface32(ReadCursorPicture(fileName));
  ColorWidth = ColorBitmap.Width();
  ColorHeight = ColorBitmap.Height();
  ColorMaster = ColorBitmap;
}

void TColorCursor::SetHotSpot(TPoint p) {
  HotSpotX = p.X;
  HotSpotY = p.Y;
}

namespace {

constexpr int kBadgeSize = 14;

// A moon (darken) or a sun (lighten) in the top-right corner of a picture widened for it.
QImage WithBadge(const QImage& picture, TMixBadge badge) {
  if (badge == TMixBadge::None || picture.isNull()) return picture;
  QImage img(picture.width() + kBadgeSize + 1, std::max(picture.height(), kBadgeSize),
             QImage::Format_ARGB32);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.drawImage(0, 0, picture);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF disc(picture.width() + 1.5, 0.5, kBadgeSize - 1, kBadgeSize - 1);
  const QColor plum(0x3b, 0x33, 0x55), yellow(0xff, 0xd2, 0x3f);
  if (badge == TMixBadge::Darken) {
    // A yellow crescent on a night-blue disc.
    p.setPen(QPen(Qt::white, 1));
    p.setBrush(plum);
    p.drawEllipse(disc);
    QPainterPath moon;
    moon.addEllipse(disc.adjusted(2.5, 2.5, -2.5, -2.5));
    QPainterPath bite;
    bite.addEllipse(disc.adjusted(5, 1, -0.5, -4));
    p.setPen(Qt::NoPen);
    p.setBrush(yellow);
    p.drawPath(moon.subtracted(bite));
  } else {
    // A sun: rays around a yellow disc, on a white ground with a dark edge.
    p.setPen(QPen(plum, 1));
    p.setBrush(Qt::white);
    p.drawEllipse(disc);
    const QPointF c = disc.center();
    p.setPen(QPen(QColor(0xff, 0x8a, 0x3d), 1.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
      const double a = i * M_PI / 4;
      p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * 3.5,
                 c + QPointF(std::cos(a), std::sin(a)) * 5.5);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(yellow);
    p.drawEllipse(c, 2.8, 2.8);
  }
  return img;
}

}  // namespace

QImage TColorCursor::CursorImage() const {
  if (MaskWidth != ColorWidth || MaskHeight != ColorHeight) return {};
  QImage img(ColorWidth, ColorHeight, QImage::Format_ARGB32);
  for (int y = 0; y < ColorHeight; ++y) {
    const std::uint32_t* in = ColorBitmap.Row(y);
    auto* out = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < ColorWidth; ++x) {
      const std::uint32_t rgb = in[x] & 0xFFFFFFu;
      // A white mask pixel over black lets the screen through; over a colour it would invert
      // the screen, which a picture cannot do: it is shown in its colour.
      const bool clear = MaskBitmap.IsWhite(x, y) && rgb == 0;
      out[x] = clear ? 0u : (0xFF000000u | rgb);
    }
  }
  return WithBadge(img, Badge);
}

void TColorCursor::Build() {
  if (handle_) {
    handle_.reset();
    ClearAppCursor(CursorId);
  }
  if (MaskWidth != ColorWidth || MaskHeight != ColorHeight)
    throw EHueError(FormatText("Error creating cursor %d: Mask/Color not same size (%dx%d / %dx%d)",
                               {CursorId, MaskWidth, MaskHeight, ColorWidth, ColorHeight}));
  if (ColorWidth == 0 || ColorHeight == 0)
    throw EHueError(FormatText("Error creating cursor %d: no picture", {CursorId}));
  // The hot spot is kept inside the picture, as the platform does.
  const int hx = std::clamp(HotSpotX, 0, ColorWidth - 1);
  const int hy = std::clamp(HotSpotY, 0, ColorHeight - 1);
  handle_ = QCursor(QPixmap::fromImage(CursorImage()), hx, hy);
  SetAppCursor(CursorId, *handle_);
}

void TColorCursor::Recolor(TPoint p, TColor color, bool rebuild) {
  ColorBitmap = ColorMaster;
  FillSameColor(ColorBitmap, p, ColorToRGB(color));
  if (rebuild) Build();
}

}  // namespace hue
