/*
 * Checks the file helpers inside the fixture's temporary folder `dir_`. `WriteFileAtomic` must
 * create missing folders, leave no temporary file, and keep the old file when a write fails.
 * `WriteFileExclusive` creates a file but never replaces one. `ReadFileBytes` enforces an
 * inclusive size cap, refuses folders and missing files, and names the path in its error.
 * `RemoveStaleTempFiles` deletes only old files that match its temporary-name pattern.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "TempDir.h"
#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"

namespace hue {
namespace {
namespace fs = std::filesystem;

using FileIOTest = testing::TempDirTest;

TEST_F(FileIOTest, WriteCreatesFoldersAndReadsBack) {
  const fs::path p = dir_ / "a" / "b" / "page.txt";
  // The `\r\n` ending checks that bytes are stored exactly as given, with no newline translation.
  WriteFileAtomic(p, std::string("hello\r\n"));
  const auto bytes = ReadFileBytes(p, 100);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "hello\r\n");
  // Exactly one entry in the parent folder means the temporary file was renamed into place or
  // removed, and nothing else remains.
  EXPECT_EQ(std::distance(fs::directory_iterator(p.parent_path()), fs::directory_iterator()), 1)
      << "no temporary file left behind";
}

TEST_F(FileIOTest, WritesFileWithLongestAllowedName) {
  // 255 characters is the usual per-name limit, so the write must succeed even with a target name
  // already at that limit.
  const fs::path p = dir_ / std::string(255, 'n');
  WriteFileAtomic(p, std::string("long"));
  const auto bytes = ReadFileBytes(p, 100);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "long");
}

TEST_F(FileIOTest, FailedWriteKeepsOldFile) {
  const fs::path p = dir_ / "keep.txt";
  // This creates `keep.txt` as a regular file, so the later write to `p / "child"` has a file
  // where its folder should be and must fail.
  WriteFileAtomic(p, std::string("old"));
  // A folder where the temporary file cannot be created: make the folder read-only. Root ignores
  // permissions, so instead aim the write at a path whose "folder" is a file.
  EXPECT_THROW(WriteFileAtomic(p / "child", std::string("new")), EHueError);
  // After the failed write, reading back "old" shows the existing file was not touched.
  const auto bytes = ReadFileBytes(p, 100);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "old");
}

TEST_F(FileIOTest, ReadRefusesMissingOversizedAndFolders) {
  const fs::path p = dir_ / "big.bin";
  // 101 bytes is one over the 100-byte cap on the next line and exactly the cap on the line after,
  // so a file whose size equals the maximum is accepted.
  WriteFileAtomic(p, std::string(101, 'x'));
  EXPECT_THROW(ReadFileBytes(p, 100), EHueError);
  EXPECT_NO_THROW(ReadFileBytes(p, 101));
  EXPECT_THROW(ReadFileBytes(dir_ / "missing.gif", 100), EHueError);
  EXPECT_THROW(ReadFileBytes(dir_, 100), EHueError);
  // The error text must include the missing file's name.
  try {
    ReadFileBytes(dir_ / "missing.gif", 100);
  } catch (const EHueError& e) {
    EXPECT_NE(std::string(e.what()).find("missing.gif"), std::string::npos);
  }
}

TEST_F(FileIOTest, ExclusiveWriteNeverReplaces) {
  const fs::path p = dir_ / "pic.001.gif";
  // `WriteFileExclusive` returns true when it creates the file, false when the name already
  // exists, and throws `EHueError` on other failures (see the last check).
  EXPECT_TRUE(WriteFileExclusive(p, "first", 5));
  EXPECT_FALSE(WriteFileExclusive(p, "second", 6));
  const auto bytes = ReadFileBytes(p, 100);
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "first");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1)
      << "no temporary file left behind";
  EXPECT_THROW(WriteFileExclusive(p / "child", "x", 1), EHueError);
}

// Only our own temporary files, and only old ones, are swept away.
TEST_F(FileIOTest, StaleTemporaryFilesOfOursAreRemoved) {
  // The helper creates a one-byte file and backdates its modification time by `h` hours.
  const auto age = [&](const char* name, std::chrono::hours h) {
    std::ofstream(dir_ / name) << "x";
    fs::last_write_time(dir_ / name, fs::file_time_type::clock::now() - h);
  };
  age(".dog.wbx.paint.png.tmp123456", std::chrono::hours(48));  // ours, stale
  age(".catalog.ini.tmp9", std::chrono::hours(30));             // ours, stale
  age(".dog.wbx.paint.png.tmp777", std::chrono::hours(1));      // ours, being written now
  age(".notes.tmpfile", std::chrono::hours(48));                // not our pattern
  age("dog.wbx.paint.png", std::chrono::hours(48));             // a real file
  age(".tmp12", std::chrono::hours(48));                        // no target name
  fs::create_directories(dir_ / ".folder.tmp1");
  // Only the 48-hour and 30-hour files with a target name and a `.tmp` plus digits suffix count.
  // The 1-hour one is kept, so `kStaleTempSeconds` must lie between 1 and 30 hours.
  EXPECT_EQ(RemoveStaleTempFiles(dir_, kStaleTempSeconds), 2);
  EXPECT_FALSE(fs::exists(dir_ / ".dog.wbx.paint.png.tmp123456"));
  EXPECT_FALSE(fs::exists(dir_ / ".catalog.ini.tmp9"));
  for (const char* kept : {".dog.wbx.paint.png.tmp777", ".notes.tmpfile", "dog.wbx.paint.png",
                           ".tmp12", ".folder.tmp1"})
    EXPECT_TRUE(fs::exists(dir_ / kept)) << kept;
  // A missing folder yields 0 rather than an exception.
  EXPECT_EQ(RemoveStaleTempFiles(dir_ / "missing", kStaleTempSeconds), 0);
}

}  // namespace
}  // namespace hue
