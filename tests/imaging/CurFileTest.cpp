// The pointer file reader: pictures of every depth built by the test as text grids, the choice of
// entry, the hot spot, PNG entries, and hostile files that must be refused cleanly.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "imaging/CurFile.h"
#include "imaging/ErrorReport.h"

namespace hue {
namespace {

using Rows = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;

// XOR colours by letter (0x00RRGGBB); in expected pictures 't' is a transparent pixel.
const std::map<char, std::uint32_t> kRgb{
    {'#', 0x000000}, {'.', 0xFFFFFF}, {'r', 0xFF0000}, {'g', 0x00FF00}, {'b', 0x0000FF}};

void Put16(Bytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// One image of a pointer file: the XOR picture as letters, the AND mask ('1' = set), and for
// 32-bit pictures optional alpha bytes per pixel.
struct TImage {
  TImage(int bits, Rows xors, Rows ands, std::vector<std::uint8_t> alphas = {})
      : bpp(bits), xorRows(std::move(xors)), andRows(std::move(ands)), alpha(std::move(alphas)) {}
  int bpp;
  Rows xorRows;
  Rows andRows;
  std::vector<std::uint8_t> alpha;  // 32 bits only; empty: every alpha byte 0
};

// The bitmap part of an entry: header with the doubled height, palette, XOR rows and AND rows,
// both bottom-up and padded to 4 bytes.
Bytes EncodeDib(const TImage& img) {
  const int w = static_cast<int>(img.xorRows[0].size()), h = static_cast<int>(img.xorRows.size());
  std::vector<char> palette;
  if (img.bpp <= 8) {
    for (const auto& [ch, rgb] : kRgb)
      palette.push_back(ch);
    palette.resize(std::size_t{1} << img.bpp, '#');
  }
  Bytes b;
  Put32(b, 40);
  Put32(b, w);
  Put32(b, 2 * h);
  Put16(b, 1);
  Put16(b, img.bpp);
  for (int i = 0; i < 6; ++i)
    Put32(b, 0);
  for (char ch : palette) {
    const std::uint32_t rgb = kRgb.at(ch);
    b.insert(b.end(), {std::uint8_t(rgb), std::uint8_t(rgb >> 8), std::uint8_t(rgb >> 16), 0});
  }
  const std::size_t xorRow = (w * img.bpp + 31) / 32 * 4, andRow = (w + 31) / 32 * 4;
  for (int y = h - 1; y >= 0; --y) {
    Bytes row(xorRow, 0);
    for (int x = 0; x < w; ++x) {
      const char ch = img.xorRows[y][x];
      const std::uint32_t rgb = kRgb.at(ch);
      if (img.bpp <= 8) {
        const auto index = static_cast<std::uint32_t>(
            std::find(palette.begin(), palette.end(), ch) - palette.begin());
        const int bit = x * img.bpp;
        row[bit / 8] |= static_cast<std::uint8_t>(index << (8 - img.bpp - bit % 8));
      } else {
        const std::size_t at = static_cast<std::size_t>(x) * (img.bpp / 8);
        row[at] = std::uint8_t(rgb);
        row[at + 1] = std::uint8_t(rgb >> 8);
        row[at + 2] = std::uint8_t(rgb >> 16);
        if (img.bpp == 32 && !img.alpha.empty()) row[at + 3] = img.alpha[y * w + x];
      }
    }
    b.insert(b.end(), row.begin(), row.end());
  }
  for (int y = h - 1; y >= 0; --y) {
    Bytes row(andRow, 0);
    for (int x = 0; x < w; ++x)
      if (img.andRows[y][x] == '1') row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    b.insert(b.end(), row.begin(), row.end());
  }
  return b;
}

struct TEntry {
  int sizeByte;  // width and height bytes of the directory entry
  TPoint hotSpot;
  Bytes data;
};

Bytes EncodeCur(const std::vector<TEntry>& entries) {
  Bytes b;
  Put16(b, 0);
  Put16(b, 2);
  Put16(b, static_cast<std::uint32_t>(entries.size()));
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * entries.size());
  for (const TEntry& e : entries) {
    b.push_back(static_cast<std::uint8_t>(e.sizeByte));
    b.push_back(static_cast<std::uint8_t>(e.sizeByte));
    b.push_back(0);
    b.push_back(0);
    Put16(b, e.hotSpot.X);
    Put16(b, e.hotSpot.Y);
    Put32(b, static_cast<std::uint32_t>(e.data.size()));
    Put32(b, offset);
    offset += static_cast<std::uint32_t>(e.data.size());
  }
  for (const TEntry& e : entries)
    b.insert(b.end(), e.data.begin(), e.data.end());
  return b;
}

Bytes OneImageCur(const TImage& img, TPoint hotSpot = {1, 0}) {
  return EncodeCur({{static_cast<int>(img.xorRows[0].size()), hotSpot, EncodeDib(img)}});
}

// The decoded picture as letters: 't' where alpha is 0, the colour's letter where it is 255.
Rows ToRows(const TCurPicture& pic) {
  Rows rows(pic.Height, std::string(pic.Width, '?'));
  for (int y = 0; y < pic.Height; ++y)
    for (int x = 0; x < pic.Width; ++x) {
      const std::uint32_t px = pic.Argb[static_cast<std::size_t>(y) * pic.Width + x];
      if (px >> 24 == 0) {
        rows[y][x] = 't';
        continue;
      }
      for (const auto& [ch, rgb] : kRgb)
        if (px == (0xFF000000u | rgb)) rows[y][x] = ch;
    }
  return rows;
}

struct DepthCase {
  const char* name;
  TImage image;
  Rows expected;
};

class CurDepthTest : public ::testing::TestWithParam<DepthCase> {};

TEST_P(CurDepthTest, ColourAndMaskMakeOnePicture) {
  const DepthCase& c = GetParam();
  const TCurPicture pic = DecodeCur(OneImageCur(c.image), "test.cur");
  EXPECT_EQ(ToRows(pic), c.expected);
  EXPECT_EQ(pic.HotSpot, (TPoint{1, 0}));
}

// Rows: the AND bit decides transparency; a set AND bit over a colour (an inverting pixel) is
// shown in its colour. Widths of 3, 9 and 33 put pixels across byte and row-padding boundaries.
INSTANTIATE_TEST_SUITE_P(
    Depths, CurDepthTest,
    ::testing::Values(DepthCase{"OneBit",
                                {1, {"#.#", "#.#"}, {"010", "100"}},
                                {"#.#", "t.#"}},  // the white pixel under a set bit shows white
                      DepthCase{"OneBitAcrossAByte",
                                {1, {"#........", "#########"}, {"100000000", "000000001"}},
                                {"t........", "########t"}},
                      DepthCase{"FourBit", {4, {"rgb", "#.r"}, {"000", "100"}}, {"rgb", "t.r"}},
                      DepthCase{"EightBit", {8, {"rgb", "#.r"}, {"000", "100"}}, {"rgb", "t.r"}},
                      DepthCase{
                          "TwentyFourBit", {24, {"rgb", "#.r"}, {"000", "100"}}, {"rgb", "t.r"}},
                      DepthCase{"ThirtyTwoWithoutAlphaUsesTheMask",
                                {32, {"rgb", "#.r"}, {"000", "100"}},
                                {"rgb", "t.r"}},
                      DepthCase{"ThirtyTwoWithAlphaIgnoresTheMask",
                                {32, {"rgb", "#.r"}, {"111", "111"}, {255, 0, 255, 255, 255, 0}},
                                {"rtb", "#.t"}},
                      DepthCase{"WideRowsArePadded",
                                {1,
                                 {std::string(32, '.') + "#", std::string(33, '#')},
                                 {std::string(32, '0') + "1", std::string(33, '1')}},
                                {std::string(32, '.') + "t", std::string(33, 't')}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CurFileTest, TakesThe32x32EntryElseTheFirst) {
  const TImage small{24, Rows(16, std::string(16, 'r')), Rows(16, std::string(16, '0'))};
  const TImage big{24, Rows(32, std::string(32, 'b')), Rows(32, std::string(32, '0'))};
  const TImage other{24, Rows(48, std::string(48, 'g')), Rows(48, std::string(48, '0'))};
  const TCurPicture chosen = DecodeCur(
      EncodeCur({{16, {1, 2}, EncodeDib(small)}, {32, {3, 4}, EncodeDib(big)}}), "two.cur");
  EXPECT_EQ(chosen.Width, 32);
  EXPECT_EQ(chosen.Argb[0], 0xFF0000FFu);
  EXPECT_EQ(chosen.HotSpot, (TPoint{3, 4}));
  const TCurPicture first = DecodeCur(
      EncodeCur({{48, {5, 6}, EncodeDib(other)}, {16, {1, 2}, EncodeDib(small)}}), "no32.cur");
  EXPECT_EQ(first.Width, 48);
  EXPECT_EQ(first.HotSpot, (TPoint{5, 6}));
}

TEST(CurFileTest, HotSpotOutsideThePictureIsKeptInside) {
  const TImage img{1, {"#.#", "..#"}, {"000", "000"}};
  EXPECT_EQ(DecodeCur(OneImageCur(img, {40, 7}), "far.cur").HotSpot, (TPoint{2, 1}));
}

// A 2 x 1 PNG picture: opaque red, then fully transparent blue.
const Bytes kPng2x1 = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D,
                       0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01,
                       0x08, 0x06, 0x00, 0x00, 0x00, 0xF4, 0x22, 0x7F, 0x8A, 0x00, 0x00, 0x00,
                       0x0D, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9C, 0x63, 0xF8, 0xCF, 0xC0, 0x00,
                       0x46, 0x00, 0x0E, 0xFA, 0x02, 0xFE, 0xF5, 0x1E, 0x4C, 0xA9, 0x00, 0x00,
                       0x00, 0x00, 0x49, 0x45, 0x4E, 0x44, 0xAE, 0x42, 0x60, 0x82};

TEST(CurFileTest, ReadsPngEntriesWithTheirAlpha) {
  const TCurPicture pic = DecodeCur(EncodeCur({{2, {1, 0}, kPng2x1}}), "png.cur");
  ASSERT_EQ(pic.Width, 2);
  ASSERT_EQ(pic.Height, 1);
  EXPECT_EQ(pic.Argb[0], 0xFFFF0000u);
  EXPECT_EQ(pic.Argb[1] >> 24, 0u);
  EXPECT_EQ(pic.HotSpot, (TPoint{1, 0}));
}

// The valid files each hostile row damages: one entry of 3 x 2 pixels at 24 or 8 bits, or the
// 2 x 1 PNG entry. The only entry's picture starts at kDib.
enum class TBase { Cur24, Cur8, Png };
constexpr std::size_t kDib = 22;

Bytes ValidFile(TBase base) {
  switch (base) {
    case TBase::Cur24:
      return OneImageCur({24, {"rgb", "#.r"}, {"000", "100"}});
    case TBase::Cur8:
      return OneImageCur({8, {"rgb", "#.r"}, {"000", "100"}});
    case TBase::Png:
      return EncodeCur({{2, {0, 0}, kPng2x1}});
  }
  return {};
}

constexpr std::uint32_t kFileSize = 0xFFFFFFFEu;  // a value row: the length of the file
constexpr std::size_t kWhole = SIZE_MAX;          // a cut row: keep the whole file

// One damage: Bytes little-endian bytes of Value written at Offset (none when Bytes is 0), then the
// file cut to Keep bytes, or shortened by Drop bytes at its end.
struct HostileCase {
  const char* name;
  TBase base;
  std::size_t offset;
  int bytes;
  std::uint32_t value;
  std::size_t keep = kWhole;
  std::size_t drop = 0;
};

Bytes Damaged(const HostileCase& c) {
  Bytes b = ValidFile(c.base);
  const std::uint32_t v = c.value == kFileSize ? static_cast<std::uint32_t>(b.size()) : c.value;
  for (int i = 0; i < c.bytes; ++i)
    b.at(c.offset + i) = static_cast<std::uint8_t>(v >> (8 * i));
  if (c.keep != kWhole) b.resize(c.keep);
  b.resize(b.size() - c.drop);
  return b;
}

class CurHostileTest : public ::testing::TestWithParam<HostileCase> {};

TEST_P(CurHostileTest, RefusedWithAnErrorNamingTheFile) {
  try {
    DecodeCur(Damaged(GetParam()), "bad.cur");
    FAIL() << "accepted";
  } catch (const EHueError& e) {
    EXPECT_NE(std::string(e.what()).find("\"bad.cur\""), std::string::npos) << e.what();
  }
}

// Directory: type at 2, entry count at 4, the entry's picture offset at 18. Picture header at
// kDib: size, width +4, height +8 (both halves), depth +14, compression +16, colours used +32.
INSTANTIATE_TEST_SUITE_P(
    Files, CurHostileTest,
    ::testing::Values(
        HostileCase{"Empty", TBase::Cur24, 0, 0, 0, 0},
        HostileCase{"ShortDirectory", TBase::Cur24, 0, 0, 0, 5},
        HostileCase{"IconNotPointer", TBase::Cur24, 2, 1, 1},
        HostileCase{"NoEntries", TBase::Cur24, 4, 2, 0, 6},
        HostileCase{"MoreEntriesThanTheFileHolds", TBase::Cur24, 4, 1, 200},
        HostileCase{"OffsetOutsideTheFile", TBase::Cur24, 18, 4, 0xFFFFFFF0u},
        HostileCase{"OffsetAtTheEnd", TBase::Cur24, 18, 4, kFileSize},
        HostileCase{"TruncatedHeader", TBase::Cur24, 0, 0, 0, kDib + 20},
        HostileCase{"OldHeaderSize", TBase::Cur24, kDib, 4, 12},
        HostileCase{"HugeWidth", TBase::Cur24, kDib + 4, 4, 0x7FFFFFFF},
        HostileCase{"HugeHeight", TBase::Cur24, kDib + 8, 4, 0x7FFFFFFE},
        HostileCase{"NegativeHeight", TBase::Cur24, kDib + 8, 4, static_cast<std::uint32_t>(-4)},
        HostileCase{"HeightOfOneRowOnly", TBase::Cur24, kDib + 8, 4, 1},
        HostileCase{"TooWideForAPointer", TBase::Cur24, kDib + 4, 4, 300},
        HostileCase{"OddDepth", TBase::Cur24, kDib + 14, 1, 7},
        HostileCase{"RunLengthCompressed", TBase::Cur24, kDib + 16, 4, 1},
        HostileCase{"HugePaletteCount", TBase::Cur8, kDib + 32, 4, 0xFFFFFFFFu},
        HostileCase{"TruncatedColourRows", TBase::Cur24, 0, 0, 0, kDib + 40 + 10},
        HostileCase{"TruncatedMask", TBase::Cur24, 0, 0, 0, kWhole, 2},
        HostileCase{"PngTooLargeForAPointer", TBase::Png, kDib + 18, 1, 0x40},  // width 0x4002
        HostileCase{"TruncatedPng", TBase::Png, 0, 0, 0, kDib + 40}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(CurFileTest, MissingFileIsAnError) {
  EXPECT_THROW(ReadCurFile(std::filesystem::temp_directory_path() / "no-such-pointer.cur"),
               EHueError);
}

}  // namespace
}  // namespace hue
