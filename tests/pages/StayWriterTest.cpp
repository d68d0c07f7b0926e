// The background writer of the stay-colored files: the files hold the newest coloring of each
// page once it is waited for, nothing is lost when a write fails, and nothing is left unwritten
// when the writer goes.
#include "pages/StayWriter.h"

#include <gtest/gtest.h>

#include "TempDir.h"
#include "imaging/FileIO.h"
#include "imaging/PngCodec.h"

namespace hue {
namespace {

namespace fs = std::filesystem;

class StayWriterTest : public testing::TempDirTest {
 protected:
  // A job whose paint is one colour, and whose outline (when asked) has one black line.
  TStayJob Job(const std::string& entry, TColor colour, bool outline) const {
    TStayJob job{entry, StayColoredFiles(dir_ / "stay", entry), TSurface32(70, 9), std::nullopt,
                 "123 00000000000000ab"};
    for (int y = 0; y < 9; ++y)
      for (int x = 0; x < 70; ++x)
        job.Paint.SetPixel(x, y, colour);
    if (outline) {
      job.Outline.emplace(70, 9);
      job.Outline->FillRect({0, 4, 70, 5}, false);
    }
    return job;
  }
  static TColor PaintIn(const TStayFiles& files) {
    return DecodePng(ReadFileBytes(files.Paint, 1 << 20), "paint").Pixels.Pixel(69, 8);
  }
};

TEST_F(StayWriterTest, FilesHoldTheNewestColoringOfEachPage) {
  TStayWriter writer;
  for (TColor c = 1; c <= 5; ++c) {
    writer.Submit(Job("cat.wbx", c, c == 3));
    writer.Submit(Job("dog.wbx", c * 16, false));
  }
  writer.Wait("cat.wbx");
  const TStayFiles cat = StayColoredFiles(dir_ / "stay", "cat.wbx");
  EXPECT_EQ(PaintIn(cat), 5u);
  // The newest job keeps the page's own lines: the outline file of an older one goes.
  EXPECT_FALSE(fs::exists(cat.Outline));
  EXPECT_EQ(Get(cat.Identity), "123 00000000000000ab\r\n");
  writer.WaitAll();
  EXPECT_EQ(PaintIn(StayColoredFiles(dir_ / "stay", "dog.wbx")), 80u);
  EXPECT_TRUE(writer.TakeFailures().empty());
}

TEST_F(StayWriterTest, TheNewestColoringIsInTheWriterOrOnDisk) {
  // What a page shown again reads: the writer's copy while one is unwritten, else the file.
  TStayWriter writer;
  const TStayFiles cat = StayColoredFiles(dir_ / "stay", "cat.wbx");
  for (TColor c = 1; c <= 20; ++c) {
    writer.Submit(Job("cat.wbx", c, false));
    if (const auto job = writer.Unwritten("cat.wbx"))
      EXPECT_EQ(job->Paint.Pixel(0, 0), c);
    else
      EXPECT_EQ(PaintIn(cat), c);
  }
  writer.WaitAll();
  EXPECT_FALSE(writer.Unwritten("cat.wbx"));
  EXPECT_FALSE(writer.Unwritten("dog.wbx"));
}

TEST_F(StayWriterTest, OutlineIsWrittenWhenGiven) {
  TStayWriter writer;
  writer.Submit(Job("cat.wbx", 7, true));
  writer.Wait("cat.wbx");
  const auto lines = DecodePngMono(
      ReadFileBytes(StayColoredFiles(dir_ / "stay", "cat.wbx").Outline, 1 << 20), "outline");
  ASSERT_TRUE(lines);
  EXPECT_TRUE(*lines == *Job("cat.wbx", 7, true).Outline);
}

TEST_F(StayWriterTest, AFailedWriteHandsBackItsColoringUntilANewerOneLands) {
  Put(dir_ / "stay", "a file where the folder should be");
  TStayWriter writer;
  writer.Submit(Job("cat.wbx", 9, true));
  writer.WaitAll();
  std::vector<TStayWriter::TFailure> failed = writer.TakeFailures();
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0].Job.Entry, "cat.wbx");
  EXPECT_EQ(failed[0].Job.Paint.Pixel(0, 0), 9u);
  EXPECT_TRUE(failed[0].Job.Outline);
  EXPECT_NE(failed[0].Why.find("stay"), std::string::npos) << failed[0].Why;
  EXPECT_TRUE(writer.TakeFailures().empty());  // handed back once

  // A failure not yet taken goes once a newer job of the page is given: it holds newer coloring.
  writer.Submit(Job("cat.wbx", 10, true));
  writer.WaitAll();
  fs::remove(dir_ / "stay");
  writer.Submit(Job("cat.wbx", 11, false));
  writer.WaitAll();
  EXPECT_TRUE(writer.TakeFailures().empty());
  EXPECT_EQ(PaintIn(StayColoredFiles(dir_ / "stay", "cat.wbx")), 11u);
}

TEST_F(StayWriterTest, EveryJobIsWrittenBeforeTheWriterGoes) {
  {
    TStayWriter writer;
    for (int i = 0; i < 4; ++i)
      writer.Submit(Job("page" + std::to_string(i) + ".wbx", 40 + i, false));
  }
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(PaintIn(StayColoredFiles(dir_ / "stay", "page" + std::to_string(i) + ".wbx")),
              static_cast<TColor>(40 + i));
}

TEST_F(StayWriterTest, WaitingForAPageWithoutJobsReturnsAtOnce) {
  TStayWriter writer;
  writer.Wait("never.wbx");
  writer.WaitAll();
  EXPECT_TRUE(writer.TakeFailures().empty());
}

}  // namespace
}  // namespace hue
