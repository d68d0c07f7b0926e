// The paint blobs model: a row of shaded drops of colour tinted from one grey template picture.
//
// The template is a GIF image that draws every blob in shades of grey on a transparent ground.
// The owner says where each blob lies in the template (one rectangle per blob) and which colour
// it has; the model tints the template's pixels inside the blob's rectangle with that colour:
// grey 0 becomes black, greys around 128 the colour itself and grey 255 white. Only the opaque
// pixels of coloured blobs are ever shown; everything else belongs to whatever lies behind.
//
// Tinting always reads the untouched template, so a blob can be recoloured any number of times
// without drift. Rectangles are in template pixels (= control pixels), half-open (right and bottom
// edges outside). Rectangles reaching outside the template are clipped to it and indexes outside
// 0..PaletteSize-1 are ignored, so nothing ever reads or writes outside the pixels.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "imaging/Basics.h"
#include "imaging/GifPicture.h"
#include "imaging/Palette.h"
#include "imaging/PixelRows.h"
#include "imaging/Surface.h"

namespace hue {

// Tints one channel: template grey d (0..255) with colour channel c (0..255). Below 128 it shades
// from black towards c, from 128 up it lightens from about c to white.
constexpr std::uint8_t TintChannel(unsigned c, unsigned d) {
  return static_cast<std::uint8_t>(d < 128 ? (c * d) >> 7 : 255 - (((255 - c) * (255 - d)) >> 7));
}

class TPaintBlobsModel {
 public:
  // Number of blobs; 0 after construction.
  int PaletteSize() const { return static_cast<int>(rects_.size()); }
  // Resizes the blob list: existing rectangles are kept, new ones are empty, and every blob
  // becomes empty (clNoColor), the existing ones too. A negative size counts as 0.
  void SetPaletteSize(int n);

  // Loads the template from a GIF file. A missing file is reported through ShowError as
  // File "<name>" not found. (then the silent abort); a file that is not a readable GIF throws the
  // reader's EHueError. Either way the model stays as it was. On success the blob pixels are the
  // template again and every coloured blob is tinted with its colour.
  void LoadTemplate(const std::filesystem::path& fileName);
  // The same from a picture in memory. A picture without a transparent index is opaque all over.
  void AssignTemplate(const TGifPicture& picture);

  bool HasTemplate() const { return width_ > 0 && height_ > 0; }
  int TemplateWidth() const { return width_; }
  int TemplateHeight() const { return height_; }

  // The blob's rectangle as the owner set it (empty for an index outside the list). Setting one
  // repaints nothing; the new rectangle counts from the next tint.
  TRect BlobRect(int index) const;
  void SetBlobRect(int index, const TRect& r);

  // The blob's colour; clNoColor when empty or for an index outside the list.
  TColor BlobColor(int index) const;
  // Stores the colour and, unless it is clNoColor, tints the blob. System colours are resolved to
  // their plain value first. Returns the area to repaint: the blob's rectangle within the
  // template (empty when nothing can show a change).
  TRect SetBlobColor(int index, TColor color);
  // SetBlobColor(i, palette colour i) for every blob the palette has a colour for; blobs beyond
  // a shorter palette keep their colour. Returns the union of the areas to repaint.
  TRect SetPalette(const TPaintPalette& palette);

  // The first blob (in index order) whose rectangle holds the point, or -1. Empty blobs answer
  // like coloured ones.
  int HitTest(TPoint p) const;

  // Whether the control shows its placeholder (no blobs or no template) instead of blobs.
  bool ShowsPlaceholder() const { return rects_.empty() || !HasTemplate(); }
  // The coloured blobs whose visible rectangle meets `area`, each with that part of it, in index
  // order: exactly what a paint of `area` has to draw.
  struct TDrawPiece {
    int Index = 0;
    TRect Rect;
  };
  std::vector<TDrawPiece> PiecesToDraw(const TRect& area) const;

  // Writes the rectangle r (inside the template) of the composed picture into dst, row by row
  // (bytesPerLine apart): premultiplied 0xAARRGGBB words, the tinted blob pixel with alpha 255
  // where the template is opaque, 0 (fully transparent) where it is transparent.
  void Compose(const TRect& r, std::uint32_t* dst, int bytesPerLine) const;

  // The pixels, for tests and drawing: 24-bit rows (blue, green, red), top row first.
  const TPixelRows& TemplatePixels() const { return template_; }
  const TPixelRows& BlobPixels() const { return blobs_; }
  // Set (white) = transparent, clear (black) = opaque.
  const TSurface1& Mask() const { return mask_; }
  // The blob pixel at (x, y) inside the template as a TColor.
  TColor BlobPixel(int x, int y) const;

 private:
  bool ValidIndex(int index) const { return index >= 0 && index < PaletteSize(); }
  // The blob's rectangle clipped to the template.
  TRect VisibleRect(int index) const;
  void Tint(const TRect& r, TColor color);

  int width_ = 0;
  int height_ = 0;
  TPixelRows template_;  // never changed after loading
  TPixelRows blobs_;     // the template with the blobs tinted
  TSurface1 mask_;
  std::vector<TRect> rects_;
  std::vector<TColor> colors_;
};

}  // namespace hue
