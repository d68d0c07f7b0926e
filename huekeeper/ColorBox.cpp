/*
 * Fills a combo box with the sixteen named colours, each with a swatch, followed by "Custom...".
 * Colours are TColor values with red in the low byte. SetColor selects a matching named entry; any
 * other colour goes into a single custom entry placed just before "Custom...", which it inserts
 * once and then reuses. Picked reacts to the user's choice. "Custom..." asks for a colour through
 * the dialog seam and puts back the previous entry on cancel. Every completed pick emits
 * colorChanged.
 */
#include "huekeeper/ColorBox.h"

#include <QPainter>
#include <QPixmap>

#include "huekeeper/DialogSeam.h"
#include "ui/InterfaceText.h"

namespace hue {
namespace {

// The names are shown in the chosen language.
constexpr TNamedColor kColors[kStandardColorCount] = {
    {QT_TR_NOOP("Black"), 0x000000},  {QT_TR_NOOP("Maroon"), 0x000080},
    {QT_TR_NOOP("Green"), 0x008000},  {QT_TR_NOOP("Olive"), 0x008080},
    {QT_TR_NOOP("Navy"), 0x800000},   {QT_TR_NOOP("Purple"), 0x800080},
    {QT_TR_NOOP("Teal"), 0x808000},   {QT_TR_NOOP("Gray"), 0x808080},
    {QT_TR_NOOP("Silver"), 0xC0C0C0}, {QT_TR_NOOP("Red"), 0x0000FF},
    {QT_TR_NOOP("Lime"), 0x00FF00},   {QT_TR_NOOP("Yellow"), 0x00FFFF},
    {QT_TR_NOOP("Blue"), 0xFF0000},   {QT_TR_NOOP("Fuchsia"), 0xFF00FF},
    {QT_TR_NOOP("Aqua"), 0xFFFF00},   {QT_TR_NOOP("White"), 0xFFFFFF},
};
constexpr TColor kPurple = 0x800080;
// Where a picked custom colour is shown: just before "Custom...".
constexpr int kCustomShown = kStandardColorCount;

// Unpacks the low, middle and third bytes as red, green and blue, e.g. 0x123456 gives red 0x56,
// green 0x34, blue 0x12.
QColor ToQColor(TColor c) {
  return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// A 16x16 transparent icon with a grey-outlined square filled with the colour; with the 1-pixel
// pen the square covers pixels 1 to 14.
QIcon Swatch(TColor c) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(QColor(80, 80, 80));
  p.setBrush(ToQColor(c));
  p.drawRect(1, 1, 13, 13);
  return QIcon(pixmap);
}

}  // namespace

const TNamedColor* StandardColors() {
  return kColors;
}

// Items 0..15 are the named colours and item 16 is "Custom..."; the start colour is set before
// activated is connected, so it emits nothing.
TColorBox::TColorBox(QWidget* parent) : QComboBox(parent) {
  for (const TNamedColor& c : kColors)
    addItem(Swatch(c.Color), UiText(c.Name));
  addItem(UiText("Custom..."));
  setToolTip(UiText("Fill color"));
  SetColor(kPurple);
  connect(this, &QComboBox::activated, this, &TColorBox::Picked);
}

// Remembers the index in lastIndex_ so that a cancelled custom pick can return to it.
void TColorBox::SetColor(TColor color) {
  color_ = color;
  for (int i = 0; i < kStandardColorCount; ++i)
    if (kColors[i].Color == color) {
      setCurrentIndex(i);
      lastIndex_ = i;
      return;
    }
  const QString name = ToQColor(color).name().toUpper();
  // More than 17 items means the custom entry already sits at index 16; otherwise inserting it
  // there pushes "Custom..." to 17, keeping it last for customIndex().
  if (count() > kStandardColorCount + 1) {
    setItemIcon(kCustomShown, Swatch(color));
    setItemText(kCustomShown, name);
  } else {
    insertItem(kCustomShown, Swatch(color), name);
  }
  // The raw colour is kept in the item data, so that Picked can read it back when the custom entry
  // is chosen again.
  setItemData(kCustomShown, static_cast<uint>(color));
  setCurrentIndex(kCustomShown);
  lastIndex_ = kCustomShown;
}

void TColorBox::Picked(int index) {
  // A cancelled colour dialog restores the previous entry and emits nothing.
  if (index == customIndex()) {
    const auto chosen = Dialogs().ChooseColor(UiText("Fill color"), ToQColor(color_));
    if (!chosen) {
      setCurrentIndex(lastIndex_);
      return;
    }
    // Packs the chosen colour back with red in the low byte, the inverse of ToQColor.
    SetColor(static_cast<TColor>(chosen->red() | (chosen->green() << 8) | (chosen->blue() << 16)));
  } else if (index >= 0 && index < kStandardColorCount) {
    SetColor(kColors[index].Color);
  } else {
    SetColor(static_cast<TColor>(itemData(index).toUInt()));
  }
  emit colorChanged(color_);
}

}  // namespace hue
