// The import loader: every kind by extension (upper case too), transparency blended onto white,
// the icon entry it picks, and files it must refuse with a message naming them.
#include <gtest/gtest.h>

#include <filesystem>

#include "ResourceLimits.h"
#include "TempDir.h"
#include "TestPictureFiles.h"
#include "imaging/BmpCodec.h"
#include "imaging/ColorModel.h"
#include "imaging/ErrorReport.h"
#include "imaging/GifCodec.h"
#include "imaging/ImportPicture.h"
#include "imaging/PictureFit.h"

namespace hue {
namespace {

using testfiles::TBytes;
namespace fs = std::filesystem;

// Little-endian: Put32(0x12345678) writes 78 56 34 12, because Put16 writes the low byte first and
// Put32 writes the low half first.
void Put16(TBytes& b, std::uint32_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(TBytes& b, std::uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

TSurface32 Solid(int w, int h, std::uint32_t pixel) {
  TSurface32 s(w, h);
  for (int i = 0; i < w * h; ++i)
    s.Bits()[i] = pixel;
  return s;
}

// An RGBA PNG of one colour whose pixel 0 has the given alpha (the others are opaque).
TBytes RgbaPng(int w, int h, std::uint32_t rgb, std::uint16_t firstAlpha) {
  // Four samples per pixel in R, G, B, A order, each 0..255; colour type 6 is PNG's truecolour
  // with alpha.
  std::vector<std::uint16_t> samples;
  for (int i = 0; i < w * h; ++i)
    for (std::uint16_t v : {std::uint16_t((rgb >> 16) & 0xFF), std::uint16_t((rgb >> 8) & 0xFF),
                            std::uint16_t(rgb & 0xFF), std::uint16_t(i == 0 ? firstAlpha : 255)})
      samples.push_back(v);
  testfiles::TPngOptions o;
  o.colorType = 6;
  return testfiles::EncodePng(w, h, samples, o);
}

// One icon image: a bitmap without file header (height doubled, opaque AND mask) or a PNG.
struct TIconImage {
  // Also written into the icon directory, where 256 is stored as 0.
  int size;
  int bits;  // directory bit count (0 for a PNG entry)
  TBytes data;
};

// Builds the icon form of a bitmap: the 14-byte file header is dropped, and the height at offset 8
// of the info header is doubled to count the AND mask rows. The mask rows are then appended as
// zero bits, which mark every pixel opaque.
TIconImage DibImage(int size, int bits, std::uint32_t pixel) {
  TBytes file;
  if (bits >= 24) {
    file = EncodeBmp(Solid(size, size, pixel), bits);
  } else {
    // Every index is 1 and entry 1 of the palette is the colour, so every pixel has the given
    // colour.
    const std::vector<std::uint8_t> indices(static_cast<std::size_t>(size) * size, 1);
    file = EncodeBmpIndexed(size, size, indices, {0, PixelToColor(pixel)}, bits);
  }
  TBytes dib(file.begin() + 14, file.end());
  const std::uint32_t doubled = 2u * size;
  for (int i = 0; i < 4; ++i)
    dib[8 + i] = static_cast<std::uint8_t>(doubled >> (8 * i));
  // Each mask row is one bit per pixel padded to 32-bit words: size 16 gives (16 + 31) / 32 * 4 =
  // 4 bytes a row, 64 bytes in all.
  dib.resize(dib.size() + static_cast<std::size_t>((size + 31) / 32 * 4) * size, 0);
  return {size, bits, dib};
}

TBytes IconFile(const std::vector<TIconImage>& images) {
  // The header is reserved 0, type 1 and an image count, and each directory entry takes 16 bytes.
  // The first image's data starts after all the entries: with one image, at 6 + 16 = 22.
  TBytes b;
  Put16(b, 0);
  Put16(b, 1);
  Put16(b, static_cast<std::uint32_t>(images.size()));
  std::uint32_t offset = 6 + 16 * static_cast<std::uint32_t>(images.size());
  for (const TIconImage& im : images) {
    b.push_back(static_cast<std::uint8_t>(im.size == 256 ? 0 : im.size));
    b.push_back(static_cast<std::uint8_t>(im.size == 256 ? 0 : im.size));
    // Colour count and reserved bytes, then planes 1, the bit count, the data size and the offset;
    // the image data follows in the same order as the entries.
    b.push_back(0);
    b.push_back(0);
    Put16(b, 1);
    Put16(b, static_cast<std::uint32_t>(im.bits));
    Put32(b, static_cast<std::uint32_t>(im.data.size()));
    Put32(b, offset);
    offset += static_cast<std::uint32_t>(im.data.size());
  }
  for (const TIconImage& im : images)
    b.insert(b.end(), im.data.begin(), im.data.end());
  return b;
}

class ImportFiles : public hue::testing::TempDirTest {
 protected:
  // Writes into the fixture's temporary directory and returns the full path for the loader.
  fs::path Write(const std::string& name, const TBytes& bytes) {
    const fs::path p = dir_ / name;
    Put(p, std::string(bytes.begin(), bytes.end()));
    return p;
  }
};

TEST_F(ImportFiles, HalfTransparentPixelIsBlendedOntoWhite) {
  const TSurface32 s = LoadImportPicture(Write("half.png", RgbaPng(3, 2, 0x000000, 128)));
  EXPECT_EQ(s.Pixel(0, 0), RGB(127, 127, 127));  // (0 * 128 + 255 * 127) / 255
  // Opaque pixels keep their colour, so the black pixel stays 0.
  EXPECT_EQ(s.Pixel(1, 0), 0u);
  // Alpha 0 gives pure white whatever the colour; the opaque pixels come back as
  // PixelToColor(rgb), not as the raw 0xRRGGBB value.
  const TSurface32 clear = LoadImportPicture(Write("clear.PNG", RgbaPng(2, 2, 0x123456, 0)));
  EXPECT_EQ(clear.Pixel(0, 0), 0xFFFFFFu);
  EXPECT_EQ(clear.Pixel(1, 1), PixelToColor(0x123456));
}

TEST_F(ImportFiles, EveryKindLoadsByItsExtensionInAnyLetterCase) {
  const TSurface32 art = testfiles::GridSurface({"#..#", ".##."}, "#.", {0x000000, 0xFFFFFF});
  TGifPicture gif = GifFromSurface32(art, TGifColorReduction::gcrExact);
  const struct {
    std::string name;
    TBytes bytes;
  } files[] = {{"a.GIF", EncodeGif(gif)},
               {"a.Bmp", EncodeBmp(art, 24)},
               {"a.JPEG", testfiles::EncodeJpeg(testfiles::GradientSurface(16, 8))},
               {"a.jpg", testfiles::EncodeJpeg(testfiles::GradientSurface(16, 8))},
               {"a.png", RgbaPng(4, 2, 0xFF0000, 255)},
               {"a.ICO", IconFile({DibImage(16, 32, 0x00FF00)})}};
  // For each file: it must load non-empty, its name must count as an import picture, and its bytes
  // alone must be enough for SniffPictureKind to find a kind.
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    const TSurface32 s = LoadImportPicture(Write(f.name, f.bytes));
    EXPECT_FALSE(s.IsEmpty());
    EXPECT_TRUE(IsImportPicture(f.name));
    EXPECT_EQ(SniffPictureKind(f.bytes).empty(), false);
  }
  // A GIF made with exact colour reduction must load back to exactly the same surface.
  EXPECT_EQ(LoadImportPicture(Write("b.gif", EncodeGif(gif))), art);
}

// Fitting into the page area while loading: the fitted size for every kind, the same pixels as
// loading and then fitting (JPEG photos within what their reduced decode changes), and damaged
// files refused naming the file.
TEST_F(ImportFiles, FittedLoadMatchesLoadingThenFitting) {
  const TSurface32 photo = testfiles::GradientSurface(403, 301);
  const struct {
    std::string name;
    TBytes bytes;
    int tolerance;  // largest channel difference to loading, then fitting
  } files[] = {{"big.JPG", testfiles::EncodeJpeg(photo), 6},
               {"small.jpeg", testfiles::EncodeJpeg(testfiles::GradientSurface(40, 30)), 0},
               {"big.bmp", EncodeBmp(photo, 24), 0}};
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    const fs::path path = Write(f.name, f.bytes);
    const TSurface32 fitted = LoadImportPictureFitted(path, 90, 70);
    const TSurface32 expected = FitIntoArea(LoadImportPicture(path), 90, 70);
    ASSERT_EQ(fitted.Width(), expected.Width());
    ASSERT_EQ(fitted.Height(), expected.Height());
    // The worst difference is taken over all four bytes of each pixel, including the top one.
    int worst = 0;
    for (int y = 0; y < fitted.Height(); ++y)
      for (int x = 0; x < fitted.Width(); ++x)
        for (int shift : {0, 8, 16, 24})
          worst = std::max(worst, std::abs(int((fitted.Row(y)[x] >> shift) & 255) -
                                           int((expected.Row(y)[x] >> shift) & 255)));
    EXPECT_LE(worst, f.tolerance);
  }
  TBytes cut = testfiles::EncodeJpeg(photo);
  // Half a JPEG must be refused by the fitted loader as well, with the file name in the message.
  cut.resize(cut.size() / 2);
  const fs::path damaged = Write("cut.jpg", cut);
  try {
    LoadImportPictureFitted(damaged, 90, 70);
    FAIL() << "a damaged photo was read";
  } catch (const EHueError& e) {
    EXPECT_NE(std::string(e.what()).find("cut.jpg"), std::string::npos) << e.what();
  }
}

TEST_F(ImportFiles, TransparentGifAreaBecomesWhite) {
  TGifPicture g = GifFromSurface32(testfiles::GridSurface({"#r"}, "#r", {0, 0x0000FF}),
                                   TGifColorReduction::gcrExact);
  // The transparent index is whatever index pixel (1, 0) received, since the colour reduction
  // decides the palette order.
  g.TransparentIndex = g.Index(1, 0);
  const TSurface32 s = LoadImportPicture(Write("t.gif", EncodeGif(g)));
  EXPECT_EQ(s.Pixel(0, 0), 0u);
  EXPECT_EQ(s.Pixel(1, 0), 0xFFFFFFu);
}

struct TIconCase {
  const char* name;
  std::vector<TIconImage> images;
  int size;
  std::uint32_t pixel;  // the colour of the entry that must be chosen
};

// gtest prints the case by name in failure messages instead of dumping its bytes.
void PrintTo(const TIconCase& c, std::ostream* os) {
  *os << c.name;
}

class IconChoice : public ::testing::TestWithParam<TIconCase> {};

TEST_P(IconChoice, TakesTheLargestThenDeepestEntry) {
  const TIconCase& c = GetParam();
  const TSurface32 s = DecodeImportPicture(IconFile(c.images), ".ICO", "x.ico");
  EXPECT_EQ(s.Width(), c.size);
  EXPECT_EQ(s.Height(), c.size);
  // Bits()[Width + 1] is pixel (1, 1); only the low 24 bits are compared with the expected colour.
  EXPECT_EQ(s.Bits()[s.Width() + 1] & 0xFFFFFF, c.pixel);
}

TIconImage PngImage(int size, std::uint32_t rgb) {
  // A PNG entry has no directory bit count, so bits is 0.
  return {size, 0, RgbaPng(size, size, rgb, 255)};
}

INSTANTIATE_TEST_SUITE_P(
    Directories, IconChoice,
    ::testing::Values(TIconCase{"deepest_of_equal_size",
                                {DibImage(16, 32, 0xFF0000), DibImage(32, 8, 0x00FF00),
                                 DibImage(32, 32, 0x0000FF), DibImage(32, 4, 0x00FFFF)},
                                32,
                                0x0000FF},
                      TIconCase{"largest_before_deeper",
                                {DibImage(16, 32, 0xFF0000), DibImage(48, 8, 0x00FF00)},
                                48,
                                0x00FF00},
                      TIconCase{"png_entry_of_256",
                                {DibImage(32, 32, 0xFF0000), PngImage(256, 0x102030)},
                                256,
                                0x102030}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ImportFiles, RefusesWithAMessageNamingTheFile) {
  TBytes png = RgbaPng(40, 30, 0x808080, 255);
  png.resize(png.size() / 2);
  // Each file must be refused: metafile headers, a PNG cut in half, text, an icon directory with a
  // count of 0, and a file that was never written.
  const fs::path files[] = {Write("drawing.emf", {1, 0, 0, 0}),
                            Write("old.WMF", {0xD7, 0xCD}),
                            Write("cut.png", png),
                            Write("notes.txt", {'h', 'i'}),
                            Write("empty.ico", {0, 0, 1, 0, 0, 0}),
                            dir_ / "missing.jpg"};
  for (const fs::path& f : files) {
    SCOPED_TRACE(f.filename().string());
    try {
      LoadImportPicture(f);
      ADD_FAILURE() << "loaded";
    } catch (const EHueError& e) {
      EXPECT_NE(std::string(e.what()).find(f.filename().string()), std::string::npos) << e.what();
    }
  }
}

// Pictures of the largest allowed area (16384 x 4096) in small files: their 256 MiB of colours
// do not fit in the memory the test leaves, which must give the usual error naming the file.
TBytes LargestGif() {
  // 16384 * 4096 = 67,108,864 pixels at 4 bytes each make 256 MiB, more than the 200 MiB the run
  // allows at its end.
  TGifPicture g;
  g.Width = 16384;
  g.Height = 4096;
  g.Palette = {0, 0xFFFFFF};
  g.Indices.assign(static_cast<size_t>(g.Width) * g.Height, 0);
  return EncodeGif(g);
}

TBytes LargestRleBitmap() {  // 8 bits a pixel, run-length coded: just "end of picture"
  TBytes b{'B', 'M'};
  // File size 14 + 40 + 8 + 2 = 64 bytes, with the pixel data at offset 62, after the two palette
  // entries.
  Put32(b, 14 + 40 + 8 + 2);
  Put32(b, 0);
  Put32(b, 14 + 40 + 8);
  for (std::uint32_t v : {40u, 16384u, 4096u})
    Put32(b, v);
  Put16(b, 1);
  Put16(b, 8);
  // Compression 1 is RLE8; the data size is 2, followed by the resolution, then 2 palette colours,
  // 0 of them important.
  for (std::uint32_t v : {1u, 2u, 2835u, 2835u, 2u, 0u})  // RLE8, data size, dpi, colours
    Put32(b, v);
  for (std::uint32_t v : {0x000000u, 0xFFFFFFu})
    Put32(b, v);
  // The bytes 0, 1 are the RLE8 end-of-bitmap escape, so the file holds no pixel runs at all.
  b.insert(b.end(), {0, 1});
  return b;
}

struct TLargeCase {
  const char* Name;
  // The extension passed to DecodeImportPicture, which is also appended to the file name.
  const char* Kind;
  TBytes (*Make)();
};

class ImportOutOfMemory : public ::testing::TestWithParam<TLargeCase> {};

TEST_P(ImportOutOfMemory, IsTheUsualErrorNamingTheFile) {
  if (testfiles::kUnderSanitizer) GTEST_SKIP() << "address limits do not work under the sanitizer";
  const TBytes file = GetParam().Make();
  const std::string name = std::string("large") + GetParam().Kind;
  const testfiles::TLimitedRun run = testfiles::RunLimited(
      [&] {
        try {
          DecodeImportPicture(file, GetParam().Kind, name);
        } catch (const EHueError& e) {
          // A message without the file name ends the run with exit code 9; any other error is
          // rethrown, so the run can end as refused.
          if (std::string(e.what()).find(name) == std::string::npos) std::_Exit(9);
          throw;
        }
      },
      200ull << 20, 10);
  EXPECT_TRUE(run.exited && run.code == testfiles::kRefused) << run.Describe();
}

INSTANTIATE_TEST_SUITE_P(Codecs, ImportOutOfMemory,
                         ::testing::Values(TLargeCase{"Gif", ".GIF", LargestGif},
                                           TLargeCase{"RleBitmap", ".BMP", LargestRleBitmap}),
                         [](const auto& row) { return std::string(row.param.Name); });

// Kinds are returned as upper-case extensions; SVG text and empty input both give no kind.
TEST(ImportSniff, TellsKindsBySignature) {
  EXPECT_EQ(SniffPictureKind({'G', 'I', 'F', '8', '9', 'a', 0}), ".GIF");
  EXPECT_EQ(SniffPictureKind({0xFF, 0xD8, 0xFF, 0xE0}), ".JPG");
  EXPECT_EQ(SniffPictureKind({'B', 'M', 0, 0}), ".BMP");
  EXPECT_EQ(SniffPictureKind({0, 0, 1, 0, 1, 0}), ".ICO");
  EXPECT_EQ(SniffPictureKind({'<', 's', 'v', 'g'}), "");
  EXPECT_EQ(SniffPictureKind({}), "");
}

}  // namespace
}  // namespace hue
