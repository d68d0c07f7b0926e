// Off-screen picture buffers: create, free, load by extension, save as GIF, reduce.
//
// The screen reference of the desktop (a drawing context of the whole screen from which every
// full-colour off-screen bitmap was made compatible with the display) has no counterpart here:
// full-colour buffers are always TSurface32 (8 bits a channel, the layout Qt shows directly), so
// "compatible with the screen" simply means a TSurface32, and nothing needs to be opened at start
// or released at the end. Likewise a surface is drawn on directly, so the drawing context and the
// bitmap selected into it are one object.
#pragma once

#include <filesystem>
#include <memory>

#include "imaging/Surface.h"

namespace hue {

// An off-screen buffer: plain data owned by whoever declares it. Exactly one of Bitmap (full
// colour) and MonoBitmap (1 bit a pixel) is set, or neither for an empty buffer.
struct TGfxBuffer {
  std::unique_ptr<TSurface32> Bitmap;
  std::unique_ptr<TSurface1> MonoBitmap;
  int Width = 0;
  int Height = 0;

  bool IsMono() const { return MonoBitmap != nullptr; }
};

// Deletes the object a handle owns and empties the handle; an empty handle is left alone, so a
// second call deletes nothing.
template <class T, class D>
void FreeObject(std::unique_ptr<T, D>& handle) {
  handle.reset();
}

// A width x height buffer: 1-bit when mono, full colour otherwise. The contents are undefined
// (in practice black, or white for 1-bit). Throws EHueError for a size over the picture limit.
TGfxBuffer CreateBuffer(int width, int height, bool mono);
// Frees both surfaces and sets Width and Height to 0.
void FreeBuffer(TGfxBuffer& buffer);

// Loads a picture file by its extension (compared in upper case): ".BMP", ".GIF" (first frame;
// transparent pixels become white, the paper), ".JPG" and ".JPEG" give a full-colour buffer.
// Another extension throws EHueError "Unknown file type (%s)" with the extension, dot included,
// in upper case. Files that cannot be read or decoded throw the codec's EHueError naming the file.
TGfxBuffer LoadBuffer(const std::filesystem::path& fileName);

// A full-colour copy of the buffer, owned by the caller (a 1-bit buffer gives black and white).
std::unique_ptr<TSurface32> BufferToBitmap(const TGfxBuffer& buffer);

// Writes the buffer as a GIF file (atomically): a full-colour buffer with its exact colours when
// it has at most 256, else with a median-cut palette (ColorQuantizer.h), so a thumbnail looks
// like an ordinary resize; a 1-bit buffer with its black-and-white palette.
void SaveBufferAsGIF(const TGfxBuffer& buffer, const std::filesystem::path& fileName);

// Fills dst, which already has its size and must be full colour, with src reduced by box
// averaging; a destination larger than the source takes the nearest source pixels (BoxReduce).
// Throws EHueError for a 1-bit destination.
void ReduceBuffer(const TGfxBuffer& src, TGfxBuffer& dst);

}  // namespace hue
