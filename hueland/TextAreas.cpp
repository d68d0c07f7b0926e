/*
 * Draws text areas and finds them by point or hot key. The setters repaint through the host only
 * when the value changed, and both lookups scan in creation order and return the first match.
 */
#include "TextAreas.h"

#include <QPainter>

#include "ui/PlatformQt.h"

namespace hue {

void TTextArea::Draw(QPainter& p) const {
  // An empty rectangle or empty text draws nothing.
  if (Rect.IsEmpty() || Text.empty()) return;
  const TGfxFont& f = Highlighted ? HiFont : Font;
  int flags = Qt::TextWordWrap | Qt::AlignTop;
  if (Alignment == TAlignment::taRightJustify)
    flags |= Qt::AlignRight;
  else if (Alignment == TAlignment::taCenter)
    flags |= Qt::AlignHCenter;
  else
    flags |= Qt::AlignLeft;
  // Saving and restoring keeps this area's font, pen and clip away from the elements painted after
  // it.
  p.save();
  p.setFont(f.Font);
  p.setPen(f.Color);
  const QRect r(Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
  // IntersectClip keeps the caller's clip as well, so the text stays inside both the repainted
  // region and Rect.
  p.setClipRect(r, Qt::IntersectClip);
  p.drawText(r, flags, DisplayText(Text));
  p.restore();
}

void TTextArea::SetHighlighted(bool b) {
  if (Highlighted == b) return;
  Highlighted = b;
  // An area without a host only stores the value.
  if (Form) Form->InvalidateRect(Rect);
}

void TTextArea::SetText(const std::string& s) {
  if (Text == s) return;
  Text = s;
  if (Form) Form->InvalidateRect(Rect);
}

void TTextArea::Click() {
  if (OnClick) OnClick(*this);
}

TTextArea& TTextAreas::Add(TGfxHost* form, int id) {
  items_.push_back(std::make_unique<TTextArea>(form, id));
  return *items_.back();
}

TTextArea* TTextAreas::AreaAt(int x, int y) const {
  for (const auto& a : items_)
    if (a->Rect.Contains({x, y})) return a.get();
  return nullptr;
}

TTextArea* TTextAreas::ByKey(char32_t ch) const {
  for (const auto& a : items_)
    if (HotKeyMatches(a->HotKey, ch)) return a.get();
  return nullptr;
}

}  // namespace hue
