// Whole-rectangle raster operations between surfaces: the port's stand-in for the copies with
// copy, AND, OR and OR-with-inverted-source between full-colour and 1-bit device bitmaps.
//
// Each operation combines the source into the destination inside a destination rectangle, bit by
// bit: Copy (d := s), And (d := d AND s), Or (d := d OR s), OrNotSrc (d := d OR NOT s). A 1-bit
// source reads as black 000000 (clear bit) or white FFFFFF (set bit); a full-colour source written
// into a 1-bit surface reads as white only when it is exactly FFFFFF, every other colour is black.
// Full-colour results keep the unused top byte of every pixel 0.
//
// The rectangle is clipped to the destination; the source pixel for destination (x, y) is
// (x - dstRect.Left + srcPos.X, y - dstRect.Top + srcPos.Y), and destination pixels whose source
// pixel lies outside the source are left alone. The loops run over rows a word at a time.
#pragma once

#include "imaging/Basics.h"
#include "imaging/Surface.h"

namespace hue {

enum class TRasterOp { Copy, And, Or, OrNotSrc };

void RasterOp(TSurface32& dst, const TRect& dstRect, const TSurface32& src, TPoint srcPos,
              TRasterOp op);
void RasterOp(TSurface32& dst, const TRect& dstRect, const TSurface1& src, TPoint srcPos,
              TRasterOp op);
void RasterOp(TSurface1& dst, const TRect& dstRect, const TSurface1& src, TPoint srcPos,
              TRasterOp op);
void RasterOp(TSurface1& dst, const TRect& dstRect, const TSurface32& src, TPoint srcPos,
              TRasterOp op);

// The common case: source and destination share coordinates (srcPos = the rectangle's corner).
template <class Dst, class Src>
void RasterOp(Dst& dst, const TRect& r, const Src& src, TRasterOp op) {
  RasterOp(dst, r, src, TPoint{r.Left, r.Top}, op);
}

// A full-colour copy of a 1-bit surface (black 000000, white FFFFFF).
TSurface32 ToSurface32(const TSurface1& src);
// A 1-bit copy of a full-colour surface: exactly white FFFFFF becomes white, all else black.
TSurface1 ToSurface1(const TSurface32& src);

}  // namespace hue
