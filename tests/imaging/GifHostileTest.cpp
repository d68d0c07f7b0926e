// Hostile GIF files, made here byte by byte: each must be refused with a message naming the file,
// and none may cost more than a bounded amount of time and memory.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GifTestFiles.h"
#include "ResourceLimits.h"
#include "imaging/ErrorReport.h"
#include "imaging/GifCodec.h"

namespace hue {
namespace {
using test::BuildGif;
using test::LzwUncompressed;
using test::TRawGif;

// Every hostile case starts from this valid 2x2 file and changes one field, so the expected
// message comes from that change alone. The four pixels 0, 1, 1, 0 are 2-bit codes, each written
// after a clear code.
TRawGif Good() {
  TRawGif g;
  g.Lzw = LzwUncompressed({0, 1, 1, 0}, 2);
  return g;
}

// One corpus row: the suite's name generator turns name into the test name, spoil changes the good
// raw GIF, and reason is a substring the error text must contain.
struct THostileGif {
  const char* name;
  std::function<void(TRawGif&)> spoil;
  const char* reason;  // part of the expected message
};

class GifHostile : public ::testing::TestWithParam<THostileGif> {};

// Both decoders get the same spoiled bytes, and each must throw EHueError whose text names the
// file and contains the row's reason.
TEST_P(GifHostile, IsRefusedWithAMessageNamingTheFile) {
  TRawGif raw = Good();
  GetParam().spoil(raw);
  const auto bytes = BuildGif(raw);
  // Both readers: into indexes, and a row at a time into colours.
  for (bool colours : {false, true}) {
    try {
      if (colours)
        DecodeGifToSurface32(bytes, "hostile-page.gif");
      else
        DecodeGif(bytes, "hostile-page.gif");
      // Reached only when a decoder returns instead of throwing; the message says which of the two
      // readers accepted the file.
      ADD_FAILURE() << "accepted, colours " << colours;
    } catch (const EHueError& e) {
      const std::string text = e.what();
      EXPECT_NE(text.find("hostile-page.gif"), std::string::npos) << text;
      EXPECT_NE(text.find(GetParam().reason), std::string::npos) << text;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Corpus, GifHostile,
    ::testing::Values(
        THostileGif{"NotAGif", [](TRawGif& g) { g.Signature = "\x89PNG\r\n"; }, "not a GIF"},
        THostileGif{"UnknownVersion", [](TRawGif& g) { g.Signature = "GIF90a"; }, "not a GIF"},
        THostileGif{"ScreenOfZeroWidth", [](TRawGif& g) { g.ScreenWidth = 0; }, "size"},
        THostileGif{"ScreenTooWide",
                    [](TRawGif& g) {
                      // 16385 is one past 16384, and a height of 1 keeps the area small, so only
                      // the width bound can refuse it.
                      g.ScreenWidth = 16385;
                      g.ScreenHeight = 1;
                    },
                    "size"},
        THostileGif{"ScreenAreaTooLarge",
                    [](TRawGif& g) { g.ScreenWidth = g.ScreenHeight = 16384; }, "size"},
        THostileGif{"FramePastTheRightEdge", [](TRawGif& g) { g.Left = 1; }, "outside"},
        THostileGif{"FramePastTheBottom", [](TRawGif& g) { g.Height = 3; }, "outside"},
        THostileGif{"FrameOfZeroHeight", [](TRawGif& g) { g.Height = 0; }, "outside"},
        THostileGif{"CodeSizeOne", [](TRawGif& g) { g.CodeSize = 1; }, "code size"},
        THostileGif{"CodeSizeNine", [](TRawGif& g) { g.CodeSize = 9; }, "GIF picture"},
        THostileGif{"NoColourMap", [](TRawGif& g) { g.GlobalMap.clear(); }, "colour map"},
        THostileGif{"PixelOutsideTheMap",
                    [](TRawGif& g) {
                      // Index 3 still fits a 2-bit code, but the global map has only the entries 0
                      // and 1.
                      g.Lzw = LzwUncompressed({0, 3, 1, 0}, 2);
                    },
                    "colour map"},
        THostileGif{"NoFrameAtAll",
                    [](TRawGif& g) {
                      // BuildGif still writes the code size byte and the closing empty sub-block,
                      // and a width of 0 makes the frame empty as well.
                      g.Lzw.clear();
                      g.Width = 0;
                    },
                    "GIF picture"},
        THostileGif{"GarbageLzw",
                    [](TRawGif& g) {
                      // With 3-bit codes, all-one bits give codes above the clear code 4 and the
                      // end code 5 before any table entry exists for them.
                      g.Lzw = {0xFF, 0xFF, 0xFF, 0xFF};
                    },
                    "GIF picture"},
        THostileGif{"LzwEndsEarly",
                    [](TRawGif& g) {
                      // Only two of the four pixels are coded before the end code, so the 2x2
                      // frame runs out of data.
                      g.Lzw = LzwUncompressed({0, 1}, 2);
                    },
                    "GIF picture"},
        THostileGif{"HugeFrameWithoutData",
                    [](TRawGif& g) {
                      // 16384 x 4096 passes the size checks (the largest-picture test decodes that
                      // size), so the refusal must come from the empty LZW data.
                      g.ScreenWidth = g.Width = 16384;
                      g.ScreenHeight = g.Height = 4096;
                      g.Lzw.clear();
                    },
                    "GIF picture"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(GifHostileFile, EveryTruncationIsRefused) {
  const auto whole = BuildGif(Good());
  // The whole file must decode, so any refusal below comes only from the cut.
  ASSERT_NO_THROW(DecodeGif(whole, "whole.gif"));
  // The trailer byte is not needed to read frame 1, so cut before it.
  for (size_t n = 0; n + 1 < whole.size(); ++n) {
    // Prefixes run from 0 bytes (an empty vector) up to one byte short of the trailer.
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + n);
    EXPECT_THROW(DecodeGif(cut, "cut.gif"), EHueError) << "cut at " << n;
    EXPECT_THROW(DecodeGifToSurface32(cut, "cut.gif"), EHueError) << "cut at " << n;
  }
}

// The largest picture the reader accepts, and hostile files, within 2 s of CPU and 320 MiB.
TEST(GifHostileFile, CostsBoundedTimeAndMemory) {
  // Both limited runs are skipped together under the sanitizer.
  if (testfiles::kUnderSanitizer) GTEST_SKIP() << "address limits do not work under the sanitizer";
  std::vector<std::uint8_t> largest;
  {
    TGifPicture g;
    g.Width = 16384;
    g.Height = 4096;
    g.Palette = {0, 0xFFFFFF};
    // 16384 * 4096 = 67,108,864 indexes, built and encoded before the limited run, so that work is
    // outside the measured call.
    g.Indices.assign(static_cast<size_t>(g.Width) * g.Height, 0);
    largest = EncodeGif(g);
  }
  EXPECT_TRUE(testfiles::StaysWithinLimits([&] {
    const TGifPicture g = DecodeGif(largest, "largest.gif");
    // Uses the decoded result; a wrong width ends the limited call with exit code 9 instead of
    // letting it finish normally.
    if (g.Width != 16384) std::_Exit(9);
  }));
  TRawGif huge = Good();
  huge.ScreenWidth = huge.Width = 16384;
  huge.ScreenHeight = huge.Height = 4096;
  // The frame claims 67,108,864 pixels but carries no pixel codes after the clear code.
  huge.Lzw = {0x04};  // one clear code, then nothing
  const auto hostile = BuildGif(huge);
  EXPECT_TRUE(testfiles::StaysWithinLimits([&] { DecodeGif(hostile, "huge.gif"); }));
}

}  // namespace
}  // namespace hue
