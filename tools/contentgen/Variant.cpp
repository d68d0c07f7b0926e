#include "Variant.h"

#include <algorithm>
#include <cmath>

namespace hue::content {

double TVariant::Scale() const {
  return std::min(width / 1024.0, height / 768.0);
}

int TVariant::Px(double units) const {
  return static_cast<int>(std::lround(units * Scale()));
}

QRect TVariant::Rect(double x, double y, double w, double h) const {
  const int l = Px(x), t = Px(y);
  return QRect(l, t, Px(x + w) - l, Px(y + h) - t);
}

const std::vector<TVariant>& ThemeVariants() {
  static const std::vector<TVariant> variants = {
      {"1024x768", 1024, 768}, {"1366x768", 1366, 768}, {"1920x1080", 1920, 1080}};
  return variants;
}

std::string ThemeFolder(const std::string& res) {
  return "themes/Sunny/" + res;
}

}  // namespace hue::content
