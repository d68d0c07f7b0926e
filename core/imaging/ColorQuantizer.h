// Reducing a full-colour picture to at most 256 colours for a GIF file: median cut over the
// picture's own colours, each pixel mapped to the nearest colour of the palette, no dithering.
//
// Where the fixed web palette knows six levels a channel (a grey ramp becomes six bands), the
// median cut spends its colours where the picture has them, so a photo, a soft ramp or a
// colored page with many shades keeps its look.
#pragma once

#include "imaging/GifPicture.h"
#include "imaging/Surface.h"

namespace hue {

// The indexed picture: exact when the picture has at most maxColors colours, else the median-cut
// palette of maxColors colours (2 to 256). No transparency.
TGifPicture QuantizeMedianCut(const TSurface32& s, int maxColors = 256);

// The peak signal-to-noise ratio of a picture against its original, in decibels, over the three
// channels (higher is closer; identical pictures give infinity). Both must have the same size.
double PicturePsnr(const TSurface32& original, const TSurface32& picture);

}  // namespace hue
