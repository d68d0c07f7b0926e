/*
 * Tests TIniFile, which reads the file from disk on every call instead of keeping a copy. Covered
 * are typed reads with defaults, case-insensitive names, CR LF output and creating the file and
 * its folders on the first write. Also covered are default files that fill in missing keys, a 4
 * MiB size limit, refused key names, and failed writes or cancelled Update calls that keep the old
 * file. The last test forks two writer processes and reads meanwhile, showing that no key is lost,
 * readers only ever see whole files, and only the file and its lock file remain.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <ostream>

#include <cstdio>
#include <filesystem>
#include <string>

#include "TempDir.h"
#include "imaging/ErrorReport.h"
#include "pages/FileLock.h"
#include "pages/IniFile.h"

namespace hue {
namespace {
namespace fs = std::filesystem;

class IniFileTest : public testing::TempDirTest {};

struct TypedCase {
  const char* name;
  // A missing key still has its [Coloring] section present.
  const char* stored;  // nullptr: key missing
  int intDefault;
  int intValue;
  bool boolDefault;
  bool boolValue;
};

// Names the row in test listings.
void PrintTo(const TypedCase& c, std::ostream* os) {
  *os << c.name;
}

class IniFileTypedTest : public testing::TempDirTest,
                         public ::testing::WithParamInterface<TypedCase> {};

TEST_P(IniFileTypedTest, ReadsIntegersAndBooleans) {
  const TypedCase& c = GetParam();
  const fs::path p = dir_ / "typed.ini";
  // The test file uses LF line ends; reading accepts them.
  Put(p, c.stored ? std::string("[Coloring]\nKey=") + c.stored + "\n" : "[Coloring]\n");
  const TIniFile ini(p);
  EXPECT_EQ(ini.ReadInteger("Coloring", "Key", c.intDefault), c.intValue);
  EXPECT_EQ(ini.ReadBool("Coloring", "Key", c.boolDefault), c.boolValue);
}

// "$FF" reads as hex 255, and any nonzero integer reads as true. The words "yes" and "true", an
// empty value and the out-of-range 4294967296 are not integers, so both reads return their
// defaults.
INSTANTIATE_TEST_SUITE_P(Table, IniFileTypedTest,
                         ::testing::Values(TypedCase{"Missing", nullptr, 10, 10, true, true},
                                           TypedCase{"Zero", "0", 10, 0, true, false},
                                           TypedCase{"One", "1", 10, 1, false, true},
                                           TypedCase{"Two", "2", 10, 2, false, true},
                                           TypedCase{"Negative", "-1", 10, -1, false, true},
                                           TypedCase{"Hex", "$FF", 10, 255, false, true},
                                           TypedCase{"WordYes", "yes", 10, 10, true, true},
                                           TypedCase{"WordTrue", "true", 10, 10, false, false},
                                           TypedCase{"Empty", "", 7, 7, true, true},
                                           TypedCase{"Overflow", "4294967296", 7, 7, false, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// Reading a missing file creates nothing. The first write creates both missing folders and the
// file, writes CR LF lines, keeps backslashes and angle brackets as given, and stores false as 0.
TEST_F(IniFileTest, MissingFileReadsDefaultsAndWriteCreatesFileAndFolder) {
  const fs::path p = dir_ / "sub" / "dir" / "Hueland.ini";
  TIniFile ini(p);
  EXPECT_EQ(ini.ReadString("System", "Theme", "none"), "none");
  EXPECT_TRUE(ini.ReadSections().empty());
  EXPECT_FALSE(fs::exists(p)) << "reading creates nothing";
  ini.WriteString("System", "Theme", "Themes\\Kids\\<res>");
  ini.WriteInteger("System", "Count", -3);
  ini.WriteBool("System", "ShowSplash", false);
  EXPECT_EQ(Get(p), "[System]\r\nTheme=Themes\\Kids\\<res>\r\nCount=-3\r\nShowSplash=0\r\n");
  EXPECT_EQ(ini.ReadString("system", "THEME", ""), "Themes\\Kids\\<res>");
}

// Nothing is cached: a write through another TIniFile, or an overwrite by another program, shows
// on the next read.
TEST_F(IniFileTest, EveryReadSeesTheFileAsItIsNow) {
  const fs::path p = dir_ / "shared.ini";
  const TIniFile reader(p);
  TIniFile writer(p);
  EXPECT_EQ(reader.ReadInteger("Coloring", "MaxHistory", 10), 10);
  writer.WriteInteger("Coloring", "MaxHistory", 3);
  EXPECT_EQ(reader.ReadInteger("Coloring", "MaxHistory", 10), 3);
  Put(p, "[Coloring]\nMaxHistory=4\n");  // an editor that writes in place
  EXPECT_EQ(reader.ReadInteger("Coloring", "MaxHistory", 10), 4);
}

// Keys keep their file order while lookups ignore case. WriteSectionValues replaces the section in
// the given order, which moves a.wbx behind c.wbx.
TEST_F(IniFileTest, SectionListsEraseAndDelete) {
  const fs::path p = dir_ / "catalog.ini";
  Put(p, "[Catalog]\nb.wbx=\na.wbx=\n[Other]\nx=1\n");
  TIniFile ini(p);
  EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"Catalog", "Other"}));
  EXPECT_EQ(ini.ReadSection("catalog"), (std::vector<std::string>{"b.wbx", "a.wbx"}));
  EXPECT_EQ(ini.ReadSectionValues("Other"), (std::vector<TIniEntry>{{"x", "1"}}));
  EXPECT_TRUE(ini.ValueExists("Catalog", "A.WBX"));
  ini.DeleteKey("Catalog", "b.wbx");
  ini.EraseSection("other");
  EXPECT_EQ(Get(p), "[Catalog]\r\na.wbx=\r\n");
  ini.WriteSectionValues("Catalog", {{"c.wbx", ""}, {"a.wbx", ""}});
  EXPECT_EQ(ini.ReadSection("Catalog"), (std::vector<std::string>{"c.wbx", "a.wbx"}));
  EXPECT_FALSE(ini.SectionExists("Other"));
}

// A user's file over a household's over a shipped one: values key by key, listed sections
// whole from the first file that has them, writes only into the user's file.
TEST_F(IniFileTest, DefaultFilesFillInMissingKeysAndListedSectionsComeWhole) {
  // house and shipped are the default files, in priority order after the user's file.
  const fs::path user = dir_ / "user.ini", house = dir_ / "house.ini", shipped = dir_ / "ship.ini";
  Put(house, "[Coloring]\nMaxHistory=4\n[Palettes]\nSea=1\n");
  Put(shipped,
      "[Coloring]\nMaxHistory=10\nHideTaskbar=1\n[Palettes]\nBright=1\nSea=1\n"
      "[Themes]\nSunny=1\n");
  const std::string houseBefore = Get(house), shippedBefore = Get(shipped);
  TIniFile ini(user, {house, shipped});
  // 4 comes from house over shipped's 10, while HideTaskbar exists only in shipped.
  EXPECT_EQ(ini.ReadInteger("Coloring", "MaxHistory", 0), 4);
  EXPECT_TRUE(ini.ReadBool("Coloring", "HideTaskbar", false));
  // Palettes comes whole from house, with just Sea; shipped's Bright is not merged in.
  EXPECT_EQ(ini.ReadSection("Palettes"), (std::vector<std::string>{"Sea"}));
  EXPECT_TRUE(ini.SectionExists("Themes"));
  ini.WriteInteger("Coloring", "MaxHistory", 7);
  // The empty list leaves a bare [Palettes] header in the user's file, which hides the default
  // lists.
  ini.WriteSectionValues("Palettes", {});
  EXPECT_EQ(ini.ReadInteger("Coloring", "MaxHistory", 0), 7);
  EXPECT_TRUE(ini.ReadBool("Coloring", "HideTaskbar", false));
  EXPECT_TRUE(ini.ReadSection("Palettes").empty()) << "an emptied list stays empty";
  // ReadText merges all three layers, each key from the highest layer that has it.
  const TIniText all = ini.ReadText();
  EXPECT_EQ(all.Find("Coloring", "MaxHistory"), "7");
  EXPECT_EQ(all.Find("Coloring", "HideTaskbar"), "1");
  EXPECT_EQ(all.Find("Themes", "Sunny"), "1");
  EXPECT_EQ(Get(house), houseBefore);
  EXPECT_EQ(Get(shipped), shippedBefore);
  // Only the user's file changes, and it holds only what was written into it.
  EXPECT_EQ(Get(user), "[Coloring]\r\nMaxHistory=7\r\n\r\n[Palettes]\r\n");
}

// Erasing or deleting something absent changes nothing, so no file is made.
TEST_F(IniFileTest, EditsOfAMissingFileThatChangeNothingCreateNothing) {
  const fs::path p = dir_ / "none.ini";
  TIniFile ini(p);
  ini.EraseSection("S");
  ini.DeleteKey("S", "k");
  EXPECT_FALSE(fs::exists(p));
}

// 4u << 20 is 4 MiB. With the 10-byte header and entry in front, the file is over the limit, so
// reads give defaults and writes throw without touching it.
TEST_F(IniFileTest, OversizedFileReadsEmptyAndIsNeverOverwritten) {
  const fs::path p = dir_ / "big.ini";
  const std::string big = "[S]\r\nk=v\r\n" + std::string(4u << 20, ';');
  Put(p, big);
  TIniFile ini(p);
  EXPECT_EQ(ini.ReadString("S", "k", "default"), "default");
  EXPECT_THROW(ini.WriteString("S", "j", "1"), EHueError);
  EXPECT_EQ(fs::file_size(p), big.size());
  // 10 bytes of header and entry plus 4 MiB - 10 semicolons is exactly 4 MiB, which still reads. A
  // write that would grow it past the limit throws and leaves the file readable.
  Put(p, "[S]\r\nk=v\r\n" + std::string((4u << 20) - 10, ';'));  // exactly 4 MiB is fine
  EXPECT_EQ(ini.ReadString("S", "k", "default"), "v");
  EXPECT_THROW(ini.WriteString("S", "j", "1"), EHueError) << "the result would be unreadable";
  EXPECT_EQ(ini.ReadString("S", "k", "default"), "v");
}

TEST_F(IniFileTest, RefusedNameCreatesNothing) {
  const fs::path p = dir_ / "new" / "x.ini";
  TIniFile ini(p);
  // A key containing '=' is refused before any folder is created.
  EXPECT_THROW(ini.WriteString("Catalog", "a=b.wbx", ""), EHueError);
  EXPECT_FALSE(fs::exists(p.parent_path()));
}

TEST_F(IniFileTest, UnwritableTargetThrowsAndKeepsTheOldFile) {
  const fs::path p = dir_ / "x.ini";
  Put(p, "[S]\r\nk=1\r\n");
  // The parent of child.ini is a regular file, so no folder can be made for it.
  TIniFile blocked(p / "child.ini");  // its "folder" is a file
  EXPECT_THROW(blocked.WriteString("S", "k", "2"), EHueError);
  TIniFile ini(p);
  // The callback edits t and then throws, so Update rethrows and the edit is dropped.
  EXPECT_THROW(ini.Update([](TIniText& t) {
    t.Set("S", "k", "2");
    throw EHueError("cancelled");
  }),
               EHueError);
  EXPECT_EQ(Get(p), "[S]\r\nk=1\r\n");
}

// Counts the entries of section "S" if the bytes are a whole file written by TIniFile: every
// line ends with CR LF and every line after the header is an entry. -1 for a torn file.
int WholeFileEntries(const std::string& bytes) {
  // Empty bytes count as zero entries, which covers reads before the first write.
  if (bytes.empty()) return 0;
  // A whole file starts with the header and ends with CR LF.
  if (bytes.rfind("[S]\r\n", 0) != 0 || bytes.substr(bytes.size() - 2) != "\r\n") return -1;
  int lines = 0;
  // Counts every CR LF pair, i.e. every line.
  for (size_t i = 0; i + 1 < bytes.size(); ++i)
    lines += bytes[i] == '\r' && bytes[i + 1] == '\n';
  const TIniText text(bytes);
  const int entries = static_cast<int>(text.Keys("S").size());
  // A whole file has the header line plus one line per entry. Any other count means a line was cut
  // or did not parse as an entry.
  return entries == lines - 1 ? entries : -1;
}

TEST_F(IniFileTest, TwoWritingProcessesLoseNoKeyAndReadersNeverSeeATornFile) {
  const fs::path p = dir_ / "shared.ini";
  constexpr int kKeys = 1000;
  pid_t writers[2];
  for (int w = 0; w < 2; ++w) {
    writers[w] = ::fork();
    ASSERT_GE(writers[w], 0);
    // The child writes its kKeys keys and leaves through _exit, returning 1 on any exception, so
    // the test framework copied from the parent is never shut down in it.
    if (writers[w] == 0) {
      int rc = 0;
      try {
        TIniFile ini(p);
        const std::string prefix = w == 0 ? "a" : "b";
        for (int i = 0; i < kKeys; ++i)
          ini.WriteInteger("S", prefix + std::to_string(i), i);
      } catch (const std::exception& e) {
        std::fprintf(stderr, "writer %d: %s\n", w, e.what());
        rc = 1;
      }
      ::_exit(rc);
    }
  }
  // Read while they write: each write adds a key, so a whole file never holds fewer keys than
  // one read before it.
  int seen = 0, reads = 0, running = 2;
  // -1 marks a writer that has not been collected yet.
  int status[2] = {-1, -1};
  while (running > 0) {
    const int n = WholeFileEntries(Get(p));
    // Writes only add keys, so the count never drops; -1 from a torn file also fails here.
    ASSERT_GE(n, seen) << "torn or shrunken file after " << reads << " reads";
    seen = n;
    ++reads;
    ::usleep(100);  // leave the writers some of the machine
    for (int w = 0; w < 2; ++w)
      if (status[w] == -1 && ::waitpid(writers[w], &status[w], WNOHANG) == 0) status[w] = -1;
    running = (status[0] == -1) + (status[1] == -1);
  }
  for (int w = 0; w < 2; ++w)
    EXPECT_TRUE(WIFEXITED(status[w]) && WEXITSTATUS(status[w]) == 0);
  const TIniFile ini(p);
  // 2 x 1000 keys with their values: neither writer lost the other's keys.
  ASSERT_EQ(ini.ReadSection("S").size(), 2u * kKeys);
  for (int i = 0; i < kKeys; ++i) {
    ASSERT_EQ(ini.ReadInteger("S", "a" + std::to_string(i), -1), i);
    ASSERT_EQ(ini.ReadInteger("S", "b" + std::to_string(i), -1), i);
  }
  // The lock file stays after the writers finish, and the folder holds exactly it and the INI
  // file.
  EXPECT_TRUE(fs::exists(TFileLock::LockFileOf(p)));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2)
      << "only the file and its lock file, no temporary files left";
}

}  // namespace
}  // namespace hue
