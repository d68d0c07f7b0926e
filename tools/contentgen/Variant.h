// One resolution variant of the theme and the mapping from design units to its pixels.
//
// Every window is laid out in design units on a screen at least 768 units high; a variant of H
// pixels scales them by H / 768 (never more than W / 1024, a little less on short screens so a
// whole page fits), and a wider or taller screen gets a wider or taller design.
#pragma once

#include <QRect>
#include <QRectF>
#include <string>
#include <vector>

namespace hue::content {

struct TVariant {
  std::string name;  // the folder name that replaces "<res>"
  int width = 0;
  int height = 0;

  double Scale() const;
  // Width of the screen in design units (at least 1024).
  double DesignWidth() const { return width / Scale(); }
  // Height of the screen in design units (at least 768).
  double DesignHeight() const { return height / Scale(); }
  int Px(double units) const;
  // A design rectangle in pixels, its edges rounded (so neighbours never overlap).
  QRect Rect(double x, double y, double w, double h) const;
  QRect Rect(const QRectF& r) const { return Rect(r.x(), r.y(), r.width(), r.height()); }
};

// The variants the theme ships, smallest first.
const std::vector<TVariant>& ThemeVariants();

// Folder of the theme template "themes/Sunny/<res>" for one resolution name.
std::string ThemeFolder(const std::string& res);

}  // namespace hue::content
