#include "Variant.h"

#include <algorithm>
#include <cmath>

namespace hue::content {

double TVariant::Scale() const {
  const double scale = std::min(width / 1024.0, height / 768.0);
  // The coloring window's frame around its page area is 250 units high. On a short screen
  // (1280 x 720) the frame shrinks a little, so that a whole 700 x 500 page still fits the page
  // area (height - 250 * scale pixels); not on screens too short for that.
  const double pageFits = (height - 504.0) / 250.0;
  return pageFits < scale && pageFits >= 0.8 * scale ? pageFits : scale;
}

int TVariant::Px(double units) const {
  return static_cast<int>(std::lround(units * Scale()));
}

QRect TVariant::Rect(double x, double y, double w, double h) const {
  const int l = Px(x), t = Px(y);
  return QRect(l, t, Px(x + w) - l, Px(y + h) - t);
}

const std::vector<TVariant>& ThemeVariants() {
  // The common screens, from small laptops and netbooks to 4K; data/settings.ini lists the same
  // names and sizes in its section "ThemeRes", in this order.
  static const std::vector<TVariant> variants = {
      {"800x600", 800, 600},     {"1024x600", 1024, 600},  {"1024x768", 1024, 768},
      {"1280x720", 1280, 720},   {"1280x800", 1280, 800},  {"1366x768", 1366, 768},
      {"1440x900", 1440, 900},   {"1600x900", 1600, 900},  {"1920x1080", 1920, 1080},
      {"2560x1440", 2560, 1440}, {"3840x2160", 3840, 2160}};
  return variants;
}

std::string ThemeFolder(const std::string& res) {
  return "themes/Sunny/" + res;
}

}  // namespace hue::content
