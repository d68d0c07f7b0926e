// The sample coloring pages: line drawings of 700 x 500 pixels with large closed areas.
#pragma once

#include <QImage>
#include <functional>
#include <string>
#include <vector>

class QPainter;

namespace hue::content {

inline constexpr int kPageWidth = 700;
inline constexpr int kPageHeight = 500;

struct TPageArt {
  std::string file;  // page file name, e.g. "cat.wbx"
  std::string title;
  std::string description;
  std::function<void(QPainter&)> draw;  // draws black outlines over white shapes
};

const std::vector<TPageArt>& SamplePages();

// The page drawn and made pure black and white (lines two to four pixels wide).
QImage RenderPage(const TPageArt& art);

}  // namespace hue::content

namespace hue::content {

// The first sample page, half coloured, for previews of the theme.
QImage HalfColoredSample();

}  // namespace hue::content
