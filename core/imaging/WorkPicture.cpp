/*
 * Holds one picture as either full colour or 1 bit. Each Assign and Clear empties the other
 * surface, so only the kind named by oneBit_ carries pixels.
 */
#include "imaging/WorkPicture.h"

#include <utility>

namespace hue {

void TWorkPicture::Clear() {
  color_ = TSurface32();
  bits_ = TSurface1();
  oneBit_ = false;
}

void TWorkPicture::Assign(TSurface32 color) {
  color_ = std::move(color);
  bits_ = TSurface1();
  oneBit_ = false;
}

void TWorkPicture::Assign(TSurface1 bits) {
  bits_ = std::move(bits);
  color_ = TSurface32();
  oneBit_ = true;
}

TSurface32 TWorkPicture::ToSurface32() const {
  return IsOneBit() ? Surface1To32(bits_) : color_;
}

TSurface32 Surface1To32(const TSurface1& bits) {
  TSurface32 s(bits.Width(), bits.Height());
  for (int y = 0; y < bits.Height(); ++y) {
    std::uint32_t* row = s.Row(y);
    const TSurface1::Word* src = bits.Row(y);
    for (int x = 0; x < bits.Width(); ++x)
      row[x] = ((src[x >> 6] >> (x & 63)) & 1u) ? 0xFFFFFFu : 0u;
  }
  return s;
}

}  // namespace hue
