// The Windows pointer file format (".cur"): one 32 x 32 picture, 32 bits per pixel with alpha,
// its AND mask and its hot spot.
#pragma once

#include <QImage>
#include <QPoint>
#include <string>

namespace hue::content {

// The bytes of a ".cur" file holding image (32 x 32 ARGB) with the given hot spot. Pixels of
// alpha below 128 are transparent in the AND mask; the colour keeps its alpha for readers that
// use it.
std::string EncodeCur(const QImage& image, QPoint hotSpot);

}  // namespace hue::content
