/*
 * Tests the BMP reader and writer. Pictures written by EncodeBmp, EncodeBmpIndexed and EncodeBmp1
 * must read back unchanged. Hand-built files cover other header and compression variants, and a
 * corpus of spoiled files must be refused. Build assembles a file from a TRawBmp that holds the
 * header values, so each case changes only the field it is about. A refusal must be an EHueError
 * that names the file and the reason, from both DecodeBmp, which yields palette indexes, and
 * DecodeBmpToSurface32, which yields colours directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "PictureGrid.h"
#include "ResourceLimits.h"
#include "imaging/BmpCodec.h"
#include "imaging/ErrorReport.h"

namespace hue {
namespace {
using TBytes = std::vector<std::uint8_t>;

// A surface from rows of characters, each a key into `colors`.
TSurface32 Grid(const std::vector<std::string>& rows, const std::string& keys,
                const std::vector<TColor>& colors) {
  // Each character's position in keys picks its colour, so keys and colors must list the same
  // characters in the same order.
  TSurface32 s(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      s.SetPixel(x, y, colors[keys.find(rows[y][x])]);
  return s;
}

const std::vector<std::string> kArt = {"#....#.", ".#..#..", "..##...", ".#..#..", "#....##"};

std::vector<std::uint8_t> IndicesOf(const std::vector<std::string>& rows, const std::string& keys) {
  std::vector<std::uint8_t> out;
  for (const auto& r : rows)
    for (char c : r)
      out.push_back(static_cast<std::uint8_t>(keys.find(c)));
  return out;
}

TEST(BmpCodec, FullColourRoundTrips) {
  const TSurface32 s =
      Grid({"rgbw", "kRGB", "rrgg"}, "rgbwkRGB",
           {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0, 0x102030, 0x405060, 0x708090});
  // Both full-colour depths must keep every pixel and leave Indices empty, since only palette
  // depths fill it.
  for (int bpp : {24, 32}) {
    const TBmpImage b = DecodeBmp(EncodeBmp(s, bpp), "x.bmp");
    EXPECT_EQ(b.BitsPerPixel, bpp);
    EXPECT_TRUE(testgrid::SameSurface(b.Pixels, s)) << bpp << " bits";
    EXPECT_TRUE(b.Indices.empty());
  }
}

TEST(BmpCodec, PaletteDepthsRoundTripAndKeepTheirPalette) {
  const std::vector<std::string> rows = {"0123456789abcdef0", "fedcba9876543210f",
                                         "00000000000000001"};
  const std::string keys = "0123456789abcdef";
  std::vector<TColor> palette;
  for (int i = 0; i < 16; ++i)
    palette.push_back(static_cast<TColor>(i * 0x0F0E0D));
  // 17 pixels at 4 bits is 8.5 bytes a row, so the last byte is half used and the row is padded to
  // the 4-byte boundary BMP requires.
  const TBytes file = EncodeBmpIndexed(17, 3, IndicesOf(rows, keys), palette, 4);
  const TBmpImage b = DecodeBmp(file, "x.bmp");
  EXPECT_EQ(b.Indices, IndicesOf(rows, keys));
  EXPECT_EQ(b.Palette, palette);
  EXPECT_EQ(BmpToSurface32(b).Pixel(15, 0), palette[15]);
  // Decoded straight into colours: the same picture.
  EXPECT_EQ(DecodeBmpToSurface32(file, "x.bmp"), BmpToSurface32(b));
  const TGifPicture g = BmpToGifPicture(b);
  EXPECT_EQ(g.BitsPerPixel, 4);
  EXPECT_EQ(g.Palette, palette) << "a 4-bit picture keeps its palette as a GIF";

  std::vector<TColor> gray(256);
  for (int i = 0; i < 256; ++i)
    gray[i] = static_cast<TColor>(i * 0x010101);
  // i * 7 wraps modulo 256. Since 7 and 256 share no factor, each 256-pixel row holds every index
  // exactly once, in a shuffled order.
  std::vector<std::uint8_t> ramp(256 * 2);
  for (int i = 0; i < 512; ++i)
    ramp[i] = static_cast<std::uint8_t>(i * 7);
  const TBmpImage b8 = DecodeBmp(EncodeBmpIndexed(256, 2, ramp, gray, 8), "x.bmp");
  EXPECT_EQ(b8.Indices, ramp);
  EXPECT_EQ(DecodeBmpToSurface32(EncodeBmpIndexed(256, 2, ramp, gray, 8), "x.bmp"),
            BmpToSurface32(b8));
}

TEST(BmpCodec, OneBitSurfaceRoundTrips) {
  TSurface1 s(70, 5);  // wider than one 64-bit word
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 70; ++x)
      s.SetWhite(x, y, kArt[y][x % 7] == '.');
  const TBmpImage b = DecodeBmp(EncodeBmp1(s), "mask.bmp");
  EXPECT_EQ(b.BitsPerPixel, 1);
  EXPECT_EQ(BmpToSurface1(b), s);
}

// ---- hand-made files: top-down rows, RLE, bit fields, OS/2 header ----

void Put16(TBytes& b, std::uint32_t v) {
  b.push_back(v & 0xFF);
  b.push_back((v >> 8) & 0xFF);
}
// Little-endian, as BMP stores its numbers: the low byte first, and Put32 writes the low half
// first.
void Put32(TBytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// Header values for Build, with defaults for a 2 by 2, 8-bit, uncompressed picture; each test
// changes only the fields it needs.
struct TRawBmp {
  int infoSize = 40;
  std::int32_t width = 2, height = 2;
  int planes = 1, bpp = 8;
  std::uint32_t compression = 0, colorsUsed = 0;
  std::vector<std::uint32_t> masks;    // after the 40-byte header
  std::vector<std::uint32_t> palette;  // 0x00RRGGBB entries
  TBytes pixels;
  std::int64_t pixelOffsetDelta = 0;  // added to the true offset
};

// Writes the 14-byte file header, then the info header, the masks, the palette and the pixels. For
// TwoByTwo8 the pixel offset is 14 + 40 + 0 + 4 * 4 = 70, and the stored file size is 78.
TBytes Build(const TRawBmp& r) {
  TBytes b = {'B', 'M'};
  const std::uint32_t offset = static_cast<std::uint32_t>(
      14 + r.infoSize + 4 * r.masks.size() + 4 * r.palette.size() + r.pixelOffsetDelta);
  Put32(b, offset + static_cast<std::uint32_t>(r.pixels.size()));
  Put32(b, 0);
  Put32(b, offset);
  Put32(b, static_cast<std::uint32_t>(r.infoSize));
  Put32(b, static_cast<std::uint32_t>(r.width));
  Put32(b, static_cast<std::uint32_t>(r.height));
  Put16(b, r.planes);
  Put16(b, r.bpp);
  Put32(b, r.compression);
  Put32(b, 0);
  Put32(b, 0);
  Put32(b, 0);
  Put32(b, r.colorsUsed);
  Put32(b, 0);
  // Pads with zeros when infoSize is above 40, or cuts the 40 bytes short when it is below, as in
  // the 20-byte case. Either way the masks start right after infoSize bytes.
  b.resize(14 + r.infoSize, 0);
  for (auto m : r.masks)
    Put32(b, m);
  for (auto c : r.palette)
    Put32(b, c);
  b.insert(b.end(), r.pixels.begin(), r.pixels.end());
  return b;
}

TRawBmp TwoByTwo8() {
  TRawBmp r;
  r.palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
  r.colorsUsed = 4;
  // Each 8-bit row of 2 pixels is padded to 4 bytes, and the rows are stored bottom-up because the
  // height is positive.
  r.pixels = {1, 2, 0, 0, 3, 0, 0, 0};  // bottom row 1 2, top row 3 0
  return r;
}

TEST(BmpDecode, RowOrderFollowsTheSignOfTheHeight) {
  TRawBmp r = TwoByTwo8();
  const TBmpImage up = DecodeBmp(Build(r), "up.bmp");
  EXPECT_EQ(up.Indices, (std::vector<std::uint8_t>{3, 0, 1, 2}));
  r.height = -2;
  const TBmpImage down = DecodeBmp(Build(r), "down.bmp");
  EXPECT_EQ(down.Indices, (std::vector<std::uint8_t>{1, 2, 3, 0}));
  EXPECT_EQ(BmpToSurface32(down).Pixel(0, 0), 0x0000FFu) << "palette entry 0x00RRGGBB read as red";
}

TEST(BmpDecode, Rle8RunsEscapesAndClipping) {
  TRawBmp r = TwoByTwo8();
  r.width = 4;
  r.height = 3;
  r.compression = 1;
  r.pixels = {3, 1,              // bottom row: 1 1 1 (pixel 3 left at 0)
              0, 0,              // end of line
              0, 3, 2, 3, 1, 0,  // literal 2 3 1, padded to even
              9, 2,              // run of 2 past the right edge: clipped
              0, 0,              // end of line
              0, 2, 2, 0,        // move right by 2
              1, 3,              // top row: . . 3 .
              0, 1};             // end of picture
  // Indices come out top row first: 0 0 3 0, then 2 3 1 2, where the run of 9 fills only x = 3,
  // then 1 1 1 0. Pixels never written stay index 0.
  const TBmpImage b = DecodeBmp(Build(r), "rle8.bmp");
  EXPECT_EQ(b.Indices, (std::vector<std::uint8_t>{0, 0, 3, 0, 2, 3, 1, 2, 1, 1, 1, 0}));
  EXPECT_EQ(DecodeBmpToSurface32(Build(r), "rle8.bmp"), BmpToSurface32(b));
}

TEST(BmpDecode, Rle4Nibbles) {
  TRawBmp r = TwoByTwo8();
  r.bpp = 4;
  r.width = 5;
  r.height = 1;
  r.compression = 2;
  // After the run of 3 alternating 1 and 2, x is 3. The literal of 3 nibbles takes two bytes, and
  // only its nibbles 3 and 0 fit before the row ends at width 5.
  r.pixels = {3, 0x12, 0, 3, 0x30, 0x00, 0, 1};  // 1 2 1, then literal 3 0 (nibbles), end
  const TBmpImage b = DecodeBmp(Build(r), "rle4.bmp");
  EXPECT_EQ(b.Indices, (std::vector<std::uint8_t>{1, 2, 1, 3, 0}));
  EXPECT_EQ(DecodeBmpToSurface32(Build(r), "rle4.bmp"), BmpToSurface32(b));
}

TEST(BmpDecode, SixteenBitFields565) {
  TRawBmp r;
  r.bpp = 16;
  r.width = 2;
  r.height = 1;
  r.compression = 3;
  r.masks = {0xF800, 0x07E0, 0x001F};
  // Bytes 00 F8 are 0xF800, every red bit set, and E0 07 are 0x07E0, every green bit set; each
  // full mask scales to 255.
  r.pixels = {0x00, 0xF8, 0xE0, 0x07};  // pure red, pure green
  const TBmpImage b = DecodeBmp(Build(r), "565.bmp");
  EXPECT_EQ(b.Pixels.Pixel(0, 0), 0x0000FFu);
  EXPECT_EQ(b.Pixels.Pixel(1, 0), 0x00FF00u);
}

TEST(BmpDecode, Os2Header) {
  TBytes b = {'B', 'M'};
  Put32(b, 0);
  Put32(b, 0);
  // The 12-byte header has 16-bit width, height, planes and depth: a 1 by 1, 1-bit picture. Its
  // two palette entries take 3 bytes each, so the pixels start at 14 + 12 + 6 = 32.
  Put32(b, 14 + 12 + 6);
  Put32(b, 12);
  Put16(b, 1);
  Put16(b, 1);
  Put16(b, 1);
  Put16(b, 1);
  b.insert(b.end(), {0, 0, 0, 255, 255, 255});  // black, white (3-byte entries)
  // The top bit of the first byte is the only pixel, index 1, which is white; the rest pads the
  // row to 4 bytes.
  b.insert(b.end(), {0x80, 0, 0, 0});
  EXPECT_EQ(BmpToSurface32(DecodeBmp(b, "os2.bmp")).Pixel(0, 0), 0xFFFFFFu);
}

// ---- hostile files ----

struct THostileBmp {
  const char* name;
  std::function<void(TRawBmp&)> spoil;
  const char* reason;
};

class BmpHostile : public ::testing::TestWithParam<THostileBmp> {};

// The spoiled file goes to both readers. A reader that returns adds a failure, and the message
// must contain both the file name and the case's reason word.
TEST_P(BmpHostile, IsRefusedWithAMessageNamingTheFile) {
  TRawBmp r = TwoByTwo8();
  GetParam().spoil(r);
  // Both readers: into indexes, and straight into colours.
  for (bool colours : {false, true}) {
    try {
      if (colours)
        DecodeBmpToSurface32(Build(r), "hostile.bmp");
      else
        DecodeBmp(Build(r), "hostile.bmp");
      ADD_FAILURE() << "accepted, colours " << colours;
    } catch (const EHueError& e) {
      const std::string text = e.what();
      EXPECT_NE(text.find("hostile.bmp"), std::string::npos) << text;
      EXPECT_NE(text.find(GetParam().reason), std::string::npos) << text;
    }
  }
}

// Each case spoils one thing in the valid 2 by 2 file. INT32_MIN has no positive counterpart in 32
// bits. 200 palette entries would need 800 bytes that the file does not have.
INSTANTIATE_TEST_SUITE_P(
    Corpus, BmpHostile,
    ::testing::Values(
        THostileBmp{"MostNegativeHeight", [](TRawBmp& r) { r.height = INT32_MIN; }, "height"},
        THostileBmp{"ZeroWidth", [](TRawBmp& r) { r.width = 0; }, "size"},
        THostileBmp{"NegativeWidth", [](TRawBmp& r) { r.width = -5; }, "size"},
        THostileBmp{"SideTooLong", [](TRawBmp& r) { r.width = 16385; }, "size"},
        THostileBmp{"AreaTooLarge",
                    [](TRawBmp& r) {
                      // 16384 by 16384 is over the size limit.
                      r.width = 16384;
                      r.height = -16384;
                    },
                    "size"},
        THostileBmp{"HugeButAllowedSizeWithoutPixels",
                    [](TRawBmp& r) {
                      // Passes the size check, but the file still holds only the 8 bytes of a 2 by
                      // 2 picture.
                      r.width = 16384;
                      r.height = 4096;
                    },
                    "ends inside the pixels"},
        THostileBmp{"TwoPlanes", [](TRawBmp& r) { r.planes = 2; }, "plane"},
        THostileBmp{"SevenBits", [](TRawBmp& r) { r.bpp = 7; }, "depth"},
        THostileBmp{"UnknownCompression", [](TRawBmp& r) { r.compression = 4; }, "compression"},
        THostileBmp{"Rle8On24Bits",
                    [](TRawBmp& r) {
                      r.bpp = 24;
                      r.compression = 1;
                    },
                    "compression"},
        THostileBmp{"TopDownRle",
                    [](TRawBmp& r) {
                      r.compression = 1;
                      r.height = -2;
                    },
                    "top-down"},
        THostileBmp{"PaletteLargerThanDepth",
                    [](TRawBmp& r) {
                      // A 1-bit picture holds at most 2 colours, not 3.
                      r.bpp = 1;
                      r.colorsUsed = 3;
                    },
                    "palette"},
        THostileBmp{"PaletteCountPastTheEnd", [](TRawBmp& r) { r.colorsUsed = 200; }, "palette"},
        THostileBmp{"PixelOffsetPastTheEnd", [](TRawBmp& r) { r.pixelOffsetDelta = 1 << 30; },
                    "outside the file"},
        THostileBmp{"PixelsCutShort", [](TRawBmp& r) { r.pixels.resize(5); }, "pixels"},
        THostileBmp{"OverlappingMasks",
                    [](TRawBmp& r) {
                      // The red and green masks share bit 16.
                      r.bpp = 32;
                      r.compression = 3;
                      r.masks = {0xFF0000, 0x01FF00, 0xFF};
                      r.palette.clear();
                      r.pixels.assign(16, 0);
                    },
                    "masks"},
        THostileBmp{"GappedMask",
                    [](TRawBmp& r) {
                      // 0xF00F is not one run of bits.
                      r.bpp = 16;
                      r.compression = 3;
                      r.masks = {0xF00F, 0x0F00, 0x00F0};
                      r.palette.clear();
                      r.pixels.assign(8, 0);
                    },
                    "masks"},
        THostileBmp{"RleWithoutEnd",
                    [](TRawBmp& r) {
                      // A run of 2 and an end of line, with no end-of-picture escape after them.
                      r.compression = 1;
                      r.pixels = {2, 1, 0, 0};
                    },
                    "compressed"},
        THostileBmp{"HeaderSizeUnknown", [](TRawBmp& r) { r.infoSize = 20; }, "header size"}),
    [](const auto& row) { return std::string(row.param.name); });

// Every prefix of the 78-byte file, from 0 bytes up to one short of the whole, must throw
// EHueError.
TEST(BmpHostileFile, EveryTruncationIsRefused) {
  const TBytes whole = Build(TwoByTwo8());
  ASSERT_NO_THROW(DecodeBmp(whole, "whole.bmp"));
  for (size_t n = 0; n < whole.size(); ++n)
    EXPECT_THROW(DecodeBmp(TBytes(whole.begin(), whole.begin() + n), "cut.bmp"), EHueError)
        << "cut at " << n;
}

TEST(BmpHostileFile, CostsBoundedTimeAndMemory) {
  if (testfiles::kUnderSanitizer) GTEST_SKIP() << "address limits do not work under the sanitizer";
  // The largest picture as RLE8 "move" escapes that jump to the top: tiny file, big canvas.
  TRawBmp r = TwoByTwo8();
  // The largest allowed size: a canvas of 67,108,864 pixels from a file of about 400 kB.
  r.width = 16384;
  r.height = 4096;
  r.compression = 1;
  r.pixels.clear();
  // Each group is a run of 255 pixels of index 1 followed by an end of line. The 100,000 groups
  // are far more than the 4096 rows, and the last two bytes end the picture.
  for (int i = 0; i < 100000; ++i)
    r.pixels.insert(r.pixels.end(), {255, 1, 0, 0});
  r.pixels.insert(r.pixels.end(), {0, 1});
  const TBytes file = Build(r);
  // The decode runs inside testfiles::StaysWithinLimits, which must report true.
  EXPECT_TRUE(testfiles::StaysWithinLimits([&] { DecodeBmp(file, "rle-bomb.bmp"); }));
}

}  // namespace
}  // namespace hue
