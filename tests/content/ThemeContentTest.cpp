// The generated theme holds every element, picture, cursor and sound the coloring program reads,
// for every resolution variant the settings offer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ContentFiles.h"
#include "imaging/BmpCodec.h"
#include "imaging/FileIO.h"
#include "imaging/GifCodec.h"
#include "imaging/JpegCodec.h"

namespace hue::test {
namespace {

namespace fs = std::filesystem;

// One themed window: its section name, plus the suffixes that name its hot-spot and text-area
// sections. frmWBSplash plus Play gives frmWBSplashPlay.
struct TWindowElements {
  std::string form;
  std::vector<std::string> hotSpots;   // suffixes
  std::vector<std::string> textAreas;  // suffixes
};

// What each themed window of the coloring program creates by name.
const std::vector<TWindowElements>& Windows() {
  static const std::vector<TWindowElements> windows = {
      {"frmWBSplash", {"Play", "Help", "Parent", "Web", "Quit"}, {"Version", "Motto"}},
      {"dlgInfo", {"BtnOK"}, {"Title", "Prompt", "Subtitle", "OK"}},
      {"dlgClose", {"BtnYes", "BtnNo"}, {"Prompt", "Yes", "No"}},
      {"dlgPassword", {"BtnOK", "BtnCancel"}, {"Title", "Prompt", "Notice", "OK", "Cancel"}},
      {"dlgHelp", {"BtnOK"}, {"Title", "Tools", "OK"}},
      {"frmPaint",
       {"Stop",    "PrevPic", "NextPic", "PrevPal", "NextPal", "Save",   "Print", "Info",  "Undo",
        "ZoomOut", "ZoomIn",  "Size0",   "Size1",   "Size2",   "Size3",  "Size4", "Size5", "Size6",
        "Fill",    "Brush",   "MBrush",  "Dropper", "Marker",  "Eraser", "Tap"},
       {"Title", "Author"}},
  };
  return windows;
}

// Each cursor name needs a mask <name>M.bmp, a colour picture <name>C.bmp, and CursorPoint<name>
// and ColorPoint<name> sections in the theme.
const char* const kCursors[] = {"Fill",     "Brush",    "MBrush",   "Dropper0",
                                "Dropper1", "Dropper2", "Dropper3", "Dropper4",
                                "Dropper5", "Marker",   "Eraser",   "Tap"};
// Ready-made cursor files, checked only by their header bytes.
const char* const kPointers[] = {"wb_hand.cur", "wb_arrow.cur", "wb_no.cur"};
// Each sound is read as <name>.wav from the Sounds element's folder.
const char* const kSounds[] = {"DropperIn", "DropperOut", "Splash",     "StrokeUp", "GetPaint",
                               "Wash",      "PageTurn",   "ToolChange", "Undo"};

TSurface32 ReadJpeg(const fs::path& path) {
  return DecodeJpeg(ReadFileBytes(path, kMaxPictureFileBytes), path.string());
}

// A section's x, y, w and h as a rectangle with exclusive right and bottom edges; each missing key
// reads as 0. x 10 with w 100 gives Left 10 and Right 110.
TRect ThemeRect(const TIniFile& theme, const std::string& section) {
  const int x = theme.ReadInteger(section, "x", 0), y = theme.ReadInteger(section, "y", 0);
  return {x, y, x + theme.ReadInteger(section, "w", 0), y + theme.ReadInteger(section, "h", 0)};
}

// Right and Bottom may equal the area's size because they are exclusive edges.
bool Inside(const TRect& inner, int width, int height) {
  return inner.Left >= 0 && inner.Top >= 0 && inner.Right <= width && inner.Bottom <= height;
}

class ThemeVariantTest : public ::testing::TestWithParam<TThemeVariant> {};

TEST(ThemeSettings, OffersAtLeastThreeVariantsAndAPreview) {
  const auto variants = ThemeVariants();
  EXPECT_GE(variants.size(), 3u);
  const std::string templ = Settings().ReadString("System", "Theme", "");
  // The template must contain <res> so each variant resolves to a folder of its own.
  ASSERT_NE(templ.find("<res>"), std::string::npos);
  const std::string listed = Settings().ReadString("Themes", templ, "");
  // The Themes entry for the template must mention every variant's key somewhere in its text.
  for (const auto& v : variants)
    EXPECT_NE(listed.find(v.res), std::string::npos) << v.res;
  const TSurface32 thumb = ReadJpeg(ProgramDir() / "themes/Sunny/Common/thumbnail.jpg");
  EXPECT_GT(thumb.Width(), 0);
}

TEST_P(ThemeVariantTest, ScreenMatchesTheVariantSize) {
  const TIniFile theme(GetParam().folder / "theme.ini");
  // Each variant's Screen size must equal the minimum size its ThemeRes entry gives.
  EXPECT_EQ(theme.ReadInteger("Screen", "w", 0), GetParam().minWidth);
  EXPECT_EQ(theme.ReadInteger("Screen", "h", 0), GetParam().minHeight);
}

TEST_P(ThemeVariantTest, EveryWindowHasItsBackgroundButtonsAndTexts) {
  const TThemeVariant& v = GetParam();
  const TIniFile theme(v.folder / "theme.ini");
  for (const TWindowElements& w : Windows()) {
    SCOPED_TRACE(w.form);
    const fs::path folder = ElementFolder(v, w.form);
    // The background is read first because its size is what every hot spot and text area must fit
    // in. HSFormat, bmp when absent, sets the extension of the hot-spot pictures.
    const TSurface32 bg = ReadJpeg(folder / (w.form + "Bg.jpg"));
    const std::string format = theme.ReadString(w.form, "HSFormat", "bmp");
    for (const std::string& suffix : w.hotSpots) {
      const std::string name = w.form + suffix;
      SCOPED_TRACE(name);
      ASSERT_TRUE(theme.SectionExists(name));
      int width = -1, height = -1;
      // Each hot spot has three pictures numbered 0 to 2, all read with the BMP reader whatever
      // the extension. All three must match the size of picture 0.
      for (int look = 0; look < 3; ++look) {
        const TSurface32 pic =
            BmpToSurface32(ReadBmpFile(folder / (name + std::to_string(look) + "." + format)));
        if (look == 0) width = pic.Width(), height = pic.Height();
        EXPECT_EQ(pic.Width(), width);
        EXPECT_EQ(pic.Height(), height);
      }
      // A missing x or y reads as -1, which fails Inside's non-negative check.
      const int x = theme.ReadInteger(name, "x", -1), y = theme.ReadInteger(name, "y", -1);
      EXPECT_TRUE(Inside({x, y, x + width, y + height}, bg.Width(), bg.Height()));
    }
    for (const std::string& suffix : w.textAreas) {
      const std::string name = w.form + suffix;
      SCOPED_TRACE(name);
      const TRect r = ThemeRect(theme, name);
      EXPECT_GT(r.Right - r.Left, 0);
      EXPECT_GT(r.Bottom - r.Top, 0);
      EXPECT_TRUE(Inside(r, bg.Width(), bg.Height()));
      EXPECT_EQ(theme.ReadString(name, "FontName", ""), "Andika");
    }
  }
}

TEST_P(ThemeVariantTest, BlobTemplatesHoldTheirBlobs) {
  const TThemeVariant& v = GetParam();
  const TIniFile theme(v.folder / "theme.ini");
  const struct {
    const char* part;
    int count;
  } rows[] = {{"Pal", 20}, {"Mix", 8}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.part);
    const std::string element = std::string("frmPaint") + row.part;
    const TGifPicture g = ReadGifFile(ElementFolder(v, "frmPaint") / (element + ".gif"));
    // A negative TransparentIndex means the GIF has no transparent colour, which would make the
    // opacity check below meaningless.
    ASSERT_GE(g.TransparentIndex, 0);
    const TRect place = ThemeRect(theme, element);
    // The template's top-left corner comes from the theme and its size from the GIF. Together they
    // must fit the variant's minimum screen.
    EXPECT_TRUE(Inside({place.Left, place.Top, place.Left + g.Width, place.Top + g.Height},
                       v.minWidth, v.minHeight));
    for (int i = 0; i < row.count; ++i) {
      const TRect blob = ThemeRect(theme, element + std::to_string(i));
      EXPECT_GT(blob.Right - blob.Left, 20) << i;
      EXPECT_TRUE(Inside(blob, g.Width, g.Height)) << i;
      // The blob shows: grey, opaque pixels in its middle.
      const int cx = (blob.Left + blob.Right) / 2, cy = (blob.Top + 2 * blob.Bottom) / 3;
      EXPECT_NE(g.Index(cx, cy), g.TransparentIndex) << i;
    }
    // A palette colour counts as grey when its low byte equals the next byte; the third byte is
    // not compared.
    for (TColor c : g.Palette)
      EXPECT_TRUE((c & 0xFF) == ((c >> 8) & 0xFF)) << "not grey";
  }
}

// From 1280 x 720 up a whole page fits; the shorter screens (800 x 600, 1024 x 600) show it with
// scroll bars in a page area that still takes most of the screen.
TEST_P(ThemeVariantTest, PageAreaHoldsAWholePage) {
  const TThemeVariant& v = GetParam();
  const TRect page = ThemeRect(TIniFile(v.folder / "theme.ini"), "frmPaintPage");
  // Screens 720 or more pixels high need at least a 700 x 500 area. Shorter ones need half the
  // width and three fifths of the height, so 800 x 600 needs 400 x 360.
  if (v.minHeight >= 720) {
    EXPECT_GE(page.Right - page.Left, 700);
    EXPECT_GE(page.Bottom - page.Top, 500);
  } else {
    EXPECT_GE(page.Right - page.Left, v.minWidth / 2);
    EXPECT_GE(page.Bottom - page.Top, v.minHeight * 3 / 5);
  }
  EXPECT_TRUE(Inside(page, v.minWidth, v.minHeight));
}

// The paper drawn into the coloring window's background lies inside the page area: just outside
// each edge's middle the background is the board, not paper white, whether the page fits the
// area or scrolls in it.
TEST_P(ThemeVariantTest, PaperStaysInsideThePageArea) {
  const TThemeVariant& v = GetParam();
  const TRect page = ThemeRect(TIniFile(v.folder / "theme.ini"), "frmPaintPage");
  const TSurface32 bg = ReadJpeg(ElementFolder(v, "frmPaint") / "frmPaintBg.jpg");
  // Probes 6 pixels outside the middle of each edge. Bottom and Right are exclusive, so Bottom + d
  // - 1 lies d pixels past the last row, matching Top - d before the first.
  const int mx = (page.Left + page.Right) / 2, my = (page.Top + page.Bottom) / 2, d = 6;
  for (const auto& [x, y] : {std::pair{mx, page.Top - d}, std::pair{mx, page.Bottom + d - 1},
                             std::pair{page.Left - d, my}, std::pair{page.Right + d - 1, my}}) {
    const TColor c = bg.Pixel(x, y);
    // A pixel counts as paper when all three bytes are 250 or more.
    const bool paper = (c & 0xFF) >= 250 && ((c >> 8) & 0xFF) >= 250 && ((c >> 16) & 0xFF) >= 250;
    EXPECT_FALSE(paper) << v.res << " at " << x << "," << y;
  }
}

TEST_P(ThemeVariantTest, CursorsHaveMaskColourAndPoints) {
  const TThemeVariant& v = GetParam();
  const TIniFile theme(v.folder / "theme.ini");
  const fs::path folder = ElementFolder(v, "Cursors");
  for (const char* name : kCursors) {
    SCOPED_TRACE(name);
    const TBmpImage mask = ReadBmpFile(folder / (std::string(name) + "M.bmp"));
    const TBmpImage color = ReadBmpFile(folder / (std::string(name) + "C.bmp"));
    EXPECT_EQ(mask.BitsPerPixel, 1);
    EXPECT_EQ(mask.Width, 32);
    EXPECT_EQ(mask.Height, 32);
    EXPECT_EQ(color.Width, 32);
    EXPECT_EQ(color.Height, 32);
    EXPECT_TRUE(theme.SectionExists(std::string("CursorPoint") + name));
    EXPECT_TRUE(theme.SectionExists(std::string("ColorPoint") + name));
    const int hx = theme.ReadInteger(std::string("CursorPoint") + name, "x", -1);
    const int hy = theme.ReadInteger(std::string("CursorPoint") + name, "y", -1);
    // The hot spot must lie inside the 32 x 32 picture; missing keys read as -1 and fail.
    EXPECT_TRUE(hx >= 0 && hx < 32 && hy >= 0 && hy < 32);
  }
  for (const char* name : kPointers) {
    SCOPED_TRACE(name);
    const auto bytes = ReadFileBytes(folder / name, 1 << 20);
    // 22 bytes cover the 6-byte header and one 16-byte directory entry, and 40 cover a bitmap
    // header. Byte 2 is the resource type, and bytes 6 and 7 are the first entry's width and
    // height.
    ASSERT_GE(bytes.size(), 22u + 40u);
    EXPECT_EQ(bytes[2], 2);  // a cursor, not an icon
    EXPECT_EQ(bytes[6], 32);
    EXPECT_EQ(bytes[7], 32);
  }
}

TEST_P(ThemeVariantTest, SoundsAreShortAndStartAndEndInSilence) {
  const fs::path folder = ElementFolder(GetParam(), "Sounds");
  for (const char* name : kSounds) {
    SCOPED_TRACE(name);
    const auto b = ReadFileBytes(folder / (std::string(name) + ".wav"), 1 << 22);
    ASSERT_GE(b.size(), 48u);
    ASSERT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    ASSERT_EQ(std::string(b.begin() + 8, b.begin() + 12), "WAVE");
    // Reads a little-endian 32-bit value. The top byte is cast to unsigned before it is shifted by
    // 24, so that shift stays out of signed int.
    const auto u32 = [&b](size_t at) {
      return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
             (static_cast<unsigned>(b[at + 3]) << 24);
    };
    // Offsets follow the canonical 44-byte header: channels at 22, sample rate at 24, bits per
    // sample at 34, data size at 40, samples from 44.
    const unsigned rate = u32(24), dataBytes = u32(40);
    EXPECT_EQ(b[22], 1);             // mono
    EXPECT_EQ(b[34], 16);            // 16-bit
    // Mono 16-bit means 2 bytes per sample. At 44100 Hz, up to 44099 samples pass.
    EXPECT_LT(dataBytes / 2, rate);  // under a second
    const auto sample = [&b](size_t i) {
      return static_cast<std::int16_t>(b[44 + 2 * i] | (b[45 + 2 * i] << 8));
    };
    const size_t n = dataBytes / 2;
    // Both the first and the last sample must be within 200 of zero on the 16-bit scale.
    EXPECT_LT(std::abs(sample(0)), 200);
    EXPECT_LT(std::abs(sample(n - 1)), 200);
  }
}

std::string VariantName(const ::testing::TestParamInfo<TThemeVariant>& row) {
  return "res" + row.param.res;
}

// One instance of each ThemeVariantTest is made per variant the settings list, each named "res"
// followed by the variant's key.
INSTANTIATE_TEST_SUITE_P(Generated, ThemeVariantTest, ::testing::ValuesIn(ThemeVariants()),
                         VariantName);

}  // namespace
}  // namespace hue::test
