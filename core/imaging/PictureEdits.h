// Whole-picture operations of the parent tools: the line-art test that decides whether a picture
// may become a coloring page, the stretch of the picture size dialog and the border frame.
#pragma once

#include "imaging/Basics.h"
#include "imaging/Surface.h"
#include "imaging/WorkPicture.h"

namespace hue {

// Whether the picture, reduced to the web palette as every full-colour picture is when it becomes
// a GIF image, uses only black and white: every pixel has all three channels at most 47 (it
// becomes black) or all three at least 252 (it becomes white). A 1-bit picture always passes; an
// empty picture never does.
bool IsLineArt(const TSurface32& picture);
bool IsLineArt(const TWorkPicture& picture);

// A picture that passes IsLineArt as 1 bit per pixel: white where all channels are at least 252.
TSurface1 ToLineArt(const TSurface32& picture);

// The picture stretched to exactly width x height (each at least 1, within the picture limit),
// adding no colour. Each target pixel covers the source pixels from floor(x * sw / w) up to (not
// including) floor((x + 1) * sw / w), at least one. A full-colour picture takes the first pixel
// of that block (enlarging repeats pixels, shrinking drops rows and columns); a 1-bit picture is
// black when any pixel of the block is black, so a thin line survives any shrink.
TWorkPicture StretchPicture(const TWorkPicture& picture, int width, int height);

// The frame a pen of penWidth pixels draws around a width x height drawing: the rectangle from
// (penWidth div 2, penWidth div 2) to (width - (penWidth - 1) div 2, height - (penWidth - 1) div 2)
// with the right and bottom exclusive.
TRect BorderRectangle(int width, int height, int penWidth);
// Blackens that frame on the outline: a band of penWidth pixels along each edge of the rectangle,
// centred on it the way a pen of that width draws (for penWidth 2 on 100 x 80: the two outermost
// rows and columns). Returns the changed rectangle.
TRect DrawBorder(TSurface1& outline, int penWidth);

}  // namespace hue
