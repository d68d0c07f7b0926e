/*
 * Produces the paint window for one screen variant from a layout in design units, which drives
 * both the background picture and every element written to the ini. The background holds sky,
 * hills, banner, panels, board, a centred white page and the wells under the blobs. Buttons, page,
 * title and author follow, then the palette and mixer blob templates are written as grey GIFs with
 * one element per blob. Finally a preview is composed from the window's look, tinted templates and
 * a half-coloured sample, and returned.
 */
#include <QPainter>
#include <algorithm>

#include "Blobs.h"
#include "PageArt.h"
#include "PaintLayout.h"
#include "Scenery.h"
#include "Style.h"
#include "ThemeParts.h"
#include "ThemeWindow.h"

namespace hue::content {

namespace {

void DrawWells(QPainter& p, const QRectF& origin, const std::vector<QRectF>& blobs, bool dishes) {
  for (const QRectF& b : blobs) {
    // Blob rects are relative to origin, so each is moved into window coordinates before its drop
    // outline is measured.
    const QRectF r = b.translated(origin.topLeft());
    const QRectF drop = DropShape(r).boundingRect();
    if (dishes) {
      // A white mixing dish under each mixer blob: an empty one shows as a clean dish.
      const QRectF dish(drop.left() - 3, drop.bottom() - drop.width() * 0.62 - 3, drop.width() + 6,
                        drop.width() * 0.62 + 6);
      p.setPen(QPen(QColor(0xb9, 0xc6, 0xd6), 2));
      p.setBrush(Qt::white);
      p.drawEllipse(dish);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0xe8, 0xee, 0xf6));
      p.drawEllipse(dish.adjusted(7, 5, -7, -5));
    } else {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0xf2, 0xd9, 0xa8));
      // A 14-unit-high tan oval whose top is 12 units above the drop's bottom and whose sides are
      // 2 units in.
      p.drawEllipse(QRectF(drop.left() + 2, drop.bottom() - 12, drop.width() - 4, 14));
    }
  }
}

QImage PaintBackground(const TVariant& v, const TPaintLayout& l) {
  // Sized in pixels to the variant's screen and filled with the sky's bottom colour for any pixels
  // the scaled drawing leaves uncovered.
  QImage bg(v.width, v.height, QImage::Format_RGB32);
  bg.fill(ink::kSkyBottom);
  QPainter p(&bg);
  Smooth(p);
  p.scale(v.Scale(), v.Scale());
  const double wd = v.DesignWidth();
  const double hd = v.DesignHeight();
  DrawSky(p, QRectF(0, 0, wd, hd));
  DrawHills(p, QRectF(0, hd - 248, wd, 248));
  DrawCloud(p, 70, 34, 90);
  DrawCloud(p, wd - 60, 40, 70);
  DrawSun(p, 40, 34, 18);
  // The title banner.
  const QPainterPath banner = Rounded(l.titleBanner, 26);
  SoftShadow(p, banner, 0, 3, 4, 70);
  p.setPen(QPen(ink::kPink, 3));
  p.setBrush(QColor(0xff, 0xfd, 0xf6));
  p.drawPath(banner);
  // The four small panels get radius 18 and the tray gets 22.
  for (const QRectF& r : {l.leftPanel, l.sizePanel, l.rightPanel, l.mixPanel})
    DrawPanel(p, r, 18);
  DrawPanel(p, l.trayPanel, 22);
  // The board, and a shadow where a 700 x 500 page lies on it; on a short screen the page
  // scrolls in the page area, which it then fills.
  const QPainterPath board = Rounded(l.board, 20);
  SoftShadow(p, board, 0, 3, 5, 80);
  p.setPen(QPen(ink::kBoardEdge, 4));
  FillGradient(p, board, QColor(0xff, 0xe9, 0xb4), ink::kBoard);
  // A 700 x 500 pixel page is 700 / scale design units wide; scale 1.25 gives 560 x 400, shrunk to
  // the page area when that area is smaller.
  const double pw = std::min(700 / v.Scale(), l.page.width());
  const double ph = std::min(500 / v.Scale(), l.page.height());
  const QRectF sheet(l.page.center().x() - pw / 2, l.page.center().y() - ph / 2, pw, ph);
  SoftShadow(p, Rounded(sheet, 2), 3, 4, 6, 90);
  p.fillRect(sheet, Qt::white);
  // The wells are drawn last, over everything painted earlier.
  DrawWells(p, l.palette, l.paletteBlobs, false);
  DrawWells(p, l.mixer, l.mixerBlobs, true);
  p.end();
  return bg;
}

