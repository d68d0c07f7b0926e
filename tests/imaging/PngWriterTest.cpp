// The PNG writer: every colour and every line comes back exactly through the PNG reader.
#include <gtest/gtest.h>

#include "imaging/ErrorReport.h"
#include "imaging/PngCodec.h"
#include "imaging/PngWriter.h"

namespace hue {
namespace {

TSurface32 Ramp(int w, int h, int colors) {
  TSurface32 s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int n = (y * w + x) % colors;
      // Dark paints among them: channels of 47 and less.
      s.SetPixel(x, y, static_cast<TColor>((n * 7) % 48 | (n % 251) << 8 | (n / 3 % 256) << 16));
    }
  return s;
}

struct TRoundTrip {
  const char* Name;
  int Width, Height, Colors;
};

class PngWriterTest : public ::testing::TestWithParam<TRoundTrip> {};

TEST_P(PngWriterTest, FullColourRoundTripsExactly) {
  const TRoundTrip& c = GetParam();
  const TSurface32 s = Ramp(c.Width, c.Height, c.Colors);
  const TPngPicture back = DecodePng(EncodePng(s), "ramp.png");
  ASSERT_EQ(back.Pixels.Width(), c.Width);
  ASSERT_EQ(back.Pixels.Height(), c.Height);
  EXPECT_TRUE(back.Alpha.empty());
  for (int y = 0; y < c.Height; ++y)
    for (int x = 0; x < c.Width; ++x)
      ASSERT_EQ(back.Pixels.Pixel(x, y), s.Pixel(x, y)) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Cases, PngWriterTest,
                         ::testing::Values(TRoundTrip{"OnePixel", 1, 1, 1},
                                           TRoundTrip{"PaletteOf256", 32, 16, 256},
                                           TRoundTrip{"MoreThan256", 40, 30, 1200},
                                           TRoundTrip{"OddWidth", 333, 7, 2000}),
                         [](const auto& row) { return std::string(row.param.Name); });

TEST(PngWriter, OutlineRoundTripsAsBlackAndWhite) {
  TSurface1 lines(13, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 13; ++x)
      lines.SetWhite(x, y, (x + y) % 3 != 0);
  const TPngPicture back = DecodePng(EncodePng(lines), "lines.png");
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 13; ++x)
      EXPECT_EQ(back.Pixels.Pixel(x, y), lines.IsWhite(x, y) ? 0xFFFFFFu : 0u) << x << "," << y;
}

// Widths around the byte and word edges of both layouts: the PNG's (8 pixels a byte, first pixel
// in the high bit) and the surface's (64 a word, first pixel in the low bit).
class PngOutlineTest : public ::testing::TestWithParam<int> {};

TEST_P(PngOutlineTest, ComesBackBitForBitThroughBothReaders) {
  const int width = GetParam(), height = 3;
  TSurface1 lines(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      lines.SetWhite(x, y, (x * 7 + y * 3) % 5 > 1);
  const std::vector<std::uint8_t> file = EncodePng(lines);
  const std::optional<TSurface1> mono = DecodePngMono(file, "lines.png");
  ASSERT_TRUE(mono);
  // The whole rows compare, so the bits past the width must be white as in any surface.
  EXPECT_TRUE(*mono == lines);
  const TPngPicture colour = DecodePng(file, "lines.png");
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      ASSERT_EQ(colour.Pixels.Pixel(x, y), lines.IsWhite(x, y) ? 0xFFFFFFu : 0u) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Widths, PngOutlineTest, ::testing::Values(1, 7, 8, 9, 63, 64, 65, 130));

TEST(PngWriter, OnlyOneBitGrayFilesAreReadAsOutlines) {
  EXPECT_FALSE(DecodePngMono(EncodePng(Ramp(9, 4, 2)), "two colours.png"));
  EXPECT_FALSE(DecodePngMono(EncodePng(Ramp(9, 4, 900)), "photo.png"));
  EXPECT_THROW(DecodePngMono({'n', 'o', 't', ' ', 'a', ' ', 'P', 'N', 'G'}, "x.png"), EHueError);
  std::vector<std::uint8_t> cut = EncodePng(TSurface1(300, 200));
  cut.resize(cut.size() / 2);
  EXPECT_THROW(DecodePngMono(cut, "cut.png"), EHueError);
}

TEST(PngWriter, RefusesAnEmptyPicture) {
  EXPECT_THROW(EncodePng(TSurface32()), EHueError);
}

}  // namespace
}  // namespace hue
