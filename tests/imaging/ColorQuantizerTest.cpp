// The median-cut quantizer for GIF files of more than 256 colours.
#include "imaging/ColorQuantizer.h"

#include <gtest/gtest.h>

#include <set>

namespace hue {
namespace {

TSurface32 Picture(int w, int h, TColor (*color)(int x, int y)) {
  TSurface32 s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      s.SetPixel(x, y, color(x, y));
  return s;
}

double WebPsnr(const TSurface32& s) {
  return PicturePsnr(s, GifToSurface32(GifFromSurface32(s, TGifColorReduction::gcrWebPalette)));
}

struct TQuantCase {
  const char* Name;
  TSurface32 Source;
  double MinPsnr;  // at least this close to the original
};

class QuantizeTest : public ::testing::TestWithParam<TQuantCase> {};

TEST_P(QuantizeTest, KeepsThePictureCloseWithAtMost256Colours) {
  const TQuantCase& c = GetParam();
  const TGifPicture g = QuantizeMedianCut(c.Source);
  EXPECT_LE(g.Palette.size(), 256u);
  EXPECT_EQ(g.Indices.size(), static_cast<size_t>(c.Source.Width()) * c.Source.Height());
  for (std::uint8_t i : g.Indices)
    ASSERT_LT(i, g.Palette.size());
  const TSurface32 back = GifToSurface32(g);
  EXPECT_GE(PicturePsnr(c.Source, back), c.MinPsnr);
  EXPECT_GT(PicturePsnr(c.Source, back), WebPsnr(c.Source)) << "better than six levels a channel";
  EXPECT_EQ(QuantizeMedianCut(c.Source), g) << "the same picture gives the same file";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuantizeTest,
    ::testing::Values(
        // 256 greys: kept exactly (the web palette makes six bands of them).
        TQuantCase{"GreyRamp", Picture(256, 8, [](int x, int) { return TColor(0x010101u * x); }),
                   99.0},
        // A soft two-way ramp of 65,536 colours.
        TQuantCase{"ColourRamp",
                   Picture(256, 256, [](int x, int y) { return TColor(x | y << 8 | 0x40 << 16); }),
                   34.0},
        // Dark paints only (channels of 47 and less), as a child mixes them.
        TQuantCase{
            "DarkShades",
            Picture(48, 48, [](int x, int y) { return TColor(x | y << 8 | (x + y) / 2 << 16); }),
            40.0}),
    [](const auto& row) { return std::string(row.param.Name); });

TEST(Quantize, FewColoursStayExact) {
  const TSurface32 s = Picture(9, 3, [](int x, int y) { return TColor(x * 7 + y * 1000); });
  const TGifPicture g = QuantizeMedianCut(s);
  EXPECT_EQ(g.BitsPerPixel, 5);
  EXPECT_TRUE(PicturePsnr(s, GifToSurface32(g)) == std::numeric_limits<double>::infinity());
  EXPECT_TRUE(GifFromSurface32(s, TGifColorReduction::gcrQuantize) == g);
}

}  // namespace
}  // namespace hue
