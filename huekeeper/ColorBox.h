// The colour choice box of the editing tool bar: the sixteen classic named colours, each with a
// swatch, and "Custom..." last, which asks for any colour through the dialog seam and then shows
// it as an extra entry. Starts at purple.
#pragma once

#include <QComboBox>

#include "imaging/Basics.h"

namespace hue {

struct TNamedColor {
  const char* Name;
  TColor Color;  // red in the low byte
};
// The sixteen classic colours in their classic order (black, maroon, green, ... white).
const TNamedColor* StandardColors();
inline constexpr int kStandardColorCount = 16;

class TColorBox : public QComboBox {
  Q_OBJECT

 public:
  explicit TColorBox(QWidget* parent = nullptr);

  TColor Color() const { return color_; }
  // Selects the named entry of the colour, or the custom entry holding it.
  void SetColor(TColor color);

 signals:
  // The user picked a colour (also the one already shown).
  void colorChanged(TColor color);

 private:
  void Picked(int index);
  int customIndex() const { return count() - 1; }

  TColor color_ = 0;
  int lastIndex_ = 0;
};

}  // namespace hue
