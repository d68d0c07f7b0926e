/*
 * Checks the pixel-buffer helpers of the imaging library: padded row sizes and raw row copies,
 * freeing of handles and buffers, loading pictures chosen by file extension, saving buffers as
 * GIF, and box reduction of surfaces. Pictures are built with GridSurface and compared with the
 * testgrid helpers, while LoadBufferTest writes its files into the temporary directory dir_ from
 * TempDirTest. ReduceBuffer is checked against SlowReduce, a direct average over each box, on
 * worked values and on seeded random pictures, then on enlarging and empty cases. Errors are
 * expected as EHueError, often with their exact text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "PictureGrid.h"
#include "TempDir.h"
#include "TestPictureFiles.h"
#include "imaging/BmpCodec.h"
#include "imaging/BoxReduce.h"
#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"
#include "imaging/GifCodec.h"
#include "imaging/PixelBuffers.h"
#include "imaging/PixelRows.h"

namespace hue {
namespace {
namespace fs = std::filesystem;
using testfiles::GridSurface;

TEST(PixelRows, BytesPerRow) {
  struct TCase {
    int width;
    TPixelFormat format;
    int bytes;
  };
  // 24-bit rows round up to a multiple of four bytes: width 1 takes 3 bytes padded to 4, width 5
  // takes 15 padded to 16, and width 4 exactly 12. 1-bit rows take one byte per started group of
  // eight pixels with no four-byte padding, so 9 pixels need 2.
  const TCase cases[] = {{1, TPixelFormat::pf24bit, 4},  {5, TPixelFormat::pf24bit, 16},
                         {4, TPixelFormat::pf24bit, 12}, {1, TPixelFormat::pf1bit, 1},
                         {9, TPixelFormat::pf1bit, 2},   {8, TPixelFormat::pf1bit, 1}};
  for (const auto& c : cases)
    EXPECT_EQ(BytesPerRow(c.width, c.format), c.bytes) << c.width;
  // Each other format must throw with exactly this text; reaching ADD_FAILURE means the call
  // returned instead.
  for (auto f : {TPixelFormat::pf8bit, TPixelFormat::pf32bit, TPixelFormat::pfDevice}) {
    try {
      BytesPerRow(4, f);
      ADD_FAILURE() << "accepted format " << BitsOfFormat(f);
    } catch (const EHueError& e) {
      EXPECT_STREQ(e.what(), "Unsupported pixel format in BytesPerRow");
    }
  }
}

TEST(PixelRows, GetPixelsGivesPaddedBlueGreenRedRowsAndSetPixelsWritesThemBack) {
  // Two rows of three 24-bit pixels: 9 bytes of colour padded to a RowSize of 12, so TotalSize is
  // 2 x 12 = 24.
  const TSurface32 s = GridSurface({"rgb", "bgr"}, "rgb", {0x0000FF, 0x00FF00, 0xFF0000});
  TPixelRows rows = GetPixels(s);
  ASSERT_EQ(rows.RowSize, 12);
  ASSERT_EQ(rows.TotalSize, 24u);
  const std::vector<std::uint8_t> first(rows.Row(0), rows.Row(0) + 12);
  // The first pixel, 0x0000FF, appears as the bytes 0, 0, 255, and the last three bytes of the row
  // are zero padding.
  EXPECT_EQ(first, (std::vector<std::uint8_t>{0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0, 0}));
  TSurface32 back(3, 2);
  // Copying the bytes back into a surface of the same size must reproduce s exactly.
  SetPixels(back, 3, 2, rows.TotalSize, rows.Buffer.get());
  EXPECT_TRUE(testgrid::SameSurface(back, s));
  // One byte short of the 24 the rows need is refused.
  EXPECT_THROW(SetPixels(back, 3, 2, rows.TotalSize - 1, rows.Buffer.get()), EHueError);
  // Width 4 would need the same 24 bytes (12 per row), so this refusal comes from the width not
  // matching the 3-wide surface, not from the buffer size.
  EXPECT_THROW(SetPixels(back, 4, 2, rows.TotalSize, rows.Buffer.get()), EHueError);
  // After freeing, the rows must read as empty: null buffer and zero size.
  FreePixels(rows);
  EXPECT_EQ(rows.Buffer, nullptr);
  EXPECT_EQ(rows.TotalSize, 0u);
}

TEST(PixelRows, OneBitRowsHaveTheLeftmostPixelInTheHighBit) {
  TSurface1 m(10, 1);
  m.Fill(false);
  m.SetWhite(0, 0, true);
  m.SetWhite(9, 0, true);
  const TPixelRows rows = GetPixels(m);
  // Ten pixels need two bytes; pixel 0 is the top bit of byte 0 (0x80) and pixel 9 the second bit
  // of byte 1 (0x40), so white is stored as a set bit.
  ASSERT_EQ(rows.RowSize, 2);
  EXPECT_EQ(rows.Row(0)[0], 0x80);
  EXPECT_EQ(rows.Row(0)[1], 0x40);
}

// ---- FreeObject ----

TEST(GfxBuffers, FreeObjectDeletesOnceAndLeavesEmptyHandlesAlone) {
  // Static so that the member function of the local deleter struct can reach it without a capture;
  // both handles below share the count.
  static int deleted = 0;
  struct TCounting {
    void operator()(int* p) const {
      ++deleted;
      delete p;
    }
  };
  std::unique_ptr<int, TCounting> empty;
  // An empty handle must never reach the deleter.
  FreeObject(empty);
  EXPECT_EQ(deleted, 0);
  std::unique_ptr<int, TCounting> h(new int(5));
  FreeObject(h);
  // The second call sees the handle already null, so the count stays at one.
  FreeObject(h);
  EXPECT_EQ(deleted, 1);
  EXPECT_EQ(h, nullptr);
}

TEST(GfxBuffers, CreateAndFree) {
  // A mono buffer keeps its picture in MonoBitmap, a colour buffer in Bitmap.
  TGfxBuffer mono = CreateBuffer(70, 3, true);
  EXPECT_TRUE(mono.IsMono());
  EXPECT_EQ(mono.MonoBitmap->Width(), 70);
  TGfxBuffer color = CreateBuffer(4, 5, false);
  ASSERT_NE(color.Bitmap, nullptr);
  EXPECT_EQ(color.Bitmap->Height(), 5);
  // Freeing resets the bitmap and both sizes, which is what makes the second call below a no-op.
  FreeBuffer(color);
  EXPECT_EQ(color.Bitmap, nullptr);
  EXPECT_EQ(color.Width, 0);
  EXPECT_EQ(color.Height, 0);
  FreeBuffer(color);  // twice is harmless
  // A width of 16385 pixels must be refused.
  EXPECT_THROW(CreateBuffer(16385, 1, false), EHueError);
}

// ---- LoadBuffer ----

class LoadBufferTest : public testing::TempDirTest {
 protected:
  // A 4 x 3 picture with black corners; pixel (0, 0) is black and (1, 0) white, which the load
  // test checks for every format.
  const TSurface32 art_ = GridSurface({"#..#", ".##.", "#..#"}, "#.", {0x000000, 0xFFFFFF});
};

TEST_F(LoadBufferTest, PicksTheDecoderByExtensionInAnyLetterCase) {
  WriteFileAtomic(dir_ / "Page.Bmp", EncodeBmp(art_));
  WriteFileAtomic(dir_ / "page.GIF", EncodeGif(GifFromSurface32(art_)));
  // JPEG is lossy even at quality 100, so the checks below use thresholds instead of exact
  // colours.
  const auto jpeg = testfiles::EncodeJpeg(art_, {.quality = 100});
  WriteFileAtomic(dir_ / "Photo.Jpeg", jpeg);
  WriteFileAtomic(dir_ / "photo.jpg", jpeg);
  // The names mix letter case in stem and extension, and both .jpeg and .jpg must select the JPEG
  // decoder.
  for (const char* name : {"Page.Bmp", "page.GIF", "Photo.Jpeg", "photo.jpg"}) {
    const TGfxBuffer b = LoadBuffer(dir_ / name);
    ASSERT_NE(b.Bitmap, nullptr) << name;
    EXPECT_EQ(b.Width, 4) << name;
    EXPECT_EQ(b.Height, 3) << name;
    const TColor corner = b.Bitmap->Pixel(0, 0), paper = b.Bitmap->Pixel(1, 0);
    // Only the low byte is tested, below 0x40 for black and above 0xC0 for white, leaving room for
    // JPEG rounding.
    EXPECT_LT(corner & 0xFF, 0x40u) << name;
    EXPECT_GT(paper & 0xFF, 0xC0u) << name;
  }
}

TEST_F(LoadBufferTest, OtherExtensionsAreUnknownFileTypes) {
  // The file actually holds BMP data, so the refusal must come from the .png name alone.
  WriteFileAtomic(dir_ / "x.png", EncodeBmp(art_));
  struct TCase {
    const char* name;
    const char* text;
  };
  // The message shows the last extension upper-cased with its dot; a name without a dot gives
  // empty parentheses, and of page.wbx.tif only .TIF counts.
  for (const TCase& c :
       {TCase{"x.png", "Unknown file type (.PNG)"}, TCase{"noext", "Unknown file type ()"},
        TCase{"page.wbx.tif", "Unknown file type (.TIF)"}}) {
    try {
      LoadBuffer(dir_ / c.name);
      ADD_FAILURE() << c.name;
    } catch (const EHueError& e) {
      EXPECT_STREQ(e.what(), c.text);
    }
  }
}

TEST_F(LoadBufferTest, TransparentGifPixelsBecomePaperAndBrokenFilesNameTheFile) {
  TGifPicture g = GifFromSurface32(art_, TGifColorReduction::gcrExact);
  // Index(0, 0) is the palette entry of the black corner; once it is transparent, loading must
  // paint that pixel white.
  g.TransparentIndex = g.Index(0, 0);
  WriteFileAtomic(dir_ / "t.gif", EncodeGif(g));
  EXPECT_EQ(LoadBuffer(dir_ / "t.gif").Bitmap->Pixel(0, 0), 0xFFFFFFu);
  // The GIF signature followed by a single byte cannot decode, and the error text must contain the
  // file name.
  WriteFileAtomic(dir_ / "broken.gif", std::string("GIF89a\x01"));
  try {
    LoadBuffer(dir_ / "broken.gif");
    ADD_FAILURE();
  } catch (const EHueError& e) {
    EXPECT_NE(std::string(e.what()).find("broken.gif"), std::string::npos);
  }
}

TEST_F(LoadBufferTest, SaveBufferAsGifKeepsFewColoursExactlyOrKeepsOneBit) {
  TGfxBuffer color = CreateBuffer(2, 1, false);
  color.Bitmap->SetPixel(0, 0, 0x0000F0);
  color.Bitmap->SetPixel(1, 0, 0xFFFFFF);
  // Two colours fit a 1-bit GIF, and the first must be kept exactly instead of being moved to a
  // nearby palette colour.
  SaveBufferAsGIF(color, dir_ / "c.gif");
  const TGifPicture c = ReadGifFile(dir_ / "c.gif");
  EXPECT_EQ(c.BitsPerPixel, 1);
  EXPECT_EQ(c.Palette[c.Index(0, 0)], 0x0000F0u);  // not the web palette's 204
  TGfxBuffer mono = CreateBuffer(3, 1, true);
  // Only the middle pixel is set black; the expected indices 1, 0, 1 show the others as white and
  // white stored as index 1.
  mono.MonoBitmap->SetWhite(1, 0, false);
  SaveBufferAsGIF(mono, dir_ / "m.gif");
  const TGifPicture m = ReadGifFile(dir_ / "m.gif");
  EXPECT_EQ(m.BitsPerPixel, 1);
  EXPECT_EQ(m.Indices, (std::vector<std::uint8_t>{1, 0, 1}));
}

// ---- ReduceBuffer ----

// The obviously correct average of one box.
TSurface32 SlowReduce(const TSurface32& src, int dw, int dh) {
  TSurface32 dst(dw, dh);
  for (int j = 0; j < dh; ++j)
    for (int i = 0; i < dw; ++i) {
      // Box edges come from integer division, so the boxes tile the source without gaps: width 5
      // to 2 gives columns 0 to 1 (0 * 5 / 2 up to 1 * 5 / 2 = 2) and 2 to 4 (up to 5).
      const int x0 = i * src.Width() / dw, x1 = (i + 1) * src.Width() / dw;
      const int y0 = j * src.Height() / dh, y1 = (j + 1) * src.Height() / dh;
      long sum[3] = {0, 0, 0};
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
          for (int c = 0; c < 3; ++c)
            sum[c] += (src.Pixel(x, y) >> (8 * c)) & 0xFF;
      // n is zero when the destination is larger than the source in a direction, so this reference
      // only serves sizes that shrink or stay equal, as every random case below does.
      const long n = long(x1 - x0) * (y1 - y0);
      TColor out = 0;
      for (int c = 0; c < 3; ++c)
        out |= TColor(std::min(255L, (sum[c] + n / 2) / n)) << (8 * c);
      dst.SetPixel(i, j, out);
    }
  return dst;
}

// The source buffer gets a copy of src as its colour bitmap and is reduced into a new dw x dh
// colour buffer.
TGfxBuffer Reduce(const TSurface32& src, int dw, int dh) {
  TGfxBuffer s, d = CreateBuffer(dw, dh, false);
  s.Bitmap = std::make_unique<TSurface32>(src);
  s.Width = src.Width();
  s.Height = src.Height();
  ReduceBuffer(s, d);
  return d;
}

TEST(ReduceBuffer, WorkedValues) {
  // White + black averages to 128; two black and one white to 85.
  const TSurface32 wb = GridSurface({".#"}, "#.", {0, 0xFFFFFF});
  EXPECT_EQ(Reduce(wb, 1, 1).Bitmap->Pixel(0, 0), 0x808080u);
  const TSurface32 bbw = GridSurface({"##."}, "#.", {0, 0xFFFFFF});
  EXPECT_EQ(Reduce(bbw, 1, 1).Bitmap->Pixel(0, 0), 0x555555u);
  // Width 5 to 2: columns 0-1 and 2-4.
  const TSurface32 five = GridSurface({"..###"}, "#.", {0, 0xFFFFFF});
  const TGfxBuffer two = Reduce(five, 2, 1);
  EXPECT_EQ(two.Bitmap->Pixel(0, 0), 0xFFFFFFu);
  EXPECT_EQ(two.Bitmap->Pixel(1, 0), 0u);
  // 4 x 4 to 2 x 2: the four blocks.
  const TSurface32 quad = GridSurface({"rrgg", "rrgg", "bbww", "bbwk"}, "rgbwk",
                                      {0x0000FF, 0x00FF00, 0xFF0000, 0xFFFFFF, 0x000000});
  const TGfxBuffer q = Reduce(quad, 2, 2);
  EXPECT_EQ(q.Bitmap->Pixel(0, 0), 0x0000FFu);
  EXPECT_EQ(q.Bitmap->Pixel(1, 0), 0x00FF00u);
  EXPECT_EQ(q.Bitmap->Pixel(0, 1), 0xFF0000u);
  EXPECT_EQ(q.Bitmap->Pixel(1, 1), 0xBFBFBFu);  // (3 x 255 + 2) div 4 = 191
}

TEST(ReduceBuffer, MatchesTheSlowAverageOnRandomPictures) {
  // A fixed seed keeps the random pictures identical on every run; the sizes include 1 x 1, an
  // unchanged height and reductions to a single pixel.
  std::mt19937 rng(7);
  struct TSize {
    int sw, sh, dw, dh;
  };
  for (const TSize& t : {TSize{1, 1, 1, 1}, TSize{300, 7, 120, 7}, TSize{257, 300, 1, 1},
                         TSize{640, 480, 120, 90}, TSize{33, 999, 5, 17}}) {
    TSurface32 src(t.sw, t.sh);
    for (int y = 0; y < t.sh; ++y)
      for (int x = 0; x < t.sw; ++x)
        src.Row(y)[x] = rng() & 0xFFFFFF;
    // Whole-surface equality with the reference; masking with 0xFFFFFF keeps the top byte zero in
    // both.
    EXPECT_EQ(*Reduce(src, t.dw, t.dh).Bitmap, SlowReduce(src, t.dw, t.dh))
        << t.sw << "x" << t.sh << " -> " << t.dw << "x" << t.dh;
  }
}

TEST(ReduceBuffer, EnlargingTakesTheNearestSourcePixelAndNothingDividesByZero) {
  const TSurface32 src = GridSurface({"ab"}, "ab", {0x111111, 0x222222});
  const TGfxBuffer big = Reduce(src, 4, 3);
  for (int y = 0; y < 3; ++y)
    EXPECT_EQ(big.Bitmap->Pixel(0, y) + big.Bitmap->Pixel(1, y), 2 * 0x111111u);
  EXPECT_EQ(big.Bitmap->Pixel(3, 2), 0x222222u);
  // Wider but shorter: averaged vertically, nearest horizontally.
  const TSurface32 tall = GridSurface({"a", "b"}, "ab", {0x000000, 0x0000FE});
  // Height 2 to 1 averages 0 and 0xFE to (254 + 1) / 2 = 0x7F, while width 1 to 3 repeats the
  // single column.
  EXPECT_EQ(Reduce(tall, 3, 1).Bitmap->Pixel(2, 0), 0x00007Fu);
  // An empty source gives white; an empty destination is left alone.
  EXPECT_EQ(Reduce(TSurface32(), 2, 2).Bitmap->Pixel(1, 1), 0xFFFFFFu);
  TGfxBuffer none;
  TGfxBuffer s = CreateBuffer(3, 3, false);
  // A default buffer has no bitmap, and reducing into it must not throw.
  EXPECT_NO_THROW(ReduceBuffer(s, none));
  // A 1-bit source is read as black and white.
  TGfxBuffer mono = CreateBuffer(2, 1, true);
  mono.MonoBitmap->SetWhite(0, 0, false);
  TGfxBuffer one = CreateBuffer(1, 1, false);
  // One black and one white 1-bit pixel average to 0x808080, just as in the colour case.
  ReduceBuffer(mono, one);
  EXPECT_EQ(one.Bitmap->Pixel(0, 0), 0x808080u);
}

}  // namespace
}  // namespace hue
