/*
 * Tests, converts and resizes whole pictures, and draws a border frame on 1-bit outlines.
 * BlockStarts and BlockEnd split each axis of the source into one block of source indices per
 * target index, and both stretchers read those blocks. A full-colour stretch samples the first
 * pixel of each block, while a 1-bit stretch ORs the black pixels of the whole block. The line-art
 * test and the conversion both judge each channel through WebLevel, so they agree on which pixels
 * count as white.
 */
#include "imaging/PictureEdits.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "imaging/ErrorReport.h"
#include "imaging/GifPicture.h"

namespace hue {
namespace {

// A channel that the web palette rule turns into level 0 (black) or level 5 (white).
constexpr bool ChannelBlack(std::uint32_t v) {
  // Only level 0 counts as black. A pixel is black only when all three of its channels pass this
  // test.
  return WebLevel(static_cast<int>(v)) == 0;
}
constexpr bool ChannelWhite(std::uint32_t v) {
  return WebLevel(static_cast<int>(v)) == 5;
}

// The first source index of each target index along one axis, plus the end: block i is
// [starts[i], max(starts[i + 1], starts[i] + 1)).
std::vector<int> BlockStarts(int source, int target) {
  // The vector holds target + 1 entries, so BlockEnd can read starts[i + 1] for the last block.
  // The 64-bit product keeps i * source from overflowing int. For example, source 10 and target 4
  // give 0, 2, 5, 7, 10.
  std::vector<int> starts(static_cast<size_t>(target) + 1);
  for (int i = 0; i <= target; ++i)
    starts[static_cast<size_t>(i)] =
        static_cast<int>(static_cast<std::int64_t>(i) * source / target);
  return starts;
}

int BlockEnd(const std::vector<int>& starts, int i) {
  // When enlarging, neighbouring starts can be equal, and max makes each block at least one pixel
  // wide. Source 2 and target 5 give starts 0, 0, 0, 1, 1, 2, so blocks 0 to 2 are each [0, 1)
  // rather than empty.
  return std::max(starts[static_cast<size_t>(i) + 1], starts[static_cast<size_t>(i)] + 1);
}

TSurface32 StretchColor(const TSurface32& src, int width, int height) {
  const std::vector<int> xs = BlockStarts(src.Width(), width);
  const std::vector<int> ys = BlockStarts(src.Height(), height);
  TSurface32 dst(width, height);
  const bool sameWidth = width == src.Width();
  // Each target column samples xs[x], the first source column of its block.
  const int* first = xs.data();
  for (int y = 0; y < height; ++y) {
    std::uint32_t* out = dst.Row(y);
    // An enlarged picture repeats whole rows, and a row of the same width is copied as it is.
    if (y > 0 && ys[static_cast<size_t>(y)] == ys[static_cast<size_t>(y) - 1]) {
      std::memcpy(out, dst.Row(y - 1), static_cast<size_t>(width) * 4);
      continue;
    }
    const std::uint32_t* in = src.Row(ys[static_cast<size_t>(y)]);
    if (sameWidth) {
      std::memcpy(out, in, static_cast<size_t>(width) * 4);
      continue;
    }
    for (int x = 0; x < width; ++x)
      out[x] = in[first[x]];
  }
  return dst;
}

// Whether any pixel of row y in [x0, x1) is black.
bool AnyBlack(const TSurface1& s, int y, int x0, int x1) {
  for (int x = x0; x < x1; ++x)
    if (!s.IsWhite(x, y)) return true;
  return false;
}

TSurface1 StretchBits(const TSurface1& src, int width, int height) {
  const std::vector<int> xs = BlockStarts(src.Width(), width);
  const std::vector<int> ys = BlockStarts(src.Height(), height);
  TSurface1 dst(width, height);
  // One flag per target column, cleared for each target row and set once any source pixel of that
  // column's block is black.
  std::vector<char> black(static_cast<size_t>(width));
  for (int y = 0; y < height; ++y) {
    std::fill(black.begin(), black.end(), 0);
    // Walks every source row of this target row's block, so a black pixel on any of those rows
    // darkens the target.
    for (int sy = ys[static_cast<size_t>(y)]; sy < BlockEnd(ys, y); ++sy)
      for (int x = 0; x < width; ++x)
        if (!black[static_cast<size_t>(x)] &&
            AnyBlack(src, sy, xs[static_cast<size_t>(x)], BlockEnd(xs, x)))
          black[static_cast<size_t>(x)] = 1;
    for (int x = 0; x < width; ++x)
      if (black[static_cast<size_t>(x)]) dst.SetWhite(x, y, false);
  }
  return dst;
}

}  // namespace

bool IsLineArt(const TSurface32& picture) {
  // An empty picture fails before the scan, so a picture with no pixels never counts as line art.
  if (picture.IsEmpty()) return false;
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint32_t* row = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      const bool black = ChannelBlack(r) && ChannelBlack(g) && ChannelBlack(b);
      const bool white = ChannelWhite(r) && ChannelWhite(g) && ChannelWhite(b);
      // The first pixel that is neither black nor white ends the scan.
      if (!black && !white) return false;
    }
  }
  return true;
}

