/*
 * Holds three pictures of the template's size: the grey template, a working copy that carries the
 * tinted blobs, and a transparency mask. AssignTemplate builds all three, then tints every
 * coloured blob again. SetBlobColor and SetPalette tint rectangles of the copy from the untouched
 * template through Tint. PiecesToDraw and Compose turn the copy and the mask into what a paint
 * draws. Every rectangle is clipped to the template before any row is read or written.
 */
#include "imaging/PaintBlobsModel.h"

#include <algorithm>
#include <cstring>

#include "imaging/ColorModel.h"
#include "imaging/ErrorReport.h"
#include "imaging/GifCodec.h"

namespace hue {
namespace {

// The copy is allocated with the given size in 24-bit format, so the source rows must have that
// same size and format for TotalSize bytes to match.
TPixelRows CopyRows(const TPixelRows& rows, int width, int height) {
  TPixelRows copy = AllocPixels(width, height, TPixelFormat::pf24bit);
  if (rows.TotalSize > 0) std::memcpy(copy.Buffer.get(), rows.Buffer.get(), rows.TotalSize);
  return copy;
}

}  // namespace

void TPaintBlobsModel::SetPaletteSize(int n) {
  const size_t size = static_cast<size_t>(std::max(n, 0));
  rects_.resize(size);
  // Every colour is reset, but the blob pixels keep their old tint; PiecesToDraw skips clNoColor
  // blobs, so that tint is no longer drawn.
  colors_.assign(size, clNoColor);
}

void TPaintBlobsModel::LoadTemplate(const std::filesystem::path& fileName) {
  std::error_code ec;
  // The error_code overload does not throw when the query fails; the file then simply counts as
  // missing.
  if (!std::filesystem::is_regular_file(fileName, ec))
    ShowUserError(UserText("File \"%1\" not found."), {fileName.string()});
  TGifPicture picture;
  try {
    picture = ReadGifFile(fileName);
  } catch (const EHueError& e) {
    // A damaged template is reported as a missing one is: a warning naming it, then EAbort.
    ShowError(ShownText(e));
  }
  AssignTemplate(picture);
}

void TPaintBlobsModel::AssignTemplate(const TGifPicture& picture) {
  // Build everything first so that a failure leaves the model untouched.
  const TSurface32 full = GifToSurface32(picture);
  TPixelRows pixels = GetPixels(full, TPixelFormat::pf24bit);
  TPixelRows blobs = CopyRows(pixels, full.Width(), full.Height());
  TSurface1 mask = GifTransparencyMask(picture);

  width_ = full.Width();
  height_ = full.Height();
  template_ = std::move(pixels);
  blobs_ = std::move(blobs);
  mask_ = std::move(mask);
  // blobs_ is a plain copy of the template at this point, so each coloured blob is tinted again,
  // clipped to the new size. For example, rectangle {30, 0, 50, 20} in a 40 x 20 template tints
  // {30, 0, 40, 20}.
  for (int i = 0; i < PaletteSize(); ++i)
    if (colors_[i] != clNoColor) Tint(VisibleRect(i), colors_[i]);
}

TRect TPaintBlobsModel::BlobRect(int index) const {
  return ValidIndex(index) ? rects_[index] : TRect{};
}

void TPaintBlobsModel::SetBlobRect(int index, const TRect& r) {
  if (ValidIndex(index)) rects_[index] = r;
}

TColor TPaintBlobsModel::BlobColor(int index) const {
  return ValidIndex(index) ? colors_[index] : clNoColor;
}

TRect TPaintBlobsModel::SetBlobColor(int index, TColor color) {
  if (!ValidIndex(index)) return {};
  colors_[index] = color;
  const TRect r = VisibleRect(index);
  // For clNoColor the rectangle is still returned: the blob stops being drawn, so its area must
  // repaint.
  if (color != clNoColor) Tint(r, color);
  return r;
}

TRect TPaintBlobsModel::SetPalette(const TPaintPalette& palette) {
  TRect changed;
  const int n = std::min(PaletteSize(), palette.Count());
  for (int i = 0; i < n; ++i)
    changed = UnionRect(changed, SetBlobColor(i, palette.Colors(i)));
  return changed;
}

int TPaintBlobsModel::HitTest(TPoint p) const {
  for (int i = 0; i < PaletteSize(); ++i)
    if (rects_[i].Contains(p)) return i;
  return -1;
}

std::vector<TPaintBlobsModel::TDrawPiece> TPaintBlobsModel::PiecesToDraw(const TRect& area) const {
  std::vector<TDrawPiece> pieces;
  if (ShowsPlaceholder()) return pieces;
  for (int i = 0; i < PaletteSize(); ++i) {
    if (colors_[i] == clNoColor) continue;
    const TRect r = IntersectRect(VisibleRect(i), area);
    if (!r.IsEmpty()) pieces.push_back({i, r});
  }
  return pieces;
}

void TPaintBlobsModel::Compose(const TRect& r, std::uint32_t* dst, int bytesPerLine) const {
  const TRect inside = IntersectRect(r, {0, 0, width_, height_});
  // Only the part of r inside the template is written, placed relative to r's origin. For r.Left =
  // -2, pixel x = 0 lands at offset 2 in its row, and the words outside the template are left as
  // they were.
  for (int y = inside.Top; y < inside.Bottom; ++y) {
    const std::uint8_t* src = blobs_.Row(y) + static_cast<size_t>(inside.Left) * 3;
    auto* out = reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(dst) +
                                                 static_cast<size_t>(y - r.Top) * bytesPerLine) +
                (inside.Left - r.Left);
    for (int x = inside.Left; x < inside.Right; ++x, src += 3, ++out)
      *out = mask_.IsWhite(x, y) ? 0u : 0xFF000000u | (src[2] << 16) | (src[1] << 8) | src[0];
  }
}

TColor TPaintBlobsModel::BlobPixel(int x, int y) const {
  const std::uint8_t* p = blobs_.Row(y) + static_cast<size_t>(x) * 3;
  // TColor keeps red in its lowest byte, while the row stores blue first. x and y are not checked,
  // so they must lie inside the template.
  return static_cast<TColor>(p[2]) | (static_cast<TColor>(p[1]) << 8) |
         (static_cast<TColor>(p[0]) << 16);
}

TRect TPaintBlobsModel::VisibleRect(int index) const {
  return IntersectRect(rects_[index], {0, 0, width_, height_});
}

void TPaintBlobsModel::Tint(const TRect& r, TColor color) {
  const TColor rgb = ColorToRGB(color);
  // 24-bit rows hold blue, green, red.
  const unsigned channel[3] = {unsigned(GetBValue(rgb)), unsigned(GetGValue(rgb)),
                               unsigned(GetRValue(rgb))};
  for (int y = r.Top; y < r.Bottom; ++y) {
    const std::uint8_t* t = template_.Row(y) + static_cast<size_t>(r.Left) * 3;
    std::uint8_t* b = blobs_.Row(y) + static_cast<size_t>(r.Left) * 3;
    for (int x = r.Left; x < r.Right; ++x, t += 3, b += 3) {
      // With colour channel c = 200: grey 64 gives 100, grey 128 gives 201 and grey 255 gives 255.
      const unsigned d = t[2];  // the template is grey: its red byte is its level
      for (int k = 0; k < 3; ++k)
        b[k] = TintChannel(channel[k], d);
    }
  }
}

}  // namespace hue
