/*
 * Writes one themed window: the constructor opens its theme.ini section and writes the background
 * JPEG, and each later call appends its own section, so the call order is the section order. Each
 * hot spot gets three look pictures, each painted over a fresh crop of the background. Hot spots
 * and text areas are kept in placed_ so Look can redraw the window for previews. The output,
 * variant and ini writer are held by reference and must outlive the window.
 */
#include "ThemeWindow.h"

#include <QPainter>
#include <algorithm>

#include "Style.h"

namespace hue::content {

TThemeWindow::TThemeWindow(const TOutput& out, const TVariant& variant, TIniWriter& ini,
                           std::string form, QImage background)
    : out_(out),
      variant_(variant),
      ini_(ini),
      form_(std::move(form)),
      background_(std::move(background)) {
  ini_.Section(form_);
  ini_.Key("HSFormat", "bmp");
  out_.Jpeg(Folder() + form_ + "Bg.jpg", background_);
}

std::string TThemeWindow::Folder() const {
  return ThemeFolder(variant_.name) + "/";
}

void TThemeWindow::HotSpot(const std::string& suffix, const QRect& r, const TButtonArt& art,
                           char key) {
  const std::string name = form_ + suffix;
  // Looks 0 to 2 are ELook Normal, Hover and Pressed, and the digit ends the file name: name
  // PaintFill gives PaintFill0.bmp to PaintFill2.bmp.
  for (int look = 0; look < 3; ++look) {
    QImage picture = background_.copy(r).convertToFormat(QImage::Format_RGB32);
    QPainter p(&picture);
    // The art draws at the crop's origin; Look translates the painter to the same origin.
    art(p, QRectF(0, 0, r.width(), r.height()), static_cast<ELook>(look));
    p.end();
    out_.Bmp24(Folder() + name + std::to_string(look) + ".bmp", picture);
  }
  placed_.push_back({name, r, art, {}, false});
  ini_.Section(name);
  // A hot spot's section gets only its position, unlike a text area's full rectangle.
  ini_.Point(r.x(), r.y());
  if (key) ini_.Key("Key", std::string(1, key));
}

void TThemeWindow::TextArea(const std::string& suffix, const QRect& r, const TTextStyle& style) {
  placed_.push_back({form_ + suffix, r, {}, style, true});
  ini_.Section(form_ + suffix);
  ini_.Rect(r);
  ini_.Key("FontName", "Andika");
  // Written negative and rounded: pixelSize 20.4 gives -20, and 20.6 gives -21.
  ini_.Key("FontHeight", -static_cast<long long>(style.pixelSize + 0.5));
  ini_.Key("FontBold", style.bold ? 1 : 0);
  ini_.Color("FontColor", static_cast<std::uint8_t>(style.color.red()),
             static_cast<std::uint8_t>(style.color.green()),
             static_cast<std::uint8_t>(style.color.blue()));
  ini_.Key("align", std::string(1, style.align));
}

void TThemeWindow::DragArea(const QRect& r) {
  Element(form_ + "DragArea", r);
}

// Elements and drag areas are not added to placed_, so Look draws nothing for them.
void TThemeWindow::Element(const std::string& name, const QRect& r) {
  ini_.Section(name);
  ini_.Rect(r);
}

QImage TThemeWindow::Look(const std::function<std::string(const std::string&)>& text,
                          const std::vector<std::string>& pressed) const {
  QImage look = background_.copy();
  QPainter p(&look);
  for (const TPlaced& e : placed_) {
    if (e.isText) {
      // A "|" in a language text is a line break.
      QString s = QString::fromStdString(text(e.name)).replace('|', '\n');
      p.setFont(ThemeFont(e.style.pixelSize, e.style.bold));
      p.setPen(e.style.color);
      const int align = e.style.align == 'C'   ? Qt::AlignHCenter
                        : e.style.align == 'R' ? Qt::AlignRight
                                               : Qt::AlignLeft;
      p.drawText(e.rect, align | Qt::AlignTop | Qt::TextWordWrap, s);
    } else {
      // The names in pressed are full names, form plus suffix.
      const bool down = std::find(pressed.begin(), pressed.end(), e.name) != pressed.end();
      p.save();
      p.translate(e.rect.topLeft());
      e.art(p, QRectF(0, 0, e.rect.width(), e.rect.height()),
            down ? ELook::Pressed : ELook::Normal);
      p.restore();
    }
  }
  p.end();
  return look;
}

TButtonArt TileArt(EPicto picto, double pictoScale) {
  return [picto, pictoScale](QPainter& p, const QRectF& box, ELook look) {
    DrawTile(p, box, look, picto, pictoScale);
  };
}

TButtonArt PillArt(EPicto picto) {
  return [picto](QPainter& p, const QRectF& box, ELook look) { DrawPill(p, box, look, picto); };
}

}  // namespace hue::content