bool IsLineArt(const TWorkPicture& picture) {
  if (picture.IsEmpty()) return false;
  // A 1-bit picture passes without a scan; otherwise the colour overload examines every pixel.
  return picture.IsOneBit() || IsLineArt(picture.Color());
}

TSurface1 ToLineArt(const TSurface32& picture) {
  TSurface1 bits(picture.Width(), picture.Height());
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint32_t* row = picture.Row(y);
    for (int x = 0; x < picture.Width(); ++x) {
      const std::uint32_t p = row[x];
      // Only the white test is applied, so any pixel that is not white, of any colour, becomes
      // black.
      const bool white =
          ChannelWhite((p >> 16) & 0xFF) && ChannelWhite((p >> 8) & 0xFF) && ChannelWhite(p & 0xFF);
      if (!white) bits.SetWhite(x, y, false);
    }
  }
  return bits;
}

TWorkPicture StretchPicture(const TWorkPicture& picture, int width, int height) {
  // The size is checked before the empty test, so a bad size throws even for an empty picture.
  if (width < 1 || height < 1 || !PictureSizeAllowed(width, height))
    throw EHueError(UserText("The picture size is not possible."));
  // An empty picture is returned unchanged, whatever size was asked for.
  if (picture.IsEmpty()) return picture;
  if (picture.IsOneBit()) return TWorkPicture(StretchBits(picture.Bits(), width, height));
  return TWorkPicture(StretchColor(picture.Color(), width, height));
}

TRect BorderRectangle(int width, int height, int penWidth) {
  // Odd pen widths give a symmetric rectangle. Width 2 on 100 x 80 gives {1, 1, 100, 80}, and
  // width 3 gives {1, 1, 99, 79}.
  return {penWidth / 2, penWidth / 2, width - (penWidth - 1) / 2, height - (penWidth - 1) / 2};
}

TRect DrawBorder(TSurface1& outline, int penWidth) {
  if (outline.IsEmpty() || penWidth < 1) return {};
  const TRect r = BorderRectangle(outline.Width(), outline.Height(), penWidth);
  // A pen of width W centred on coordinate c covers c - W div 2 .. c - W div 2 + W - 1; the
  // right and bottom lines lie on the last pixel inside the rectangle.
  const int half = penWidth / 2;
  // For pen 2 on 100 x 80 this gives outer {0, 0, 100, 80} and inner {2, 2, 98, 78}. For pen 3,
  // outer is the same and inner is {3, 3, 97, 77}.
  const TRect outer{r.Left - half, r.Top - half, r.Right - 1 - half + penWidth,
                    r.Bottom - 1 - half + penWidth};
  const TRect inner{outer.Left + penWidth, outer.Top + penWidth, outer.Right - penWidth,
                    outer.Bottom - penWidth};
  // The four bands are the full-width top and bottom strips plus the left and right strips between
  // them, so no pixel is filled twice.
  outline.FillRect({outer.Left, outer.Top, outer.Right, inner.Top}, false);
  outline.FillRect({outer.Left, inner.Bottom, outer.Right, outer.Bottom}, false);
  outline.FillRect({outer.Left, inner.Top, inner.Left, inner.Bottom}, false);
  outline.FillRect({inner.Right, inner.Top, outer.Right, inner.Bottom}, false);
  // The whole surface's bounds are returned as the changed rectangle.
  return outline.Bounds();
}

}  // namespace hue
