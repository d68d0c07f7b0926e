// Where every element of the coloring window lies, in design units (see Variant.h).
#pragma once

#include <QRectF>
#include <string>
#include <vector>

#include "Pictograms.h"

namespace hue::content {

struct TPaintButton {
  std::string suffix;  // element name after "frmPaint"
  EPicto picto;
  QRectF rect;
  char key;  // hot key letter or digit, 0 for none
};

struct TPaintLayout {
  std::vector<TPaintButton> buttons;  // the 25 commands, in command order
  QRectF board;                       // the board the page lies on
  QRectF page;                        // the page area (element "Page")
  QRectF title, author;               // text areas
  QRectF leftPanel, sizePanel, rightPanel, mixPanel, trayPanel, titleBanner;
  QRectF palette;                    // the palette template's place
  std::vector<QRectF> paletteBlobs;  // blob rectangles, relative to the template
  QRectF mixer;
  std::vector<QRectF> mixerBlobs;
};

// The layout for a screen designWidth units wide and designHeight (at least 768) high.
TPaintLayout MakePaintLayout(double designWidth, double designHeight);

}  // namespace hue::content
