// The gallery helper on real GIF pictures: thumbnail pixels, GO order, repeated runs and errors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include "TempDir.h"
#include "imaging/ColorQuantizer.h"
#include "imaging/ErrorReport.h"
#include "imaging/GifCodec.h"
#include "imaging/GifPicture.h"
#include "pages/GalleryJob.h"

namespace hue {
namespace {
namespace fs = std::filesystem;

// Colours of the picture grids; all on the web palette so the source GIF holds them exactly.
TColor GridColor(char c) {
  static const std::map<char, TColor> colors = {
      {'.', 0xFFFFFF}, {'#', 0x000000}, {'r', 0x0000FF}, {'g', 0x00FF00},
      {'b', 0xFF0000}, {'o', 0x0066FF}, {'p', 0x993366}, {'y', 0x00FFFF},
  };
  return colors.at(c);
}

TSurface32 Grid(const std::vector<std::string>& rows) {
  TSurface32 s(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      s.SetPixel(x, y, GridColor(rows[y][x]));
  return s;
}

TSurface32 Gradient(int w, int h) {
  TSurface32 s(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      s.SetPixel(x, y, static_cast<TColor>((x * 255 / w) | ((y * 255 / h) << 8) | (0x99 << 16)));
  return s;
}

// The source pixels one thumbnail pixel covers along one axis, [first, last]: the box i x s div d
// up to (i + 1) x s div d - 1 when reducing; the nearest pixel (2i + 1) x s div 2d when enlarging.
std::pair<int, int> Span(int i, int s, int d) {
  if (d > s) return {(2 * i + 1) * s / (2 * d), (2 * i + 1) * s / (2 * d)};
  return {i * s / d, (i + 1) * s / d - 1};
}

// The thumbnail as it must come out, computed the slow way: each thumbnail pixel averages its box
// of source pixels channel by channel, (sum + count div 2) div count. A thumbnail of at most 256
// colours keeps them exactly.
TSurface32 ExpectedThumbnail(const TSurface32& src, int tw, int th) {
  TSurface32 out(tw, th);
  for (int j = 0; j < th; ++j) {
    const auto [y0, y1] = Span(j, src.Height(), th);
    for (int i = 0; i < tw; ++i) {
      const auto [x0, x1] = Span(i, src.Width(), tw);
      long sum[3] = {0, 0, 0};
      long count = 0;
      for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
          const TColor c = src.Pixel(x, y);
          for (int ch = 0; ch < 3; ++ch)
            sum[ch] += (c >> (8 * ch)) & 0xFF;
          ++count;
        }
      }
      TColor c = 0;
      for (int ch = 0; ch < 3; ++ch) {
        const long avg = (sum[ch] + count / 2) / count;
        c |= static_cast<TColor>(avg) << (8 * ch);
      }
      out.SetPixel(i, j, c);
    }
  }
  return out;
}

// The first pixel where two pictures differ, as text, or empty when they are equal.
std::string FirstDifference(const TSurface32& got, const TSurface32& want) {
  if (got.Width() != want.Width() || got.Height() != want.Height())
    return "size " + std::to_string(got.Width()) + "x" + std::to_string(got.Height()) +
           " instead of " + std::to_string(want.Width()) + "x" + std::to_string(want.Height());
  for (int y = 0; y < got.Height(); ++y)
    for (int x = 0; x < got.Width(); ++x)
      if (got.Pixel(x, y) != want.Pixel(x, y)) {
        char text[96];
        std::snprintf(text, sizeof text, "pixel (%d, %d) is %06X instead of %06X", x, y,
                      got.Pixel(x, y), want.Pixel(x, y));
        return text;
      }
  return {};
}

class GalleryRunTest : public testing::TempDirTest {
 protected:
  void WriteGif(const std::string& name, const TSurface32& s) {
    WriteGifFile(dir_ / name, GifFromSurface32(s, TGifColorReduction::gcrExact));
  }
  void WriteText(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name, std::ios::binary) << text;
  }
  std::string Read(const std::string& name) {
    std::ifstream f(dir_ / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  TSurface32 ReadThumb(const std::string& name) { return GifToSurface32(ReadGifFile(dir_ / name)); }
  // Every file of the folder with its bytes and time of last change.
  std::map<std::string, std::pair<std::string, fs::file_time_type>> Snapshot() {
    std::map<std::string, std::pair<std::string, fs::file_time_type>> r;
    for (const auto& e : fs::directory_iterator(dir_)) {
      const std::string n = e.path().filename().string();
      r[n] = {Read(n), fs::last_write_time(e.path())};
    }
    return r;
  }
};

struct PixelCase {
  const char* name;
  std::vector<std::string> grid;
  int boxW, boxH;
  TThumbSize size;
};

class ThumbnailPixelsTest : public GalleryRunTest,
                            public ::testing::WithParamInterface<PixelCase> {};

TEST_P(ThumbnailPixelsTest, BoxAveragesExactly) {
  const PixelCase& c = GetParam();
  const TSurface32 src = Grid(c.grid);
  WriteGif("pic.gif", src);
  ASSERT_TRUE(MakeThumbnail(dir_, "pic.gif", c.boxW, c.boxH));
  const TSurface32 thumb = ReadThumb("pic.tn.gif");
  EXPECT_EQ(thumb.Width(), c.size.Width);
  EXPECT_EQ(thumb.Height(), c.size.Height);
  EXPECT_EQ(FirstDifference(thumb, ExpectedThumbnail(src, c.size.Width, c.size.Height)), "");
}

INSTANTIATE_TEST_SUITE_P(
    Gallery, ThumbnailPixelsTest,
    ::testing::Values(
        // Even 2 x 2 boxes: white and black average to 128.
        PixelCase{"EvenBoxes",
                  {"#.rrgg",  //
                   ".#rrgg",  //
                   "bboopp",  //
                   "byoopy"},
                  3,
                  3,
                  {3, 2}},
        // 7 x 5 into 3 x 2: boxes of 2, 2 and 3 columns and of 2 and 3 rows.
        PixelCase{"UnevenBoxes",
                  {"#.#.rgb",  //
                   ".#.#gbr",  //
                   "oopp..#",  //
                   "yy##oo.",  //
                   "rgbyop#"},
                  3,
                  3,
                  {3, 2}},
        // A picture smaller than the box is enlarged by repeating its nearest pixels.
        PixelCase{"Enlarged",
                  {"#r",  //
                   "gy"},
                  4,
                  4,
                  {4, 4}},
        PixelCase{"EnlargedUnevenly",
                  {"#rb",  //
                   "gyo"},
                  7,
                  7,
                  {7, 5}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(GalleryRunTest, GradientThumbnailMatchesSlowReference) {
  const TSurface32 src = Gradient(333, 100);
  WriteGif("wide.gif", src);
  ASSERT_TRUE(MakeThumbnail(dir_, "wide.gif", 120, 120));
  const TSurface32 thumb = ReadThumb("wide.tn.gif");
  // The source GIF holds what its own save made of the gradient; its thumbnail of more than 256
  // colours comes out close to the exact box averages, far closer than six levels a channel.
  const TSurface32 stored = GifToSurface32(ReadGifFile(dir_ / "wide.gif"));
  const TSurface32 exact = ExpectedThumbnail(stored, 120, 36);
  EXPECT_GT(PicturePsnr(exact, thumb), 38.0);
  EXPECT_GT(PicturePsnr(exact, thumb),
            PicturePsnr(exact, GifToSurface32(GifFromSurface32(exact))) + 10.0);
}

TEST_F(GalleryRunTest, ThumbnailsFirstThenHtmlInListOrder) {
  WriteGif("a.gif", Gradient(30, 20));
  WriteGif("b.gif", Gradient(20, 30));
  std::vector<std::string> seen;
  const TGalleryResult written =
      RunGallery(dir_, {"a.gif", "b.gif"}, TGalleryOptions{true, true, 12, 12},
                 [&](int done, int total, const std::string& name) {
                   EXPECT_EQ(total, 4);
                   EXPECT_EQ(done, static_cast<int>(seen.size()));
                   // What is on disk when each step starts tells the order.
                   std::string state = name + ":";
                   for (const char* f : {"a.tn.gif", "b.tn.gif", "a.html", "b.html"})
                     state += fs::exists(dir_ / f) ? "1" : "0";
                   seen.push_back(state);
                 });
  EXPECT_EQ(written.Written(), 4);
  EXPECT_EQ(seen, (std::vector<std::string>{"a.gif:0000", "b.gif:1000", "a.gif:1100", "b.gif:1110",
                                            ":1111"}));
  EXPECT_EQ(ReadThumb("a.tn.gif").Width(), 12);
  EXPECT_EQ(ReadThumb("b.tn.gif").Height(), 12);
  EXPECT_EQ(fs::file_size(dir_ / "a.html"), 0u);
}

TEST_F(GalleryRunTest, SecondRunWritesNothingAndChangesNothing) {
  WriteGif("cat.gif", Gradient(300, 200));
  WriteGif("dog.gif", Gradient(200, 300));
  WriteText("dog.html", "<p>mine</p>");
  const TGalleryOptions options{true, true, 120, 120};
  EXPECT_EQ(RunGallery(dir_, {"cat.gif", "dog.gif"}, options).Written(), 3);
  const auto first = Snapshot();
  EXPECT_EQ(first.at("dog.html").first, "<p>mine</p>");
  // A different box the second time changes nothing either: existing thumbnails stay.
  EXPECT_EQ(RunGallery(dir_, {"cat.gif", "dog.gif"}, TGalleryOptions{true, true, 50, 50}).Written(),
            0);
  EXPECT_EQ(Snapshot(), first);
}

TEST_F(GalleryRunTest, OwnThumbnailsAreNotListed) {
  WriteGif("cat.gif", Gradient(300, 200));
  RunGallery(dir_, {"cat.gif"}, TGalleryOptions{});
  EXPECT_TRUE(fs::exists(dir_ / "cat.tn.gif"));
  EXPECT_EQ(ListGifFiles(dir_), (std::vector<std::string>{"cat.gif"}));
}

TEST_F(GalleryRunTest, UnreadablePictureIsSkippedAndListed) {
  WriteGif("a.gif", Gradient(40, 40));
  WriteText("b.gif", "GIF89a but then nothing");
  WriteGif("c.gif", Gradient(40, 40));
  const TGalleryResult r =
      RunGallery(dir_, {"a.gif", "b.gif", "c.gif"}, TGalleryOptions{true, true, 10, 10});
  EXPECT_EQ(r.Thumbnails, 2);
  EXPECT_EQ(r.HtmlFiles, 3);
  EXPECT_EQ(r.Failed, std::vector<std::string>{"b.gif"});
  ASSERT_EQ(r.Reasons.size(), 1u);
  EXPECT_NE(r.Reasons[0].find((dir_ / "b.gif").string()), std::string::npos) << r.Reasons[0];
  for (const char* f : {"a.tn.gif", "c.tn.gif", "a.html", "b.html", "c.html"})
    EXPECT_TRUE(fs::exists(dir_ / f)) << f;
  EXPECT_FALSE(fs::exists(dir_ / "b.tn.gif"));
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_NE(e.path().filename().string()[0], '.') << "left behind: " << e.path();
}

TEST_F(GalleryRunTest, TargetThatCannotBeWrittenIsListedAndTheRestIsMade) {
  // A picture name of 255 bytes is allowed, the names of its thumbnail (258) and HTML file (256)
  // are not: the writes fail even for a user whom permissions do not stop.
  const std::string longName = std::string(251, 'n') + ".gif";
  WriteGif("a.gif", Gradient(40, 40));
  const auto bytes = EncodeGif(GifFromSurface32(Gradient(40, 40)));
  std::ofstream(dir_ / longName, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  ASSERT_TRUE(fs::exists(dir_ / longName));
  WriteGif("c.gif", Gradient(40, 40));
  for (const TGalleryOptions& options :
       {TGalleryOptions{true, false, 10, 10}, TGalleryOptions{false, true, 10, 10}}) {
    const TGalleryResult r = RunGallery(dir_, {"a.gif", longName, "c.gif"}, options);
    EXPECT_EQ(r.Failed, std::vector<std::string>{longName});
    EXPECT_EQ(r.Written(), 2);
  }
  for (const char* f : {"a.tn.gif", "a.html", "c.tn.gif", "c.html"})
    EXPECT_TRUE(fs::exists(dir_ / f)) << f;
}

}  // namespace
}  // namespace hue
