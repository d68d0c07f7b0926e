/*
 * Implements the hot spots. LoadImages reads the three state pictures and takes the size from the
 * first; Draw paints the picture for the current state, or the faded one when disabled; and the
 * setters ask the owning window to repaint only when a value changes. THotSpots owns the spots and
 * answers hit tests, id lookups and key lookups by a linear scan in creation order.
 */
#include "Hotspots.h"

#include <QPainter>
#include <algorithm>

#include "ThemePicture.h"

namespace hue {

void THotSpot::LoadImages() {
  for (size_t i = 0; i < Images.size(); ++i)
    Images[i] = LoadThemePicture(ImageFiles[i]);
  Width = Images[0].width();
  Height = Images[0].height();
  // The faded picture is prepared here only for a spot that is already disabled; otherwise
  // SetEnabled builds it on the first disabling.
  faded_ = enabled_ ? QImage() : FadedPicture(Images[0]);
}

QImage FadedPicture(const QImage& picture) {
  if (picture.isNull()) return {};
  QImage img = picture.convertToFormat(QImage::Format_ARGB32);
  // Sunk into the panel it stands on (the colour of its top-left corner): every pixel becomes
  // that colour moved by a third of its own difference in lightness, so the shape stays readable
  // without colour, and the corners around a rounded button stay the panel's.
  const QRgb panel = img.pixel(0, 0);
  // The weights 11, 16 and 5 sum to 32, so lightness stays in 0..255; a pixel 60 lighter than the
  // panel gets a shift of 20 on each channel.
  const auto lightness = [](QRgb c) { return (qRed(c) * 11 + qGreen(c) * 16 + qBlue(c) * 5) / 32; };
  const int base = lightness(panel);
  for (int y = 0; y < img.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < img.width(); ++x) {
      const int shift = (lightness(row[x]) - base) / 3;
      row[x] =
          qRgba(std::clamp(qRed(panel) + shift, 0, 255), std::clamp(qGreen(panel) + shift, 0, 255),
                std::clamp(qBlue(panel) + shift, 0, 255), qAlpha(row[x]));
    }
  }
  return img;
}

void THotSpot::Draw(QPainter& p) const {
  const QImage& img = enabled_ ? Images[ShownPicture()] : faded_;
  if (img.isNull() || Width <= 0 || Height <= 0) return;
  // Draws no more than the bounds, so a state picture larger than picture 0 is cut.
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

void THotSpot::SetEnabled(bool b) {
  if (enabled_ == b) return;
  enabled_ = b;
  if (!b && faded_.isNull()) faded_ = FadedPicture(Images[0]);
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
