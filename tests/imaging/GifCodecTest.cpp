/*
 * Checks GIF encoding and decoding and the colour-reduction rules. `FromRows` builds a
 * `TGifPicture` from digit rows and `ToRows` turns one back into rows. Round trips compare
 * indices, palette, bit depth, transparency and the header version. Hand-built files from
 * `BuildGif` and `LzwUncompressed` cover truncation messages, interlacing, offset frames with
 * local maps, and reading only the first frame. The colour tests pin web-palette levels and the
 * exact-or-web choice.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GifTestFiles.h"
#include "imaging/ErrorReport.h"
#include "imaging/GifCodec.h"

namespace hue {
namespace {
using test::BuildGif;
using test::LzwUncompressed;
using test::TRawGif;

// A picture from rows of digits, each digit a palette index.
TGifPicture FromRows(const std::vector<std::string>& rows, std::vector<TColor> palette,
                     int transparent = -1) {
  TGifPicture g;
  g.Height = static_cast<int>(rows.size());
  g.Width = static_cast<int>(rows[0].size());
  for (const auto& r : rows)
    for (char c : r)
      g.Indices.push_back(static_cast<std::uint8_t>(c - '0'));
  g.BitsPerPixel = GifBitsForColors(static_cast<int>(palette.size()));
  // The palette is padded with black up to `1 << BitsPerPixel` entries, so three colours become a
  // 4-entry table in `ThreeColoursPaddedToFour`.
  palette.resize(size_t{1} << g.BitsPerPixel, 0);
  g.Palette = std::move(palette);
  g.TransparentIndex = transparent;
  return g;
}

std::vector<std::string> ToRows(const TGifPicture& g) {
  std::vector<std::string> rows;
  for (int y = 0; y < g.Height; ++y) {
    std::string r;
    for (int x = 0; x < g.Width; ++x)
      r += static_cast<char>('0' + g.Index(x, y));
    rows.push_back(r);
  }
  return rows;
}

struct TRoundTripCase {
  const char* name;
  TGifPicture picture;
};

class GifRoundTrip : public ::testing::TestWithParam<TRoundTripCase> {};

TEST_P(GifRoundTrip, WriteThenReadGivesTheSamePicture) {
  const TGifPicture& in = GetParam().picture;
  const auto bytes = EncodeGif(in);
  const TGifPicture out = DecodeGif(bytes, "roundtrip.gif");
  EXPECT_EQ(ToRows(out), ToRows(in));
  EXPECT_EQ(out.Palette, in.Palette);
  EXPECT_EQ(out.BitsPerPixel, in.BitsPerPixel);
  EXPECT_EQ(out.TransparentIndex, in.TransparentIndex);
  // Transparency needs the GIF89a graphic control extension; without it the encoder must write the
  // older GIF87a header.
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6),
            in.TransparentIndex >= 0 ? "GIF89a" : "GIF87a");
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, GifRoundTrip,
    ::testing::Values(
        TRoundTripCase{"OneBitLineArt",
                       FromRows({"1111111", "1000001", "1011101", "1000001", "1111111"},
                                {0x000000, 0xFFFFFF})},
        TRoundTripCase{"OnePixel", FromRows({"1"}, {0x000000, 0xFFFFFF})},
        TRoundTripCase{"FourBitWithTransparency",
                       FromRows({"0123", "4567", "89::"},
                                {0x0000FF, 0x00FF00, 0xFF0000, 0x808080, 0x010203, 0x112233,
                                 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF, 0x123456},
                                10)},
        TRoundTripCase{"ThreeColoursPaddedToFour", FromRows({"012", "210"}, {1, 2, 3})}),
    [](const auto& row) { return std::string(row.param.name); });

// A file cut just before its LZW code size: giflib gives no error code, the reason is still
// readable.
TEST(GifCodec, CutBeforeTheCodeSizeSaysWhy) {
  TGifPicture g;
  g.Width = 4;
  g.Height = 2;
  g.Palette = {0, 0xFFFFFF};
  g.Indices = {0, 1, 0, 1, 1, 0, 1, 0};
  const std::vector<std::uint8_t> bytes = EncodeGif(g);
  // 13 bytes cover the header and logical screen descriptor, and 6 bytes are 2 colours of 3 bytes
  // each. 0x2C starts the image descriptor, and a graphic control extension is 8 bytes long.
  std::size_t desc = 13 + 6;  // header, screen descriptor, 2-colour table
  while (desc < bytes.size() && bytes[desc] != 0x2C)
    desc += 8;  // skip a graphic control block if there is one
  // The image descriptor is 10 bytes, so cutting at `desc + 10` drops the LZW minimum code size
  // byte that follows it.
  ASSERT_LT(desc + 10, bytes.size());
  try {
    DecodeGif(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + desc + 10), "cut.gif");
    FAIL() << "no error";
  } catch (const EHueError& e) {
    const std::string text = e.what();
    // The message must not report a zero error code, because the library supplies no code for this
    // cut.
    EXPECT_EQ(text.find("error 0"), std::string::npos) << text;
    EXPECT_NE(text.find("cut.gif"), std::string::npos) << text;
    EXPECT_NE(text.find("ends too early"), std::string::npos) << text;
  }
}

// Every pixel's index is checked against the palette before anything is written, wherever the
// stray pixel lies: in the eight-at-a-time part of the check or in the bytes after it.
TEST(GifCodec, AnIndexOutsideThePaletteIsRefusedWherever) {
  // Widths 1 to 17 put the bad pixel on both sides of each 8-pixel block. `at` walks every pixel
  // of the 3 rows.
  for (const int width : {1, 7, 8, 9, 17})
    for (int at = 0; at < width * 3; ++at) {
      TGifPicture g;
      g.Width = width;
      g.Height = 3;
      g.BitsPerPixel = 2;
      g.Palette = {0x000000, 0xFFFFFF, 0x0000FF};
      g.Indices.assign(static_cast<size_t>(width) * 3, 2);
      // Index 3 fits in 2 bits but the palette has only 3 entries, so the check must use the
      // palette's size, not the bit depth.
      g.Indices[at] = 3;
      EXPECT_THROW(EncodeGif(g), EHueError) << width << " wide, pixel " << at;
      // The same picture with a valid index must encode, which shows the refusal came from that
      // one pixel.
      g.Indices[at] = 1;
      EXPECT_NO_THROW(EncodeGif(g)) << width << " wide, pixel " << at;
    }
}

TEST(GifCodec, LargeLineArtRoundTripsThroughLzw) {
  TSurface1 s(777, 333);
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if ((x * 7 + y * 3) % 11 == 0 || x == y) s.SetWhite(x, y, false);
  const TGifPicture in = GifFromSurface1(s);
  const TGifPicture out = DecodeGif(EncodeGif(in), "big.gif");
  // Comparing whole pictures also covers palette, bit depth and transparency after the round trip.
  EXPECT_EQ(out, in);
}

// ---- colour reduction ----

struct TWebCase {
  TColor color;
  int index;
};

TEST(GifColorRule, WebPaletteLevelsAndIndex) {
  // TColor keeps red in the low byte, and a channel's level is (v + 3) div 51. The index is 36 r +
  // 6 g + b: 0x808080 has level 2 in each channel, giving 72 + 12 + 2 = 86, whose entry is 2 x 51
  // = 102 = 0x66 per channel.
  const TWebCase cases[] = {
      {0x000000, 0},                  // black
      {0xFFFFFF, 215},                // white
      {0x0000FF, 180},                // red: 36 x 5
      {0x00FF00, 30},                 // green: 6 x 5
      {0xFF0000, 5},                  // blue
      {0x000017, 0},                  // red 23: (23 + 3) div 51 = 0
      {0x000030, 36},                 // red 48: 51 div 51 = 1
      {0x808080, 36 * 2 + 6 * 2 + 2}  // 128: 131 div 51 = 2
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WebPaletteIndex(c.color), c.index) << std::hex << c.color;
  }
  // (47 + 3) div 51 = 0, (48 + 3) div 51 = 1, (251 + 3) div 51 = 4 and (252 + 3) div 51 = 5.
  EXPECT_EQ(WebLevel(47), 0);
  EXPECT_EQ(WebLevel(48), 1);
  EXPECT_EQ(WebLevel(252), 5);
  EXPECT_EQ(WebLevel(251), 4);
  EXPECT_EQ(WebPalette()[180], 0x0000FFu);
  EXPECT_EQ(WebPalette()[WebPaletteIndex(0x808080)], 0x666666u);
}

TEST(GifColorRule, FullColourPictureUsesTheWebPaletteWithoutDithering) {
  TSurface32 s(3, 1);
  s.SetPixel(0, 0, 0x0000FC);  // almost red: 252 is level 5
  s.SetPixel(1, 0, 0x0000FC);
  s.SetPixel(2, 0, 0x123456);
  const TGifPicture g = GifFromSurface32(s);
  EXPECT_EQ(g.BitsPerPixel, 8);
  EXPECT_EQ(g.Index(0, 0), 180);
  EXPECT_EQ(g.Index(1, 0), 180) << "no error diffusion between neighbours";
  EXPECT_EQ(g.Index(2, 0), WebPaletteIndex(0x123456));
}

TEST(GifColorRule, ExactColoursUpTo256ElseWebPalette) {
  TSurface32 s(16, 17);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x)
      s.SetPixel(x, y, static_cast<TColor>(y * 16 + x) * 0x010101 + 1);
  for (int x = 0; x < 16; ++x)
    s.SetPixel(x, 16, 1);  // a repeated colour: still 256 colours
  const TGifPicture exact = GifFromSurface32(s, TGifColorReduction::gcrExact);
  // With at most 256 colours, `gcrExact` keeps every pixel exact.
  EXPECT_EQ(GifToSurface32(exact), s);
  s.SetPixel(0, 16, 0xABCDEF);  // the 257th colour
  // One more colour makes the picture fall back to the 216-entry web palette even though
  // `gcrExact` was asked for.
  const TGifPicture web = GifFromSurface32(s, TGifColorReduction::gcrExact);
  EXPECT_EQ(web.Palette, WebPalette());
  EXPECT_EQ(web.Index(0, 16), WebPaletteIndex(0xABCDEF));
}

TEST(GifColorRule, FewColoursGetTheSmallestPalette) {
  TSurface32 s(2, 1);
  s.SetPixel(0, 0, 0x0000FF);
  s.SetPixel(1, 0, 0x00FF00);
  const TGifPicture g = GifFromSurface32(s, TGifColorReduction::gcrExact);
  // Two colours need only 1 bit per pixel.
  EXPECT_EQ(g.BitsPerPixel, 1);
  EXPECT_EQ(GifToSurface32(DecodeGif(EncodeGif(g), "x.gif")), s);
}

// ---- reading features ----

TEST(GifDecode, InterlacedFrameLandsOnTheRightRows) {
  // Ten rows of one pixel each; the value of row y is y % 2. Stored in pass order.
  TRawGif raw;
  raw.ScreenWidth = raw.Width = 1;
  raw.ScreenHeight = raw.Height = 10;
  raw.Interlace = true;
  std::vector<int> stored;
  // GIF interlace passes start at rows 0, 4, 2 and 1 with steps 8, 8, 4 and 2. For 10 rows the
  // stored order is 0, 8, 4, 2, 6, 1, 3, 5, 7, 9.
  for (int start : {0, 4, 2, 1}) {
    const int step = start == 0 || start == 4 ? 8 : start == 2 ? 4 : 2;
    for (int y = start; y < 10; y += step)
      stored.push_back(y % 2);
  }
  raw.Lzw = LzwUncompressed(stored, 2);
  const TGifPicture g = DecodeGif(BuildGif(raw), "interlaced.gif");
  for (int y = 0; y < 10; ++y)
    EXPECT_EQ(g.Index(0, y), y % 2) << "row " << y;
  // Decoded a row at a time straight into colours: the same picture.
  EXPECT_EQ(DecodeGifToSurface32(BuildGif(raw), "interlaced.gif"), GifToSurface32(g));
}

TEST(GifDecode, OffsetFrameWithLocalMapAndTransparencyFillsTheRestTransparent) {
  TRawGif raw;
  raw.ScreenWidth = 4;
  raw.ScreenHeight = 3;
  raw.Left = 1;
  raw.Top = 1;
  raw.Width = 2;
  raw.Height = 1;
  raw.LocalMap = {0xFF0000, 0x00FF00, 0x0000FF, 0x123456};
  raw.Transparent = 3;
  raw.Lzw = LzwUncompressed({1, 2}, 2);
  const TGifPicture g = DecodeGif(BuildGif(raw), "offset.gif");
  // The 2x1 frame sits at (1, 1) on a 4x3 screen, and every pixel it does not cover takes
  // transparent index 3.
  EXPECT_EQ(ToRows(g), (std::vector<std::string>{"3333", "3123", "3333"}));
  EXPECT_EQ(g.TransparentIndex, 3);
  EXPECT_EQ(g.Palette[1], 0x00FF00u);
  // The local map is written as 0xRRGGBB and converted to TColor with red in the low byte, so
  // 0x123456 becomes 0x563412.
  EXPECT_EQ(g.Palette[2], 0xFF0000u) << "palette converted to TColor (red low)";
  const TSurface1 mask = GifTransparencyMask(g);
  EXPECT_TRUE(mask.IsWhite(0, 0));
  EXPECT_FALSE(mask.IsWhite(1, 1));
  // With a background colour, transparent pixels take that colour. Without one, they take the
  // palette entry at the transparent index, as the next line shows.
  EXPECT_EQ(GifToSurface32(g, 0xFFFFFF).Pixel(0, 0), 0xFFFFFFu);
  EXPECT_EQ(GifToSurface32(g).Pixel(0, 0), 0x563412u);
  EXPECT_EQ(DecodeGifToSurface32(BuildGif(raw), "offset.gif", 0xFFFFFF),
            GifToSurface32(g, 0xFFFFFF));
  EXPECT_EQ(DecodeGifToSurface32(BuildGif(raw), "offset.gif"), GifToSurface32(g));
}

TEST(GifDecode, OnlyTheFirstFrameIsReadAndLaterDamageDoesNotMatter) {
  TRawGif raw;
  raw.Lzw = LzwUncompressed({0, 1, 1, 0}, 2);
  // The trailer is dropped and bytes starting a second image descriptor are appended. Decoding
  // stops after the first frame and never reads them.
  raw.Trailer = false;
  auto bytes = BuildGif(raw);
  const std::uint8_t broken_frame[] = {0x2C, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 12, 3, 1, 2};
  bytes.insert(bytes.end(), std::begin(broken_frame), std::end(broken_frame));
  const TGifPicture g = DecodeGif(bytes, "anim.gif");
  EXPECT_EQ(ToRows(g), (std::vector<std::string>{"01", "10"}));
}

TEST(GifDecode, Gif87aFileWithoutExtensionsReads) {
  TRawGif raw;
  // A GIF87a file with no extension blocks must decode like a GIF89a one.
  raw.Signature = "GIF87a";
  raw.Lzw = LzwUncompressed({1, 1, 1, 0}, 2);
  EXPECT_EQ(ToRows(DecodeGif(BuildGif(raw), "old.gif")), (std::vector<std::string>{"11", "10"}));
}

}  // namespace
}  // namespace hue
