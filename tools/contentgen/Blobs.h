// The blob templates: paint drops in shades of grey on transparency, which the coloring
// program tints with each blob's colour (grey 128 becomes the colour itself, darker greys
// shadow, lighter greys highlight).
#pragma once

#include <QImage>
#include <QRect>
#include <QRectF>
#include <vector>

namespace hue::content {

// The drop shape inside a blob rectangle.
QPainterPath DropShape(const QRectF& r);

// A template of the given size with one grey drop in each rectangle; the rest transparent.
QImage BlobTemplate(const QSize& size, const std::vector<QRect>& blobs);

// The template tinted with colours the way the coloring program tints it, over a background
// (for previews and screenshots of the theme).
QImage TintPreview(const QImage& templ, const std::vector<QRect>& blobs,
                   const std::vector<QColor>& colors, const QImage& background);

}  // namespace hue::content
