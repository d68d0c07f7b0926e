// Recorded coloring runs: the text format, and a realistic run replayed onto a page whose result
// pictures are stored next to the recording. After an intended change of how the tools paint,
// run this test once with HUE_WRITE_RESULTS=1 to store the new result pictures, and look at them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "GardenPage.h"
#include "PictureGrid.h"
#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"
#include "imaging/Painter.h"
#include "imaging/PngCodec.h"
#include "imaging/PngWriter.h"
#include "imaging/PointerRecording.h"

namespace hue {
namespace {
namespace fs = std::filesystem;
using TKind = TRecordedEvent::TKind;

const fs::path kDir = fs::path(HUE_TEST_DATA_DIR) / "recordings";

TEST(PointerRecordingTest, ReadsEveryKindOfLineAndSkipsCommentsAndBlanks) {
  const auto events = ParsePointerRecording(
      "# a run\n\ntool mbrush\r\ncolor FF8000\nsize 200\nmix darken\n  down 3 -4\nmove 5 6\nup 7 8",
      "run.txt");
  ASSERT_EQ(events.size(), 7u);
  const struct {
    TKind kind;
    int a, b;
  } want[] = {{TKind::Tool, pmMBrush, 0}, {TKind::Color, 0xFF8000, 0}, {TKind::Size, 200, 0},
              {TKind::Mix, mmDarken, 0},  {TKind::Down, 3, -4},        {TKind::Move, 5, 6},
              {TKind::Up, 7, 8}};
  for (std::size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].Kind, want[i].kind) << i;
    EXPECT_EQ(events[i].A, want[i].a) << i;
    EXPECT_EQ(events[i].B, want[i].b) << i;
  }
}

class BadRecordingLine : public ::testing::TestWithParam<const char*> {};

TEST_P(BadRecordingLine, IsRefusedNamingTheRecordingAndTheLine) {
  const std::string text = std::string("tool fill\n# fine so far\n") + GetParam() + "\n";
  try {
    ParsePointerRecording(text, "kid.txt");
    FAIL() << "accepted";
  } catch (const EHueError& e) {
    EXPECT_NE(std::string(e.what()).find("\"kid.txt\" cannot be read at line 3"), std::string::npos)
        << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, BadRecordingLine,
                         ::testing::Values("tool crayon", "tool", "color 12345", "color GG0000",
                                           "color -12345", "size 0", "size 201", "size 1x",
                                           "mix sideways", "move 1", "down a b", "up 1 2 3",
                                           "jump 1 2", "move 99999999 0"));

TEST(PointerRecordingTest, ReplayPaintsWithTheRecordedToolAndColour) {
  TPainter painter;
  painter.AssignPicture(testgrid::Make32({"......", ".####.", ".#..#.", ".####.", "......"}), true);
  const int pointer = ReplayPointerRecording(
      painter, ParsePointerRecording("tool fill\ncolor FF0000\ndown 2 2\nup 2 2\n"
                                     "tool brush\nsize 1\ncolor 00FF00\ndown 0 4\nmove 5 4\nup 5 4",
                                     "small.txt"));
  EXPECT_EQ(pointer, 5);
  // 'r' and 'g' of the test grid are red and green as the canvas stores them.
  EXPECT_TRUE(testgrid::SameGrid(testgrid::ToRows(painter.PaintLayer()),
                                 {"......", ".####.", ".#rr#.", ".####.", "gggggg"}));
}

// The stored result of the garden run: the paint layer in colour, the line drawing in black and
// white.
void CheckOrStore(const TSurface32& got, const fs::path& file) {
  if (std::getenv("HUE_WRITE_RESULTS")) {
    const auto png = EncodePng(got);
    WriteFileAtomic(file, png.data(), png.size());
    return;
  }
  ASSERT_TRUE(fs::exists(file)) << file << " is missing; run with HUE_WRITE_RESULTS=1";
  const TPngPicture want = DecodePng(ReadFileBytes(file, 64u << 20), file.string());
  EXPECT_TRUE(testgrid::SameSurface(got, want.Pixels)) << file.filename();
}

TSurface32 AsColour(const TSurface1& outline) {
  TSurface32 s(outline.Width(), outline.Height());
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      s.Row(y)[x] = outline.IsWhite(x, y) ? 0xFFFFFFu : 0u;
  return s;
}

TEST(PointerRecordingTest, GardenRunGivesTheStoredPictures) {
  const auto bytes = ReadFileBytes(kDir / "garden.txt", 1u << 20);
  const auto events = ParsePointerRecording(std::string(bytes.begin(), bytes.end()), "garden.txt");
  TPainter painter;
  painter.AssignPicture(testing::GardenPage(), true);
  EXPECT_EQ(ReplayPointerRecording(painter, events), 769);
  EXPECT_FALSE(painter.Drawing());
  CheckOrStore(painter.PaintLayer(), kDir / "garden-paint.png");
  CheckOrStore(AsColour(painter.OutlineLayer()), kDir / "garden-outline.png");
  if (std::getenv("HUE_WRITE_RESULTS")) GTEST_SKIP() << "result pictures stored";
}

}  // namespace
}  // namespace hue