// Converts in order, so index i still matches blob i.
std::vector<QRect> PixelRects(const TVariant& v, const std::vector<QRectF>& rects) {
  std::vector<QRect> out;
  for (const QRectF& r : rects)
    out.push_back(v.Rect(r));
  return out;
}

// Writes a blob template and its sections; returns the template's place in pixels.
QRect WriteBlobs(const TOutput& out, const TVariant& v, TThemeWindow& w, const std::string& part,
                 const QRectF& place, const std::vector<QRectF>& blobs, QImage* templ) {
  const QRect at = v.Rect(place);
  // Blob rects stay relative to place, so in pixels they are positions inside a template of
  // at.size().
  const std::vector<QRect> rects = PixelRects(v, blobs);
  *templ = BlobTemplate(at.size(), rects);
  out.GreyGif(ThemeFolder(v.name) + "/frmPaint" + part + ".gif", *templ);
  w.Element("frmPaint" + part, at);
  for (size_t i = 0; i < rects.size(); ++i)
    w.Element("frmPaint" + part + std::to_string(i), rects[i]);
  return at;
}

}  // namespace

QImage WritePaintWindow(const TOutput& out, const TVariant& v, TIniWriter& ini) {
  const TPaintLayout l = MakePaintLayout(v.DesignWidth(), v.DesignHeight());
  TThemeWindow w(out, v, ini, "frmPaint", PaintBackground(v, l));
  for (const TPaintButton& b : l.buttons)
    w.HotSpot(b.suffix, v.Rect(b.rect),
              TileArt(b.picto, b.suffix.rfind("Size", 0) == 0 ? 0.9 : 0.74), b.key);
  w.Element("frmPaintPage", v.Rect(l.page));
  const TTextStyle title{v.Scale() * 26, true, ink::kText, 'C'};
  const TTextStyle author{v.Scale() * 16, false, QColor(0x7a, 0x5c, 0x96), 'C'};
  w.TextArea("Title", v.Rect(l.title), title);
  w.TextArea("Author", v.Rect(l.author), author);
  w.DragArea(QRect(0, 0, 0, 0));

  QImage palTemplate, mixTemplate;
  // The templates are kept so the preview below can tint them.
  const QRect pal = WriteBlobs(out, v, w, "Pal", l.palette, l.paletteBlobs, &palTemplate);
  const QRect mix = WriteBlobs(out, v, w, "Mix", l.mixer, l.mixerBlobs, &mixTemplate);
  // The preview: the fill tool chosen, blobs coloured with the first palette, two mixer blobs
  // filled.
  QImage look =
      w.Look([&out](const std::string& n) { return out.SampleText(n); }, {"frmPaintFill"});
  // Each tint gets the part of look that its template covers, and the result is drawn back at that
  // template's top-left below.
  const QImage palLook = TintPreview(palTemplate, PixelRects(v, l.paletteBlobs),
                                     PreviewPaletteColors(), look.copy(pal));
  const QImage mixLook =
      TintPreview(mixTemplate, PixelRects(v, l.mixerBlobs),
                  {QColor(0x9b, 0x5d, 0xe5), QColor(0x7f, 0xd8, 0x6a)}, look.copy(mix));
  QPainter p(&look);
  p.drawImage(pal.topLeft(), palLook);
  p.drawImage(mix.topLeft(), mixLook);
  const QImage sample = HalfColoredSample();
  const QRect page = v.Rect(l.page);
  // Centres the sample image on the page's pixel rect.
  p.drawImage(page.center() - QPoint(sample.width() / 2, sample.height() / 2), sample);
  p.end();
  return look;
}

}  // namespace hue::content
