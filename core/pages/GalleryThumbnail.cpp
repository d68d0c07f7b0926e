#include <algorithm>

#include "imaging/Basics.h"
#include "imaging/PixelBuffers.h"
#include "pages/GalleryJob.h"

namespace hue {
namespace fs = std::filesystem;

TThumbSize ThumbnailSize(int sw, int sh, int boxW, int boxH) {
  const double scale = std::min(static_cast<double>(boxW) / sw, static_cast<double>(boxH) / sh);
  // The limiting side comes out as the box side up to rounding noise far below one half.
  return {std::max(1, RoundHalfEven(sw * scale)), std::max(1, RoundHalfEven(sh * scale))};
}

bool MakeThumbnail(const fs::path& folder, const std::string& name, int boxW, int boxH) {
  const fs::path target = ThumbnailName(folder, name);
  if (TargetExists(target)) return false;
  // The buffers free themselves, also when an error passes.
  TGfxBuffer source = LoadBuffer(folder / name);
  const TThumbSize size = ThumbnailSize(source.Width, source.Height, std::max(boxW, kThumbBoxMin),
                                        std::max(boxH, kThumbBoxMin));
  TGfxBuffer thumb = CreateBuffer(size.Width, size.Height, false);
  ReduceBuffer(source, thumb);
  FreeBuffer(source);
  SaveBufferAsGIF(thumb, target);
  FreeBuffer(thumb);
  return true;
}

}  // namespace hue
