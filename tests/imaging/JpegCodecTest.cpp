#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "ResourceLimits.h"
#include "TestPictureFiles.h"
#include "imaging/BoxReduce.h"
#include "imaging/ErrorReport.h"
#include "imaging/JpegCodec.h"
#include "imaging/PictureFit.h"

namespace hue {
namespace {
using namespace testfiles;

// The largest difference of one channel between two same-sized surfaces, and where it is.
struct TDiff {
  int value = 0, x = -1, y = -1;
};
TDiff MaxChannelDiff(const TSurface32& a, const TSurface32& b, bool grayB = false) {
  TDiff d;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) {
      const std::uint32_t p = a.Row(y)[x], q = b.Row(y)[x];
      int qr = (q >> 16) & 255, qg = (q >> 8) & 255, qb = q & 255;
      if (grayB) qr = qg = qb = (qr * 299 + qg * 587 + qb * 114 + 500) / 1000;
      const int m = std::max({std::abs(int((p >> 16) & 255) - qr),
                              std::abs(int((p >> 8) & 255) - qg), std::abs(int(p & 255) - qb)});
      if (m > d.value) d = {m, x, y};
    }
  return d;
}

bool UnusedBytesClear(const TSurface32& s) {
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if (s.Row(y)[x] >> 24) return false;
  return true;
}

struct TJpegCase {
  const char* name;
  TJpegOptions options;
  int tolerance;  // largest channel difference to the source allowed after the lossy round trip
};

void PrintTo(const TJpegCase& c, std::ostream* os) {
  *os << c.name;
}

class JpegDecodeTest : public ::testing::TestWithParam<TJpegCase> {};

TEST_P(JpegDecodeTest, DecodesCloseToTheSource) {
  const TJpegCase& c = GetParam();
  // Odd sizes: partial MCUs at the right and bottom edges.
  const TSurface32 source = GradientSurface(37, 21);
  const TSurface32 decoded = DecodeJpeg(EncodeJpeg(source, c.options), "case.jpg");
  ASSERT_EQ(decoded.Width(), 37);
  ASSERT_EQ(decoded.Height(), 21);
  EXPECT_TRUE(UnusedBytesClear(decoded));
  const TDiff d = MaxChannelDiff(decoded, source, c.options.kind == TJpegKind::kGray);
  EXPECT_LE(d.value, c.tolerance) << "at " << d.x << "," << d.y;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, JpegDecodeTest,
    ::testing::Values(TJpegCase{"Baseline", {TJpegKind::kColor, 95, false, false}, 12},
                      TJpegCase{"Progressive", {TJpegKind::kColor, 95, true, false}, 12},
                      TJpegCase{"Gray", {TJpegKind::kGray, 95, false, false}, 6},
                      TJpegCase{"GrayProgressive", {TJpegKind::kGray, 95, true, false}, 6},
                      // 1 + 63 scans: below the scan limit, so it must still decode.
                      TJpegCase{"GraySixtyFourScans", {TJpegKind::kGray, 95, false, true}, 6},
                      TJpegCase{"CmykAdobeInverted", {TJpegKind::kCmykAdobe, 95, false, false}, 16},
                      TJpegCase{"CmykPlain", {TJpegKind::kCmykPlain, 95, false, false}, 16},
                      TJpegCase{"YcckAdobe", {TJpegKind::kYcckAdobe, 95, false, false}, 16}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(JpegDecode, BlackAndWhiteArtKeepsItsPixels) {
  const TSurface32 art =
      GridSurface({"########", "#......#", "#......#", "########"}, "#.", {0x000000, 0xFFFFFF});
  const TSurface32 decoded = DecodeJpeg(EncodeJpeg(art, {TJpegKind::kColor, 100}), "art.jpg");
  EXPECT_LE(MaxChannelDiff(decoded, art).value, 40);
  EXPECT_LT(decoded.Row(0)[0] & 0xFF, 64u);
  EXPECT_GT(decoded.Row(1)[3] & 0xFF, 192u);
}

// A photo-like scene: the gradient with a dark rectangle and a light one, whose edges must land
// in the same place whatever scale the picture is decoded at.
TSurface32 Scene(int width, int height) {
  TSurface32 s = GradientSurface(width, height);
  s.FillRect({width / 5, height / 4, width / 2, height * 3 / 4}, 0x202020);
  s.FillRect({width * 3 / 5, height / 8, width * 7 / 8, height / 2}, 0xF0E0D0);
  return s;
}

struct TAreaCase {
  const char* name;
  TJpegOptions options;
  int areaWidth, areaHeight;
  int width, height;  // the size decoded: the smallest n/8 covering the fitted size
};

class JpegForAreaTest : public ::testing::TestWithParam<TAreaCase> {};

// A photo larger than the area is decoded at a reduced scale that still covers its fitted size,
// and reduced to that size it looks like the full decode reduced the same way.
TEST_P(JpegForAreaTest, DecodesNoLargerThanTheFittedSizeNeeds) {
  const TAreaCase& c = GetParam();
  constexpr int kWidth = 403, kHeight = 301;  // odd sizes: partial blocks at every scale
  const TBytes bytes = EncodeJpeg(Scene(kWidth, kHeight), c.options);
  int fullWidth = 0, fullHeight = 0;
  const TSurface32 reduced =
      DecodeJpegForArea(bytes, "photo.jpg", c.areaWidth, c.areaHeight, fullWidth, fullHeight);
  EXPECT_EQ(fullWidth, kWidth);
  EXPECT_EQ(fullHeight, kHeight);
  ASSERT_EQ(reduced.Width(), c.width);
  ASSERT_EQ(reduced.Height(), c.height);
  EXPECT_TRUE(UnusedBytesClear(reduced));

  const TSurface32 full = DecodeJpeg(bytes, "photo.jpg");
  int width = 0, height = 0;
  FittedSize(kWidth, kHeight, c.areaWidth, c.areaHeight, width, height);
  if (width == kWidth && height == kHeight) {
    EXPECT_EQ(reduced, full);
    return;
  }
  TSurface32 fromReduced(width, height), fromFull(width, height);
  BoxReduce(reduced, fromReduced);
  BoxReduce(full, fromFull);
  long total = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      for (int shift : {0, 8, 16})
        total += std::abs(int((fromReduced.Row(y)[x] >> shift) & 255) -
                          int((fromFull.Row(y)[x] >> shift) & 255));
  EXPECT_LE(double(total) / (3.0 * width * height), 3.0);
  EXPECT_LE(MaxChannelDiff(fromReduced, fromFull).value, 96);
}

INSTANTIATE_TEST_SUITE_P(
    Areas, JpegForAreaTest,
    ::testing::Values(TAreaCase{"QuarterScale", {TJpegKind::kColor}, 90, 70, 101, 76},
                      TAreaCase{"SixEighths", {TJpegKind::kColor}, 300, 300, 303, 226},
                      TAreaCase{"EighthScale", {TJpegKind::kColor}, 40, 40, 51, 38},
                      TAreaCase{"Progressive", {TJpegKind::kColor, 95, true}, 90, 70, 101, 76},
                      TAreaCase{"Gray", {TJpegKind::kGray}, 90, 70, 101, 76},
                      TAreaCase{"CmykAdobe", {TJpegKind::kCmykAdobe}, 90, 70, 101, 76},
                      TAreaCase{
                          "AreaLargerThanThePicture", {TJpegKind::kColor}, 500, 500, 403, 301},
                      TAreaCase{"NoArea", {TJpegKind::kColor}, 0, 0, 403, 301}),
    [](const auto& row) { return std::string(row.param.name); });

// Hostile and damaged files, each refused with a text that names the file and says why.
struct THostileJpeg {
  const char* name;
  std::function<TBytes()> make;
  const char* reason;  // part of the expected error text
};

void PrintTo(const THostileJpeg& c, std::ostream* os) {
  *os << c.name;
}

TBytes Small(TJpegOptions o = {}) {
  return EncodeJpeg(GradientSurface(40, 30), o);
}

TBytes WithSize(int width, int height, TJpegOptions o = {}) {
  TBytes j = Small(o);
  PatchJpegSize(j, width, height);
  return j;
}

const THostileJpeg kHostileJpegs[] = {
    {"Empty", [] { return TBytes{}; }, "empty"},
    {"NotAJpeg", [] { return TBytes{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}; }, "Not a JPEG"},
    {"OnlyTheStartMarker",
     [] {
       return TBytes{0xFF, 0xD8};
     },
     "Premature end"},
    {"TruncatedInTheData",
     [] {
       TBytes j = Small();
       j.resize(j.size() * 2 / 3);
       return j;
     },
     "Premature end"},
    {"TruncatedProgressive",
     [] {
       TBytes j = Small({TJpegKind::kColor, 95, true});
       j.resize(j.size() / 2);
       return j;
     },
     "Premature end"},
    {"Claims65535By65535", [] { return WithSize(65535, 65535); }, "65500"},
    {"SideOverTheLimit", [] { return WithSize(16385, 8); }, "16385 x 8"},
    {"AreaOverTheLimit", [] { return WithSize(16384, 16384); }, "16384 x 16384"},
    {"ZeroHeight", [] { return WithSize(40, 0); }, "Empty JPEG"},
    {"GarbageAfterTheHeader",
     [] {
       TBytes j = Small();
       for (std::size_t i = j.size() / 2; i < j.size() - 2; ++i)
         j[i] = 0xFF;
       return j;
     },
     "JPEG"},
    {"TooManyScans",
     [] {
       return Small({TJpegKind::kColor, 95, false, true});
     },
     "100 scans"},
};

class HostileJpegTest : public ::testing::TestWithParam<THostileJpeg> {};

TEST_P(HostileJpegTest, IsRefusedNamingTheFile) {
  const THostileJpeg& c = GetParam();
  try {
    DecodeJpeg(c.make(), "hostile.jpg");
    FAIL() << "decoded";
  } catch (const EHueError& e) {
    EXPECT_NE(std::string(e.what()).find("\"hostile.jpg\""), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Files, HostileJpegTest, ::testing::ValuesIn(kHostileJpegs),
                         [](const auto& row) { return std::string(row.param.name); });

// The cost rule: a hostile file takes at most about 2 s of CPU and 320 MiB of memory. Each
// file is decoded in a child process under those limits, which must end normally.
constexpr std::uint64_t kMemoryLimit = 320ull << 20;
constexpr int kCpuLimit = 2;

struct TCostlyJpeg {
  const char* name;
  std::function<TBytes()> make;
};

void PrintTo(const TCostlyJpeg& c, std::ostream* os) {
  *os << c.name;
}

TBytes FlatPicture(int width, int height, TJpegOptions o) {
  TSurface32 s(width, height);
  s.Fill(0x808080);
  return EncodeJpeg(s, o);
}

const TCostlyJpeg kCostlyJpegs[] = {
    // A tiny file whose header promises the largest allowed picture: the surface is allocated,
    // then the data runs out.
    {"LargestAreaTruncated",
     [] {
       TBytes j = WithSize(16384, 4096);
       j.resize(j.size() - 40);
       return j;
     }},
    // A progressive 64-megapixel picture: its coefficient buffer does not fit beside the surface.
    {"LargestAreaProgressive",
     [] {
       return FlatPicture(8192, 8192, {TJpegKind::kGray, 50, true});
     }},
    // Many scans over a large picture: every scan walks every block.
    {"ManyScansLargePicture",
     [] {
       return FlatPicture(4096, 4096, {TJpegKind::kColor, 50, false, true});
     }},
    {"SixtyFourScansLargePicture",
     [] {
       return FlatPicture(4096, 4096, {TJpegKind::kGray, 50, false, true});
     }},
};

TEST(ResourceLimits, CatchWorkThatOverspends) {
  const TLimitedRun spin = RunLimited(
      [] {
        for (;;)
          asm volatile("");  // an endless loop the compiler may not remove
      },
      kMemoryLimit, 1);
  EXPECT_FALSE(spin.exited) << spin.Describe();
  if (kUnderSanitizer) return;  // no address-space limit there
  const TLimitedRun hog = RunLimited(
      [] {
        std::vector<std::uint8_t> big(kMemoryLimit + (64u << 20), 1);
        EXPECT_EQ(big[12345], 1);
      },
      kMemoryLimit, kCpuLimit);
  EXPECT_TRUE(hog.exited && hog.code == kOther) << hog.Describe();
}

class CostlyJpegTest : public ::testing::TestWithParam<TCostlyJpeg> {};

TEST_P(CostlyJpegTest, StaysWithinTheCostLimits) {
  const TBytes file = GetParam().make();
  const TLimitedRun run =
      RunLimited([&file] { DecodeJpeg(file, "costly.jpg"); }, kMemoryLimit, kCpuLimit);
  EXPECT_TRUE(run.exited && (run.code == kDone || run.code == kRefused)) << run.Describe();
  RecordProperty("child", run.Describe());
}

INSTANTIATE_TEST_SUITE_P(Files, CostlyJpegTest, ::testing::ValuesIn(kCostlyJpegs),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace hue
