/*
 * Tests DecodePng on files built in memory with EncodePng and the chunk helpers from
 * TestPictureFiles. A table of 3 x 2 cases covers the colour types and bit depths, each decoded
 * both plain and interlaced, with the pixels and alpha expected. A second table patches, truncates
 * or fabricates files and expects an EHueError whose text names the file in quotes and contains a
 * reason. A third table decodes costly files in a child process under memory and CPU limits, where
 * only a normal exit, decoded or refused, passes.
 */
#include <gtest/gtest.h>

#include <functional>

#include <png.h>
#include <zlib.h>

#include "PictureGrid.h"
#include "ResourceLimits.h"
#include "TestPictureFiles.h"
#include "imaging/ErrorReport.h"
#include "imaging/PngCodec.h"

namespace hue {
namespace {
using namespace testfiles;
using TPixels = std::vector<std::uint32_t>;  // 0x00RRGGBB, row by row
using TAlpha = std::vector<std::uint8_t>;

// Flattens the surface row by row into one vector, the order of TPngCase::pixels.
TPixels PixelsOf(const TSurface32& s) {
  TPixels p;
  for (int y = 0; y < s.Height(); ++y)
    p.insert(p.end(), s.Row(y), s.Row(y) + s.Width());
  return p;
}

// Each case is a 3 x 2 picture given by its samples and the pixels and alpha it must decode to.
struct TPngCase {
  const char* name;
  TPngOptions options;
  // Per pixel, one sample for gray, two for gray with alpha, three or four for colour, or one
  // palette index, at any bit depth.
  std::vector<std::uint16_t> samples;
  TPixels pixels;
  TAlpha alpha;  // empty: no alpha expected
};

// Lets gtest print a case by its name instead of its bytes.
void PrintTo(const TPngCase& c, std::ostream* os) {
  *os << c.name;
}

// 16-bit samples here repeat one byte, so 0x8080 must decode to 0x80; gray spreads to all three
// channels, and 4-bit gray scales by 17 (13 gives 0xDD). A transparent value or colour gives alpha
// 0 and 255 elsewhere, alpha that is 255 for every pixel is dropped to an empty vector, and
// palette entries past paletteAlpha are opaque.
const TPngCase kPngCases[] = {
    {"Gray1Bit",
     {.colorType = PNG_COLOR_TYPE_GRAY, .bitDepth = 1},
     {0, 1, 0, 1, 1, 0},
     {0x000000, 0xFFFFFF, 0x000000, 0xFFFFFF, 0xFFFFFF, 0x000000},
     {}},
    {"Gray4Bit",
     {.colorType = PNG_COLOR_TYPE_GRAY, .bitDepth = 4},
     {0, 1, 2, 13, 14, 15},
     {0x000000, 0x111111, 0x222222, 0xDDDDDD, 0xEEEEEE, 0xFFFFFF},
     {}},
    {"Gray16BitScaled",
     {.colorType = PNG_COLOR_TYPE_GRAY, .bitDepth = 16},
     {0, 0xFFFF, 0x8080, 0x0101, 0xFEFE, 0x7F7F},
     {0x000000, 0xFFFFFF, 0x808080, 0x010101, 0xFEFEFE, 0x7F7F7F},
     {}},
    {"GrayWithTransparentValue",
     {.colorType = PNG_COLOR_TYPE_GRAY, .transparent = {0x40}},
     {0x40, 0x41, 0, 0x40, 255, 0x40},
     {0x404040, 0x414141, 0x000000, 0x404040, 0xFFFFFF, 0x404040},
     {0, 255, 255, 0, 255, 0}},
    {"GrayAlpha",
     {.colorType = PNG_COLOR_TYPE_GRAY_ALPHA},
     {10, 0, 20, 128, 30, 255, 40, 1, 50, 2, 60, 3},
     {0x0A0A0A, 0x141414, 0x1E1E1E, 0x282828, 0x323232, 0x3C3C3C},
     {0, 128, 255, 1, 2, 3}},
    {"Rgb8",
     {.colorType = PNG_COLOR_TYPE_RGB},
     {255, 0, 0, 0, 255, 0, 0, 0, 255, 1, 2, 3, 255, 255, 255, 0, 0, 0},
     {0xFF0000, 0x00FF00, 0x0000FF, 0x010203, 0xFFFFFF, 0x000000},
     {}},
    {"Rgb16",
     {.colorType = PNG_COLOR_TYPE_RGB, .bitDepth = 16},
     {0xFFFF, 0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF, 0x0101, 0x0202, 0x0303, 0xFFFF, 0xFFFF, 0xFFFF, 0,
      0, 0},
     {0xFF0000, 0x00FF00, 0x0000FF, 0x010203, 0xFFFFFF, 0x000000},
     {}},
    {"RgbWithTransparentColour",
     {.colorType = PNG_COLOR_TYPE_RGB, .transparent = {1, 2, 3}},
     {1, 2, 3, 1, 2, 4, 0, 0, 0, 1, 2, 3, 3, 2, 1, 9, 9, 9},
     {0x010203, 0x010204, 0x000000, 0x010203, 0x030201, 0x090909},
     {0, 255, 255, 0, 255, 255}},
    {"Rgba8",
     {.colorType = PNG_COLOR_TYPE_RGB_ALPHA},
     {255, 0, 0, 0, 0, 255, 0, 64, 0, 0, 255, 128, 1, 2, 3, 192, 4, 5, 6, 254, 7, 8, 9, 255},
     {0xFF0000, 0x00FF00, 0x0000FF, 0x010203, 0x040506, 0x070809},
     {0, 64, 128, 192, 254, 255}},
    {"Rgba16",
     {.colorType = PNG_COLOR_TYPE_RGB_ALPHA, .bitDepth = 16},
     {0xFFFF, 0,      0,      0,      0,      0xFFFF, 0,      0x4040,
      0,      0,      0xFFFF, 0x8080, 0x0101, 0x0202, 0x0303, 0xC0C0,
      0x0404, 0x0505, 0x0606, 0xFEFE, 0x0707, 0x0808, 0x0909, 0xFFFF},
     {0xFF0000, 0x00FF00, 0x0000FF, 0x010203, 0x040506, 0x070809},
     {0, 64, 128, 192, 254, 255}},
    {"OpaqueAlphaIsDropped",
     {.colorType = PNG_COLOR_TYPE_RGB_ALPHA},
     {1, 1, 1, 255, 2, 2, 2, 255, 3, 3, 3, 255, 4, 4, 4, 255, 5, 5, 5, 255, 6, 6, 6, 255},
     {0x010101, 0x020202, 0x030303, 0x040404, 0x050505, 0x060606},
     {}},
    {"Palette2Bit",
     {.colorType = PNG_COLOR_TYPE_PALETTE,
      .bitDepth = 2,
      .palette = {0xFF0000, 0x00FF00, 0x0000FF, 0x123456}},
     {0, 1, 2, 3, 3, 0},
     {0xFF0000, 0x00FF00, 0x0000FF, 0x123456, 0x123456, 0xFF0000},
     {}},
    {"Palette8BitWithAlpha",
     {.colorType = PNG_COLOR_TYPE_PALETTE,
      .palette = {0xFF0000, 0x00FF00, 0x0000FF},
      .paletteAlpha = {0, 100}},
     {0, 1, 2, 2, 1, 0},
     {0xFF0000, 0x00FF00, 0x0000FF, 0x0000FF, 0x00FF00, 0xFF0000},
     {0, 100, 255, 255, 100, 0}},
};

class PngDecodeTest : public ::testing::TestWithParam<TPngCase> {};

TEST_P(PngDecodeTest, DecodesEveryPixelAndItsAlpha) {
  const TPngCase& c = GetParam();
  // Each case is decoded twice, plain and interlaced, and both must give the same pixels and
  // alpha.
  for (const bool interlaced : {false, true}) {
    TPngOptions o = c.options;
    o.interlaced = interlaced;
    const TPngPicture p = DecodePng(EncodePng(3, 2, c.samples, o), "case.png");
    ASSERT_EQ(p.Pixels.Width(), 3);
    ASSERT_EQ(p.Pixels.Height(), 2);
    EXPECT_EQ(PixelsOf(p.Pixels), c.pixels) << (interlaced ? "interlaced" : "plain");
    EXPECT_EQ(p.Alpha, c.alpha) << (interlaced ? "interlaced" : "plain");
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PngDecodeTest, ::testing::ValuesIn(kPngCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Adam7 spreads the pixels of a 13 x 11 picture over seven passes of odd sizes.
TEST(PngDecode, InterlacedLargerPictureMatchesPlain) {
  std::vector<std::uint16_t> samples;
  // Pixel i has samples i & 255, 7i & 255 and 255 - i; with 13 x 11 = 143 pixels, 255 - i never
  // goes below 113.
  for (int i = 0; i < 13 * 11; ++i)
    samples.insert(samples.end(),
                   {std::uint16_t(i & 255), std::uint16_t((i * 7) & 255), std::uint16_t(255 - i)});
  TPngOptions o;
  const TPngPicture plain = DecodePng(EncodePng(13, 11, samples, o), "plain.png");
  o.interlaced = true;
  const TPngPicture interlaced = DecodePng(EncodePng(13, 11, samples, o), "adam7.png");
  EXPECT_TRUE(testgrid::SameSurface(interlaced.Pixels, plain.Pixels));
  // Pixel (5, 1) is number 1 * 13 + 5 = 18, whose samples 0x12, 0x7E and 0xED are packed with the
  // first sample in the low byte.
  EXPECT_EQ(plain.Pixels.Pixel(5, 1), static_cast<TColor>(0xED7E12)) << "pixel 18: 18, 126, 237";
}

// Hostile and damaged files, each refused with a text that names the file and says why.
struct THostilePng {
  const char* name;
  std::function<TBytes()> make;
  const char* reason;  // part of the expected error text
};

void PrintTo(const THostilePng& c, std::ostream* os) {
  *os << c.name;
}

TBytes SmallPng(TPngOptions o = {}) {
  std::vector<std::uint16_t> samples;
  for (int i = 0; i < 20 * 10 * 3; ++i)
    samples.push_back((i * 37) & 255);
  // Default options take three samples per pixel, 20 x 10 x 3 = 600 in all.
  return EncodePng(20, 10, samples, o);
}

// A small valid file whose IHDR is then rewritten by patch (the CRC is fixed afterwards).
TBytes PatchedHeader(const std::function<void(std::uint8_t* ihdrData)>& patch) {
  TBytes png = SmallPng();
  // The returned offset is that of the chunk's length field; 4 length bytes and 4 type bytes
  // precede the data, hence at + 8.
  const std::size_t at = FindPngChunk(png, "IHDR");
  patch(&png[at + 8]);
  FixPngChunkCrc(png, at);
  return png;
}

void Put32(std::uint8_t* p, std::uint32_t v) {
  // Writes v big-endian, the byte order of every PNG field.
  p[0] = v >> 24, p[1] = v >> 16, p[2] = v >> 8, p[3] = v;
}

// The signature and IHDR of a file, then chunk, with IDAT and IEND of a real file after it.
TBytes WithChunkBeforeData(const char* type, const TBytes& data) {
  const TBytes png = SmallPng();
  const std::size_t idat = FindPngChunk(png, "IDAT");
  // Everything before the first IDAT is kept, so the new chunk sits between the header and the
  // image data.
  TBytes out(png.begin(), png.begin() + idat);
  AppendPngChunk(out, type, data);
  out.insert(out.end(), png.begin() + idat, png.end());
  return out;
}

// A chunk whose length field claims lying bytes although the file ends a few bytes later.
TBytes LyingChunk(const char* type, std::uint32_t lying) {
  TBytes png = WithChunkBeforeData(type, TBytes{'T', 'i', 't', 'l', 'e', 0, 'x'});
  // Only the length field is overwritten; the 7 data bytes and the CRC stay, so the claimed length
  // runs far past the end of the file.
  Put32(&png[FindPngChunk(png, type)], lying);
  return png;
}

// Header patches write into the IHDR data at width 0, height 4, bit depth 8, colour type 9 and
// interlace method 12. 16384 x 16384 passes the test on each side but is refused by area, and
// 0x80000000 exceeds the 2^31 - 1 PNG allows; a lying length of 0x7FFFFFF0 is in range and so must
// fail as a short file, while 0xFFFFFFF0 is out of range.
const THostilePng kHostilePngs[] = {
    {"Empty", [] { return TBytes{}; }, "not a PNG"},
    {"AJpegInstead", [] { return TBytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 16, 'J', 'F', 'I', 'F'}; },
     "not a PNG"},
    {"SignatureOnly",
     [] {
       TBytes png = SmallPng();
       // Only the 8 signature bytes remain, with no IHDR.
       png.resize(8);
       return png;
     },
     "ends too early"},
    {"TruncatedInTheData",
     [] {
       TBytes png = SmallPng();
       // Cuts the file 22 bytes into the IDAT data.
       png.resize(FindPngChunk(png, "IDAT") + 30);
       return png;
     },
     "ends too early"},
    {"ZeroWidth", [] { return PatchedHeader([](std::uint8_t* h) { Put32(h, 0); }); },
     "width is zero"},
    {"WidthOverTheLimit", [] { return PatchedHeader([](std::uint8_t* h) { Put32(h, 16385); }); },
     "width exceeds user limit"},
    {"WidthOver2To31", [] { return PatchedHeader([](std::uint8_t* h) { Put32(h, 0x80000000u); }); },
     "out of range"},
    {"AreaOverTheLimit",
     [] { return PatchedHeader([](std::uint8_t* h) { Put32(h, 16384), Put32(h + 4, 16384); }); },
     "16384 x 16384"},
    {"BitDepthThree", [] { return PatchedHeader([](std::uint8_t* h) { h[8] = 3; }); }, "bit depth"},
    {"ColourTypeFive", [] { return PatchedHeader([](std::uint8_t* h) { h[9] = 5; }); },
     "color type"},
    {"InterlaceMethodTwo", [] { return PatchedHeader([](std::uint8_t* h) { h[12] = 2; }); },
     "interlace"},
    {"HeaderCrcWrong",
     [] {
       TBytes png = SmallPng();
       // IHDR data is 13 bytes long, so at + 8 + 13 is the first CRC byte; flipping its low bit
       // leaves every header field valid.
       png[FindPngChunk(png, "IHDR") + 8 + 13] ^= 1;
       return png;
     },
     "CRC"},
    {"DataCrcWrong",
     [] {
       TBytes png = SmallPng();
       // Offset 12 is the fifth data byte of IDAT, so only that chunk's CRC fails, and the reason
       // must name the chunk.
       png[FindPngChunk(png, "IDAT") + 12] ^= 1;
       return png;
     },
     "IDAT"},
    {"PaletteWithoutPlte",
     [] {
       TPngOptions o{.colorType = PNG_COLOR_TYPE_PALETTE, .palette = {0xFF0000}};
       TBytes png = EncodePng(2, 1, {0, 0}, o);
       const std::size_t plte = FindPngChunk(png, "PLTE");
       // Removes the whole PLTE chunk: 12 bytes of length, type and CRC plus 3 data bytes for the
       // one palette entry.
       png.erase(png.begin() + plte, png.begin() + plte + 12 + 3);
       return png;
     },
     "PLTE"},
    {"DataTooShort",
     [] {
       TBytes png = SmallPng();
       const std::size_t idat = FindPngChunk(png, "IDAT");
       TBytes out(png.begin(), png.begin() + idat);
       TBytes data(9);
       uLongf n = 9;
       const std::uint8_t row[] = {0, 1, 2};
       compress(data.data(), &n, row, 3);
       data.resize(n);
       AppendPngChunk(out, "IDAT", data);
       AppendPngChunk(out, "IEND", {});
       return out;
     },
     "Not enough image data"},
    {"LyingTextChunk", [] { return LyingChunk("tEXt", 0x7FFFFFF0u); }, "ends too early"},
    {"LyingTextChunkOver2To31", [] { return LyingChunk("zTXt", 0xFFFFFFF0u); }, "out of range"},
};

class HostilePngTest : public ::testing::TestWithParam<THostilePng> {};

TEST_P(HostilePngTest, IsRefusedNamingTheFile) {
  const THostilePng& c = GetParam();
  try {
    DecodePng(c.make(), "hostile.png");
    FAIL() << "decoded";
  } catch (const EHueError& e) {
    // The file name must appear in double quotes, and the case's reason anywhere in the message.
    EXPECT_NE(std::string(e.what()).find("\"hostile.png\""), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Files, HostilePngTest, ::testing::ValuesIn(kHostilePngs),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(PngDecode, SkipsAncillaryChunksButKeepsTheirPicture) {
  // A text chunk of 4 MiB and an unknown chunk: both skipped, the picture decodes.
  TBytes png = WithChunkBeforeData("tEXt", TBytes(4u << 20, 'a'));
  const std::size_t idat = FindPngChunk(png, "IDAT");
  TBytes out(png.begin(), png.begin() + idat);
  // A lower-case first letter marks quUX as ancillary under the PNG rules, so an unknown chunk of
  // this type may be skipped.
  AppendPngChunk(out, "quUX", TBytes(100, 1));
  out.insert(out.end(), png.begin() + idat, png.end());
  // Skipped chunks must leave the pixels exactly as in the same file without them.
  EXPECT_EQ(DecodePng(out, "text.png").Pixels, DecodePng(SmallPng(), "plain.png").Pixels);
}

// The cost rule, as for JPEG: each file is decoded in a child process limited to 320 MiB more
// memory and 2 s of CPU, which must end normally (decoded or refused).
constexpr std::uint64_t kMemoryLimit = 320ull << 20;
constexpr int kCpuLimit = 2;

struct TCostlyPng {
  const char* name;
  std::function<TBytes()> make;
};

void PrintTo(const TCostlyPng& c, std::ostream* os) {
  *os << c.name;
}

// A flat picture compresses about 1000 to 1: a small file that decodes to a huge surface.
TBytes FlatPng(int width, int height, int colorType) {
  // Every sample is 100, three or four per pixel, written at compression level 1.
  const int channels = colorType == PNG_COLOR_TYPE_RGB_ALPHA ? 4 : 3;
  return EncodePng(width, height,
                   std::vector<std::uint16_t>(std::size_t(width) * height * channels, 100),
                   {.colorType = colorType, .compression = 1});
}

const TCostlyPng kCostlyPngs[] = {
    {"LargestAreaTruncated",
     [] {
       // The header of a 20 x 10 file claims 16384 x 4096, and the last 20 bytes of the file are
       // cut off.
       TBytes png = PatchedHeader([](std::uint8_t* h) { Put32(h, 16384), Put32(h + 4, 4096); });
       png.resize(png.size() - 20);
       return png;
     }},
    {"LargestAreaDecoded", [] { return FlatPng(8192, 8192, PNG_COLOR_TYPE_RGB); }},
    {"LargeAreaWithAlpha", [] { return FlatPng(8192, 4096, PNG_COLOR_TYPE_RGB_ALPHA); }},
    {"LyingTextChunk", [] { return LyingChunk("iTXt", 0x7FFFFFF0u); }},
    {"TextBomb",
     [] {
       TBytes text(64u << 20, 'a');
       // Keyword "k", its zero terminator and compression method 0 come before the compressed
       // text, as zTXt lays them out.
       TBytes data{'k', 0, 0};
       uLongf n = compressBound(text.size());
       TBytes z(n);
       compress2(z.data(), &n, text.data(), text.size(), 9);
       data.insert(data.end(), z.begin(), z.begin() + n);
       return WithChunkBeforeData("zTXt", data);
     }},
    {"HundredThousandChunks",
     [] {
       TBytes png = SmallPng();
       const std::size_t idat = FindPngChunk(png, "IDAT");
       TBytes out(png.begin(), png.begin() + idat);
       for (int i = 0; i < 100000; ++i)
         AppendPngChunk(out, "sPLT", TBytes{'p', 0, 8});
       out.insert(out.end(), png.begin() + idat, png.end());
       return out;
     }},
};

class CostlyPngTest : public ::testing::TestWithParam<TCostlyPng> {};

TEST_P(CostlyPngTest, StaysWithinTheCostLimits) {
  const TBytes file = GetParam().make();
  const TLimitedRun run =
      RunLimited([&file] { DecodePng(file, "costly.png"); }, kMemoryLimit, kCpuLimit);
  EXPECT_TRUE(run.exited && (run.code == kDone || run.code == kRefused)) << run.Describe();
  // The child's outcome is recorded in the test report whether the test passes or fails.
  RecordProperty("child", run.Describe());
}

INSTANTIATE_TEST_SUITE_P(Files, CostlyPngTest, ::testing::ValuesIn(kCostlyPngs),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace hue
