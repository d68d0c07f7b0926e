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

TEST(PngWriter, RefusesAnEmptyPicture) {
  EXPECT_THROW(EncodePng(TSurface32()), EHueError);
}

}  // namespace
}  // namespace hue
