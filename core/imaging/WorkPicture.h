// The working picture of the parent tools: what the image view shows while a page is not being
// edited. It is full colour after opening, importing or pasting, and 1 bit per pixel after
// editing (the canvas's outline layer). Commands that depend on the kind (exporting a bitmap in
// its own pixel format, shrinking without losing lines) ask IsOneBit.
#pragma once

#include "imaging/Surface.h"

namespace hue {

class TWorkPicture {
 public:
  TWorkPicture() = default;
  explicit TWorkPicture(TSurface32 color) { Assign(std::move(color)); }
  explicit TWorkPicture(TSurface1 bits) { Assign(std::move(bits)); }

  bool IsEmpty() const { return IsOneBit() ? bits_.IsEmpty() : color_.IsEmpty(); }
  bool IsOneBit() const { return oneBit_; }
  int Width() const { return IsOneBit() ? bits_.Width() : color_.Width(); }
  int Height() const { return IsOneBit() ? bits_.Height() : color_.Height(); }

  void Clear();
  void Assign(TSurface32 color);
  void Assign(TSurface1 bits);

  // The picture of its kind; the other one is empty.
  const TSurface32& Color() const { return color_; }
  const TSurface1& Bits() const { return bits_; }
  // The picture in full colour (a copy; black and white for a 1-bit picture).
  TSurface32 ToSurface32() const;

 private:
  TSurface32 color_;
  TSurface1 bits_;
  bool oneBit_ = false;
};

// The 1-bit picture as full colour: black 0, white 0xFFFFFF.
TSurface32 Surface1To32(const TSurface1& bits);

}  // namespace hue
