// Our GIF writer against giflib's sequential writer: page files hold GIF pictures, and a page
// saved again must keep the bytes giflib gave it, so the two must agree byte for byte on every
// kind of picture (code widths, table clears, long runs, sub-block boundaries, transparency).
#include <gif_lib.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "imaging/GifCodec.h"

namespace hue {
namespace {

int AppendBytes(GifFileType* gif, const GifByteType* in, int n) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
  out->insert(out->end(), in, in + n);
  return n;
}

// giflib's encoding of the picture, row by row, the way the format's reference writer does it.
std::vector<std::uint8_t> GiflibEncode(const TGifPicture& g) {
  const int bits = GifBitsForColors(static_cast<int>(g.Palette.size()));
  std::vector<GifColorType> colors(std::size_t{1} << bits, GifColorType{0, 0, 0});
  for (std::size_t i = 0; i < g.Palette.size(); ++i)
    colors[i] = {static_cast<GifByteType>(g.Palette[i] & 0xFF),
                 static_cast<GifByteType>((g.Palette[i] >> 8) & 0xFF),
                 static_cast<GifByteType>((g.Palette[i] >> 16) & 0xFF)};
  std::vector<std::uint8_t> out;
  int error = 0;
  GifFileType* gif = EGifOpen(&out, AppendBytes, &error);
  ColorMapObject* map = GifMakeMapObject(static_cast<int>(colors.size()), colors.data());
  const bool transparent = g.TransparentIndex >= 0;
  EGifSetGifVersion(gif, transparent);
  EGifPutScreenDesc(gif, g.Width, g.Height, bits, 0, map);
  if (transparent) {
    GraphicsControlBlock gcb{DISPOSAL_UNSPECIFIED, false, 0, g.TransparentIndex};
    GifByteType ext[4];
    const size_t len = EGifGCBToExtension(&gcb, ext);
    EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(len), ext);
  }
  EGifPutImageDesc(gif, 0, 0, g.Width, g.Height, false, nullptr);
  std::vector<GifPixelType> row(static_cast<std::size_t>(g.Width));
  for (int y = 0; y < g.Height; ++y) {
    std::copy_n(g.Indices.data() + static_cast<std::size_t>(y) * g.Width, g.Width, row.data());
    EGifPutLine(gif, row.data(), g.Width);
  }
  GifFreeMapObject(map);
  EGifCloseFile(gif, &error);
  return out;
}

enum class TFill { Noise, Runs, Lines, Flat };

// A width x height picture of `colors` palette entries filled by the pattern.
TGifPicture Picture(int width, int height, int colors, TFill fill, int transparent = -1) {
  TGifPicture g;
  g.Width = width;
  g.Height = height;
  g.BitsPerPixel = GifBitsForColors(colors);
  for (int i = 0; i < colors; ++i)
    g.Palette.push_back(static_cast<TColor>(0x102030u * static_cast<unsigned>(i + 1)) & 0xFFFFFF);
  g.TransparentIndex = transparent;
  std::mt19937 rng(static_cast<unsigned>(width * 31 + height * 7 + colors));
  const std::size_t n = static_cast<std::size_t>(width) * height;
  g.Indices.reserve(n);
  while (g.Indices.size() < n) {
    const auto value = static_cast<std::uint8_t>(rng() % static_cast<unsigned>(colors));
    std::size_t run = 1;
    if (fill == TFill::Runs) run = 1 + rng() % (rng() % 4 == 0 ? 3000 : 12);
    if (fill == TFill::Flat) run = n;
    if (fill == TFill::Lines) {
      // A line drawing: white paper with thin black lines, one in about every 40 pixels.
      const std::size_t i = g.Indices.size();
      const bool ink = (i % static_cast<std::size_t>(width)) % 40 == 3 || (i / width) % 37 == 5;
      g.Indices.push_back(ink ? 0 : 1);
      continue;
    }
    g.Indices.insert(g.Indices.end(), std::min(run, n - g.Indices.size()), value);
  }
  return g;
}

struct TWriterCase {
  const char* name;
  TGifPicture picture;
};

class GifWriterMatchesGiflib : public ::testing::TestWithParam<TWriterCase> {};

TEST_P(GifWriterMatchesGiflib, SameBytes) {
  const TGifPicture& g = GetParam().picture;
  const std::vector<std::uint8_t> ours = EncodeGif(g), theirs = GiflibEncode(g);
  ASSERT_EQ(ours.size(), theirs.size());
  for (std::size_t i = 0; i < ours.size(); ++i)
    ASSERT_EQ(ours[i], theirs[i]) << "first difference at byte " << i << " of " << ours.size();
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, GifWriterMatchesGiflib,
    ::testing::Values(
        TWriterCase{"OnePixel", Picture(1, 1, 2, TFill::Noise)},
        TWriterCase{"TwoPixelsAlike", Picture(2, 1, 2, TFill::Flat)},
        TWriterCase{"OneBitNoiseClearsTheTableOften", Picture(301, 257, 2, TFill::Noise)},
        TWriterCase{"OneBitLineDrawing", Picture(1203, 901, 2, TFill::Lines)},
        TWriterCase{"OneBitRunsLongerThanTheTableReaches", Picture(997, 641, 2, TFill::Runs)},
        TWriterCase{"FlatPageFillsTheTableWithOneRun", Picture(2900, 2900, 2, TFill::Flat)},
        TWriterCase{"ThreeColoursPaddedToFour", Picture(129, 65, 3, TFill::Runs)},
        TWriterCase{"FourBitRunsWithTransparency", Picture(640, 480, 16, TFill::Runs, 5)},
        TWriterCase{"EightBitNoiseAtTwelveBitCodes", Picture(400, 300, 256, TFill::Noise)},
        TWriterCase{"EightBitRuns", Picture(777, 333, 256, TFill::Runs, 255)},
        TWriterCase{"EightBitPaletteTwoValuesUsed", Picture(1203, 901, 256, TFill::Lines)}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace hue
