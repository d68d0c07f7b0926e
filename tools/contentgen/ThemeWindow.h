// Writes one themed window of a variant: its background, its hot spot pictures (three looks
// each, drawn over the background so their edges blend in) and its sections of theme.ini.
#pragma once

#include <QImage>
#include <QRect>
#include <functional>
#include <string>
#include <vector>

#include "IniWriter.h"
#include "Output.h"
#include "Tiles.h"
#include "Variant.h"

namespace hue::content {

using TButtonArt = std::function<void(QPainter&, const QRectF&, ELook)>;

struct TTextStyle {
  double pixelSize = 20;  // character height in pixels
  bool bold = false;
  QColor color;
  char align = 'L';  // L, C or R
};

class TThemeWindow {
 public:
  // background: the finished background picture, written as form + "Bg.jpg".
  TThemeWindow(const TOutput& out, const TVariant& variant, TIniWriter& ini, std::string form,
               QImage background);

  const QImage& Background() const { return background_; }
  // A hot spot named form + suffix at r, with its three pictures; key is its hot key or 0.
  void HotSpot(const std::string& suffix, const QRect& r, const TButtonArt& art, char key = 0);
  void TextArea(const std::string& suffix, const QRect& r, const TTextStyle& style);
  void DragArea(const QRect& r);
  // A plain element section with a rectangle (the page area, blob rectangles, ...).
  void Element(const std::string& name, const QRect& r);

  // The window as it shows: background, buttons at rest (those named in `pressed` pressed) and
  // the text areas filled by text(element name). For previews.
  QImage Look(const std::function<std::string(const std::string&)>& text,
              const std::vector<std::string>& pressed = {}) const;

 private:
  std::string Folder() const;

  const TOutput& out_;
  const TVariant& variant_;
  TIniWriter& ini_;
  std::string form_;
  QImage background_;
  struct TPlaced {
    std::string name;
    QRect rect;
    TButtonArt art;
    TTextStyle style;
    bool isText;
  };
  std::vector<TPlaced> placed_;
};

// The art of a tile button with a pictogram.
TButtonArt TileArt(EPicto picto, double pictoScale = 0.74);
// The art of a pill-shaped dialog button.
TButtonArt PillArt(EPicto picto);

}  // namespace hue::content
