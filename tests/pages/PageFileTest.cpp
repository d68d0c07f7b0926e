/*
 * Tests TWBGraphic, a coloring page kept in a .wbx file with title, author, description, size and
 * a GIF picture, written through TWBFileStream with its bytes scrambled. The tests cover round
 * trips, the on-disk byte rule, extension checks, older and newer versions, damaged, cut short and
 * oversized files, text length limits, and how the Modified flag and FileName follow each call.
 * Tests compare the recorded messages exactly. RawPage builds files field by field for layouts the
 * writer never produces.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../imaging/ResourceLimits.h"
#include "TempDir.h"
#include "imaging/ErrorReport.h"
#include "imaging/FileIO.h"
#include "imaging/GifCodec.h"
#include "pages/PageFile.h"
#include "pages/PageStream.h"

namespace hue {
namespace {
using TBytes = std::vector<std::uint8_t>;

// Records every message box; message keys translate to "<key> %s" so the file name shows.
class PageFileTest : public testing::TempDirTest {
 protected:
  // TearDown restores both hooks saved here, so later tests get the previous handlers.
  void SetUp() override {
    TempDirTest::SetUp();
    old_show_ = SetShowErrorHook([this](const std::string& t) { shown_.push_back(t); });
    old_translate_ = SetTranslateHook([](const std::string& key) { return key + " %s"; });
  }
  void TearDown() override {
    SetShowErrorHook(old_show_);
    SetTranslateHook(old_translate_);
    TempDirTest::TearDown();
  }
  std::string File(const std::string& name) const { return (dir_ / name).string(); }

  // A 9 by 5 outline with a white inside; '.' marks white cells and '#' black ones.
  static TSurface1 Art() {
    const char* rows[] = {"#########", "#.......#", "#..###..#", "#.......#", "#########"};
    TSurface1 s(9, 5);
    for (int y = 0; y < 5; ++y)
      for (int x = 0; x < 9; ++x)
        s.SetWhite(x, y, rows[y][x] == '.');
    return s;
  }
  // Non-ASCII title and author, plus a description with CRLF breaks and an empty line, so round
  // trips check that UTF-8 and line ends are kept.
  static TWBGraphic SamplePage() {
    TWBGraphic page;
    page.SetTitle("Der Bär im Wald");
    page.SetAuthor("Åsa Öberg");
    page.SetDescription("Line one\r\nLine two\r\n\r\nLast line");
    page.AssignPicture(Art());
    return page;
  }
  // A page file written field by field, for layouts our writer never makes.
  static TBytes RawPage(std::uint8_t version, bool sizes, const TBytes& picture) {
    // true turns scrambling on, as in a real page file. Fields follow in order: signature, version
    // byte, title, author, description, then the optional sizes (height 5 before width 9, as the
    // reader takes them), then the picture bytes.
    TWBFileStream s(TBytes{}, true);
    s.Write(kWBSignature, 4);
    s.WriteByte(version);
    s.WriteShortStr("Old page");
    s.WriteShortStr("Somebody");
    s.WriteWordStr("Two\r\nlines");
    if (sizes) {
      s.WriteSmallInt(5);
      s.WriteSmallInt(9);
    }
    s.Write(picture.data(), picture.size());
    return s.Bytes();
  }

  std::vector<std::string> shown_;
  TShowErrorHook old_show_;
  TTranslateHook old_translate_;
};

// Saving clears Modified and sets FileName. A fresh object then reads every field back, with
// version 2, the size taken from the picture and the same GIF, and shows no message.
TEST_F(PageFileTest, RoundTripReadsBackEveryFieldWithAFreshStream) {
  TWBGraphic page = SamplePage();
  EXPECT_TRUE(page.Modified());
  page.SaveToFile(File("bear.wbx"));
  EXPECT_FALSE(page.Modified());
  EXPECT_EQ(page.FileName(), File("bear.wbx"));

  TWBGraphic back;
  back.LoadFromFile(File("bear.wbx"));
  EXPECT_TRUE(shown_.empty());
  EXPECT_EQ(back.Title(), "Der Bär im Wald");
  EXPECT_EQ(back.Author(), "Åsa Öberg");
  EXPECT_EQ(back.Description(), "Line one\r\nLine two\r\n\r\nLast line");
  EXPECT_EQ(back.Version(), 2);
  EXPECT_EQ(back.Width(), 9);
  EXPECT_EQ(back.Height(), 5);
  EXPECT_EQ(back.Picture(), GifFromSurface1(Art()));
  EXPECT_FALSE(back.Modified());
  EXPECT_EQ(back.FileName(), File("bear.wbx"));
}

// Reads the file's raw bytes to check the scrambling rule; a scrambling stream over them gives
// back the plain first byte.
TEST_F(PageFileTest, BytesOnDiskAreScrambledFromTheSeed) {
  SamplePage().SaveToFile(File("p.wbx"));
  const TBytes disk = ReadFileBytes(File("p.wbx"), 1 << 20);
  // The format's constants: the first byte is 'W' XOR the seed, and each key follows from the
  // byte stored before it. Changing them would make every existing page unreadable.
  ASSERT_GE(disk.size(), 4u);
  EXPECT_EQ(disk[0], 'W' ^ 0x6B);
  EXPECT_EQ(disk[1], 'B' ^ ((disk[0] * 109) % 251 + 4));
  EXPECT_NE(std::string(disk.begin(), disk.begin() + 3), "WBF");
  TWBFileStream plain(disk, true);
  EXPECT_EQ(plain.ReadByte(), 'W');
}

// For each bad name, save and load both refuse with EAbort before touching the disk. No file
// appears, the title is kept, and one message per call names the file. The ".wbx" match ignores
// case and looks only at the last extension of the file name, so "dir.wbx/page" fails.
TEST_F(PageFileTest, ExtensionIsCheckedBeforeAnyFileIsTouched) {
  struct TCase {
    const char* name;
    bool ok;
  };
  const TCase cases[] = {{"page.WBX", true},      {"page.Wbx", true}, {"page.gif", false},
                         {"page.wbx.gif", false}, {"page", false},    {"dir.wbx/page", false}};
  for (const TCase& c : cases) {
    shown_.clear();
    TWBGraphic page = SamplePage();
    if (c.ok) {
      EXPECT_NO_THROW(page.SaveToFile(File(c.name))) << c.name;
      // Loading the header of the file just saved shows an accepted name reads back too.
      EXPECT_NO_THROW(page.LoadHeader(File(c.name))) << c.name;
      continue;
    }
    EXPECT_THROW(page.SaveToFile(File(c.name)), EAbort) << c.name;
    EXPECT_FALSE(std::filesystem::exists(File(c.name))) << c.name;
    EXPECT_EQ(page.Title(), "Der Bär im Wald") << "the page is unchanged";
    EXPECT_THROW(page.LoadFromFile(File(c.name)), EAbort) << c.name;
    ASSERT_EQ(shown_.size(), 2u) << c.name;
    EXPECT_EQ(shown_[0], "errSaveBadExt " + File(c.name));
    EXPECT_EQ(shown_[1], "errOpenBadExt " + File(c.name));
    EXPECT_EQ(page.FileName(), "");
  }
}

TEST_F(PageFileTest, MissingAndForeignFilesAreRefusedLeavingThePageAsItWas) {
  TWBGraphic page = SamplePage();
  page.SaveToFile(File("mine.wbx"));
  EXPECT_THROW(page.LoadFromFile(File("missing.wbx")), EAbort);
  EXPECT_EQ(shown_.back(), "errOpenNoExist " + File("missing.wbx"));

  WriteFileAtomic(File("gif.wbx"), EncodeGif(GifFromSurface1(Art())));
  // false writes the same fields unscrambled, which the reader must reject as corrupt.
  TWBFileStream unscrambled(TBytes{}, false);
  SamplePage().WriteTo(unscrambled);
  WriteFileAtomic(File("plain.wbx"), unscrambled.Bytes());
  WriteFileAtomic(File("empty.wbx"), TBytes{});
  for (const char* name : {"gif.wbx", "plain.wbx", "empty.wbx"}) {
    EXPECT_THROW(page.LoadFromFile(File(name)), EAbort) << name;
    EXPECT_EQ(shown_.back(), "errCorrupt " + File(name));
    // A failed load clears FileName, set by the earlier save, yet keeps the title and size.
    EXPECT_EQ(page.FileName(), "");
    EXPECT_EQ(page.Title(), "Der Bär im Wald");
    EXPECT_EQ(page.Width(), 9);
  }
}

// Versions 0 and 1 carry no size fields, while 3 and 255 carry them like version 2. All read the
// same description and picture, and saving again writes version 2 with sizes.
TEST_F(PageFileTest, OlderAndNewerVersions) {
  const TBytes gif = EncodeGif(GifFromSurface1(Art()));
  struct TCase {
    std::uint8_t version;
    bool sizes;
  };
  for (const TCase& c : {TCase{1, false}, TCase{0, false}, TCase{3, true}, TCase{255, true}}) {
    WriteFileAtomic(File("v.wbx"), RawPage(c.version, c.sizes, gif));
    TWBGraphic header;
    header.LoadHeader(File("v.wbx"));
    EXPECT_EQ(header.Version(), c.version);
    EXPECT_EQ(header.Description(), "Two\r\nlines");
    EXPECT_EQ(header.Width(), c.sizes ? 9 : 0) << int(c.version);
    EXPECT_TRUE(header.Picture().IsEmpty()) << "LoadHeader never reads the picture";
    TWBGraphic full;
    full.LoadFromFile(File("v.wbx"));
    EXPECT_EQ(full.Picture(), GifFromSurface1(Art())) << int(c.version);
    EXPECT_EQ(full.Height(), 5);
    EXPECT_TRUE(shown_.empty()) << int(c.version);
    // Written back in the current layout.
    full.SaveToFile(File("v2.wbx"));
    TWBGraphic again;
    again.LoadHeader(File("v2.wbx"));
    EXPECT_EQ(again.Version(), 2);
    EXPECT_EQ(again.Width(), 9);
  }
}

// A picture that starts like a GIF but cannot be decoded shows exactly one "File is corrupted"
// box. The header fields and sizes as read stay, FileName is set and Modified is cleared.
TEST_F(PageFileTest, UndecodablePictureWarnsOnceAndTheLoadCompletes) {
  WriteFileAtomic(File("bad.wbx"), RawPage(2, true, {'G', 'I', 'F', '8', '9', 'a', 1, 2, 3}));
  TWBGraphic page;
  page.SetModified(true);
  page.LoadFromFile(File("bad.wbx"));
  EXPECT_EQ(shown_, std::vector<std::string>{"File is corrupted"});
  EXPECT_EQ(page.Title(), "Old page");
  EXPECT_EQ(page.Width(), 9) << "the size fields as read";
  EXPECT_EQ(page.FileName(), File("bad.wbx"));
  EXPECT_FALSE(page.Modified());
}

// A page of the older layout stores no size: it never keeps the size of the page read before.
TEST_F(PageFileTest, OlderLayoutNeverKeepsThePreviousSize) {
  SamplePage().SaveToFile(File("new.wbx"));
  WriteFileAtomic(File("old.wbx"), RawPage(1, false, {'G', 'I', 'F', '8', '9', 'a', 1, 2, 3}));
  TWBGraphic page;
  page.LoadFromFile(File("new.wbx"));
  ASSERT_EQ(page.Width(), 9);
  page.LoadHeader(File("old.wbx"));
  EXPECT_EQ(page.Width(), 0);
  EXPECT_EQ(page.Height(), 0);
  page.LoadFromFile(File("new.wbx"));
  page.LoadFromFile(File("old.wbx"));  // its picture fails too
  EXPECT_EQ(page.Width(), 0);
  EXPECT_EQ(page.Height(), 0);
}

// The quiet load the coloring program uses: a reason naming the file instead of a box, and the
// page left as it was.
TEST_F(PageFileTest, TryLoadGivesTheReasonAndLeavesThePage) {
  SamplePage().SaveToFile(File("good.wbx"));
  WriteFileAtomic(File("junk.wbx"), std::string("no page at all"));
  WriteFileAtomic(File("torn.wbx"), RawPage(2, true, {'G', 'I', 'F', '8', '9', 'a', 1, 2, 3}));
  TWBGraphic page;
  EXPECT_EQ(page.TryLoadFromFile(File("good.wbx")), "");
  EXPECT_EQ(page.Title(), "Der Bär im Wald");
  EXPECT_EQ(page.Width(), 9);
  for (const char* name : {"junk.wbx", "torn.wbx"}) {
    const std::string reason = page.TryLoadFromFile(File(name));
    EXPECT_NE(reason.find(File(name)), std::string::npos) << reason;
    EXPECT_EQ(page.FileName(), File("good.wbx"));
    EXPECT_EQ(page.Title(), "Der Bär im Wald");
    EXPECT_FALSE(page.Picture().IsEmpty());
  }
  EXPECT_TRUE(shown_.empty());
  EXPECT_THROW(page.TryLoadFromFile(File("gone.wbx")), EHueError);
}

// Pages are line art: a picture over 8192 pixels a side or 16 megapixels is refused from its
// header, before anything is allocated for it.
TEST_F(PageFileTest, PagePicturesHaveTheirOwnSizeLimit) {
  struct TCase {
    int width, height;
    bool allowed;
  };
  // 8192 a side passes and 8193 fails either way. 4000 by 4000 is 16,000,000 pixels and passes;
  // 4096 by 4096 is 16,777,216 and fails.
  for (const TCase& c : {TCase{8192, 1, true}, TCase{8193, 1, false}, TCase{4000, 4000, true},
                         TCase{4096, 4096, false}, TCase{1, 8193, false}}) {
    // Only the start of a GIF header is built: the signature, then width and height, low byte
    // first.
    TBytes gif = {'G',
                  'I',
                  'F',
                  '8',
                  '9',
                  'a',
                  static_cast<std::uint8_t>(c.width & 0xFF),
                  static_cast<std::uint8_t>(c.width >> 8),
                  static_cast<std::uint8_t>(c.height & 0xFF),
                  static_cast<std::uint8_t>(c.height >> 8)};
    EXPECT_EQ(PagePictureSizeAllowed(c.width, c.height), c.allowed);
    if (c.allowed) {
      EXPECT_NO_THROW(CheckPagePictureSize(gif, "p.wbx"));
    } else {
      try {
        CheckPagePictureSize(gif, "p.wbx");
        ADD_FAILURE() << c.width << " x " << c.height;
      } catch (const EHueError& e) {
        EXPECT_NE(std::string(e.what()).find("\"p.wbx\" is too large"), std::string::npos);
      }
    }
  }
  // A 74-byte page claiming the whole imaging limit gives the reason without decoding.
  TBytes huge = {'G', 'I', 'F',  '8', '9', 'a', 0x00, 0x20, 0x00, 0x20, 0x80, 0, 0, 0, 0,    0, 255,
                 255, 255, 0x2C, 0,   0,   0,   0,    0x00, 0x20, 0x00, 0x20, 0, 2, 1, 0x04, 0};
  WriteFileAtomic(File("huge.wbx"), RawPage(2, true, huge));
  TWBGraphic page;
  EXPECT_NE(page.TryLoadFromFile(File("huge.wbx")).find("too large for a coloring page"),
            std::string::npos);
}

// Every prefix from 4 bytes up must load to the end and set FileName. All but the prefix missing
// only the last byte show exactly one corruption box.
TEST_F(PageFileTest, EveryEarlyEndLoadsWithoutCrashing) {
  SamplePage().SaveToFile(File("whole.wbx"));
  const TBytes whole = ReadFileBytes(File("whole.wbx"), 1 << 20);
  for (std::size_t n = 4; n < whole.size(); ++n) {
    WriteFileAtomic(File("cut.wbx"), TBytes(whole.begin(), whole.begin() + n));
    shown_.clear();
    TWBGraphic page;
    page.LoadFromFile(File("cut.wbx"));
    // The GIF trailer byte is not needed to read the picture.
    if (n + 1 < whole.size()) {
      EXPECT_EQ(shown_, std::vector<std::string>{"File is corrupted"}) << "cut at " << n;
    }
    EXPECT_EQ(page.FileName(), File("cut.wbx"));
  }
}

// Each "é" is two UTF-8 bytes, so 200 make 400. The title keeps 254 bytes, since 255 would split a
// character. The author fills 255 bytes and the description 65535 bytes exactly. 65534 x's plus
// the three-byte € make 65537 bytes, cut back to 65534.
TEST_F(PageFileTest, LongTextsAreCutAtACharacterBoundary) {
  std::string title;
  for (int i = 0; i < 200; ++i)
    title += "é";  // 400 bytes
  TWBGraphic page = SamplePage();
  page.SetTitle(title);
  page.SetAuthor(std::string(255, 'a'));
  page.SetDescription(std::string(65535, 'x'));
  page.SaveToFile(File("long.wbx"));
  TWBGraphic back;
  back.LoadHeader(File("long.wbx"));
  EXPECT_EQ(back.Title(), title.substr(0, 254)) << "255 would split a character";
  EXPECT_EQ(back.Author(), std::string(255, 'a'));
  EXPECT_EQ(back.Description(), std::string(65535, 'x'));
  page.SetDescription(std::string(65534, 'x') + "€");
  page.SaveToFile(File("long.wbx"));
  back.LoadHeader(File("long.wbx"));
  EXPECT_EQ(back.Description(), std::string(65534, 'x'));
  // CutUtf8 keeps at most n bytes without splitting a character: "ab€" is 5 bytes, so 3 gives "ab"
  // and 5 keeps all.
  EXPECT_EQ(CutUtf8("ab€", 3), "ab");
  EXPECT_EQ(CutUtf8("ab€", 5), "ab€");
}

// Setting equal text leaves Modified alone, and a change of case alone sets it. SetWidth and
// SetHeight resize the picture to white paper without marking the page modified.
TEST_F(PageFileTest, SettersMarkModifiedOnlyForRealChanges) {
  TWBGraphic page;
  page.SetTitle("");
  EXPECT_FALSE(page.Modified());
  page.SetTitle("Cat");
  EXPECT_TRUE(page.Modified());
  page.SetModified(false);
  page.SetTitle("Cat");
  EXPECT_FALSE(page.Modified());
  page.SetTitle("cat");
  EXPECT_TRUE(page.Modified());
  page.SetModified(false);
  page.SetWidth(40);
  page.SetHeight(30);
  EXPECT_FALSE(page.Modified());
  EXPECT_EQ(page.Picture().Width, 40);
  EXPECT_EQ(page.Picture().Height, 30);
  EXPECT_EQ(page.Picture().Palette[page.Picture().Index(39, 29)], 0xFFFFFFu) << "white paper";
}

// Save writes the picture's width 9, not the 1000 set before AssignPicture. Saving a page with no
// picture throws EHueError and leaves FileName empty, Modified set and the existing file
// unchanged.
TEST_F(PageFileTest, SaveTakesTheSizeFromThePictureAndAFailedSaveKeepsTheOldFile) {
  TWBGraphic page = SamplePage();
  page.SetWidth(1000);  // the picture follows; assigning a picture then resets both
  page.AssignPicture(Art());
  page.SaveToFile(File("keep.wbx"));
  const TBytes before = ReadFileBytes(File("keep.wbx"), 1 << 20);
  TWBGraphic empty;
  empty.SetTitle("New");
  EXPECT_THROW(empty.SaveToFile(File("keep.wbx")), EHueError) << "an empty picture";
  EXPECT_EQ(empty.FileName(), "");
  EXPECT_TRUE(empty.Modified());
  EXPECT_EQ(ReadFileBytes(File("keep.wbx"), 1 << 20), before);
  TWBGraphic header;
  header.LoadHeader(File("keep.wbx"));
  EXPECT_EQ(header.Width(), 9);
}

// LoadHeader reads only the header fields, so the 3 by 3 picture assigned before stays.
TEST_F(PageFileTest, LoadHeaderLeavesThePictureButSetsFileNameAndClearsModified) {
  SamplePage().SaveToFile(File("a.wbx"));
  TWBGraphic page;
  TSurface1 other(3, 3);
  page.AssignPicture(other);
  page.LoadHeader(File("a.wbx"));
  EXPECT_EQ(page.Picture(), GifFromSurface1(other));
  EXPECT_EQ(page.FileName(), File("a.wbx"));
  EXPECT_FALSE(page.Modified());
}

TEST_F(PageFileTest, HostilePageCostsBoundedTimeAndMemory) {
  if (testfiles::kUnderSanitizer) GTEST_SKIP() << "address limits do not work under the sanitizer";
  // A page whose picture claims the largest screen but holds no pixels, and one whose length
  // fields all point far past the end.
  TBytes gif = {'G', 'I', 'F',  '8', '9', 'a', 0x00, 0x40, 0x00, 0x10, 0x80, 0, 0, 0, 0,    0, 255,
                255, 255, 0x2C, 0,   0,   0,   0,    0x00, 0x40, 0x00, 0x10, 0, 2, 1, 0x04, 0};
  WriteFileAtomic(File("huge.wbx"), RawPage(2, true, gif));
  TWBFileStream s(TBytes{}, true);
  s.Write(kWBSignature, 4);
  const std::uint8_t lies[] = {2, 255, 'a', 255};
  s.Write(lies, sizeof lies);
  WriteFileAtomic(File("lies.wbx"), s.Bytes());
  // Each load must finish within the limits StaysWithinLimits checks; whether it succeeds is not
  // checked.
  for (const char* name : {"huge.wbx", "lies.wbx"}) {
    EXPECT_TRUE(testfiles::StaysWithinLimits([&] {
      TWBGraphic page;
      page.LoadFromFile(File(name));
    })) << name;
  }
}

}  // namespace
}  // namespace hue
