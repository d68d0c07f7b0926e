#include "Hotspots.h"

#include <QPainter>

#include "ThemePicture.h"

namespace hue {

void THotSpot::LoadImages() {
  for (size_t i = 0; i < Images.size(); ++i)
    Images[i] = LoadThemePicture(ImageFiles[i]);
  Width = Images[0].width();
  Height = Images[0].height();
}

void THotSpot::Draw(QPainter& p) const {
  const QImage& img = Images[ShownPicture()];
  if (img.isNull() || Width <= 0 || Height <= 0) return;
  const int w = std::min(Width, img.width());
  const int h = std::min(Height, img.height());
  p.drawImage(QPoint(Left, Top), img, QRect(0, 0, w, h));
}

void THotSpot::SetState(int s) {
  if (State == s) return;
  State = s;
  if (Form) Form->InvalidateRect(BoundsRect());
}

void THotSpot::SetActive(bool b) {
  if (Active == b) return;
  Active = b;
  if (Form) Form->InvalidateRect(BoundsRect());
}

void THotSpot::Click() {
  if (OnClick) OnClick(*this);
}

THotSpot& THotSpots::Add(TGfxHost* form, int id) {
  items_.push_back(std::make_unique<THotSpot>(form, id));
  return *items_.back();
}

THotSpot* THotSpots::HotSpotAt(int x, int y) const {
  for (const auto& s : items_)
    if (s->BoundsRect().Contains({x, y})) return s.get();
  return nullptr;
}

THotSpot* THotSpots::ById(int id) const {
  for (const auto& s : items_)
    if (s->Id == id) return s.get();
  return nullptr;
}

THotSpot* THotSpots::ByKey(char32_t ch) const {
  for (const auto& s : items_)
    if (HotKeyMatches(s->HotKey, ch)) return s.get();
  return nullptr;
}

}  // namespace hue
