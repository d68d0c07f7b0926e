/*
 * Tests the folder helpers. They expand and collapse the [ProgramFolder], [MyPicturesFolder] and
 * [MyDocumentsFolder] placeholders against three global folder strings, find the user's picture
 * and document folders from user-dirs.dirs under a temporary HOME, and report the running
 * program's own folders and version text. The file also covers the hook setters for showing
 * errors, translating, opening documents, running programs, screen mode and scroll bar sizes, plus
 * the FitSize and FitScrollBox arithmetic. Tests that change shared state put it back: FoldersTest
 * clears the folders in TearDown, and each hook test reinstalls the hook it replaced.
 */
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <string>
#include <vector>

#include "ScopedEnv.h"
#include "TempDir.h"
#include "pages/Folders.h"
#include "pages/ScreenMode.h"
#include "pages/VersionInfo.h"

namespace hue {
namespace {
namespace fs = std::filesystem;

// Sets the three folders for a test and clears them afterwards.
class FoldersTest : public ::testing::Test {
 protected:
  // The pictures folder lies inside the documents folder, so collapsing must pick the longer
  // match. ProgramFolder ends with a slash, yet the table expects its expansion without it, e.g.
  // "/opt/Hueland/themes/kids".
  void SetUp() override {
    ProgramFolder = "/opt/Hueland/";
    MyPicturesFolder = "/home/ann/Documents/Pictures";
    MyDocumentsFolder = "/home/ann/Documents";
  }
  // Empties the globals, so later tests start without these made-up folders.
  void TearDown() override { ClearFolders(); }
};

// The collapsed form holds placeholders and the expanded form holds real folders. Each row is
// checked in both directions.
struct FolderCase {
  const char* name;
  const char* collapsed;
  const char* expanded;
};

// Names the row in test listings.
void PrintTo(const FolderCase& c, std::ostream* os) {
  *os << c.name;
}

// "Elsewhere" contains no known folder and stays unchanged both ways. "Twice" shows that every
// occurrence is replaced, not only the first.
const FolderCase kFolderCases[] = {
    {"Program", "[ProgramFolder]/themes/kids", "/opt/Hueland/themes/kids"},
    {"PicturesInsideDocuments", "[MyPicturesFolder]/Hueland/catalog/",
     "/home/ann/Documents/Pictures/Hueland/catalog/"},
    {"Documents", "[MyDocumentsFolder]/letters", "/home/ann/Documents/letters"},
    {"Elsewhere", "/srv/pages", "/srv/pages"},
    {"Twice", "[ProgramFolder]:[ProgramFolder]", "/opt/Hueland:/opt/Hueland"},
};

class FolderRoundTripTest : public FoldersTest, public ::testing::WithParamInterface<FolderCase> {};

// Both directions must hold, so CollapseFolders has to choose the placeholder the table names,
// [MyPicturesFolder] over [MyDocumentsFolder] for a path under both.
TEST_P(FolderRoundTripTest, ExpandsAndCollapses) {
  EXPECT_EQ(ExpandFolders(GetParam().collapsed), GetParam().expanded);
  EXPECT_EQ(CollapseFolders(GetParam().expanded), GetParam().collapsed);
}

INSTANTIATE_TEST_SUITE_P(Table, FolderRoundTripTest, ::testing::ValuesIn(kFolderCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Placeholder names and folder prefixes match without regard to letter case, and the rest of the
// path keeps its spelling. Expanding brings back the stored spelling, so /HOME/ANN/documents/a
// round-trips to /home/ann/Documents/a.
TEST_F(FoldersTest, PlaceholdersAndFoldersMatchInAnyLetterCase) {
  EXPECT_EQ(ExpandFolders("[myPICTURESfolder]/x"), "/home/ann/Documents/Pictures/x");
  EXPECT_EQ(CollapseFolders("/OPT/hueland/x"), "[ProgramFolder]/x");
  EXPECT_EQ(ExpandFolders(CollapseFolders("/HOME/ANN/documents/a")), "/home/ann/Documents/a");
}

// A ProgramFolder of "/" is treated as empty: /srv/x is not collapsed into a placeholder. The
// placeholders of empty folders expand to nothing, so "[ProgramFolder]/x[MyPicturesFolder]" gives
// "/x".
TEST_F(FoldersTest, EmptyFoldersAreNotLookedFor) {
  ProgramFolder = "/";
  MyPicturesFolder.clear();
  EXPECT_EQ(CollapseFolders("/srv/x"), "/srv/x");
  EXPECT_EQ(ExpandFolders("[ProgramFolder]/x[MyPicturesFolder]"), "/x");
}

// The user folders, with HOME and XDG_CONFIG_HOME pointing into a temporary folder.
class SpecialFolderTest : public testing::TempDirTest {
 protected:
  // The cwd folder becomes the current folder while a lookup runs. A result equal to it shows a
  // fallback to the working directory.
  void SetUp() override {
    TempDirTest::SetUp();
    fs::create_directories(dir_ / "home" / ".config");
    fs::create_directories(dir_ / "cwd");
  }
  std::string Home() const { return (dir_ / "home").string(); }
  void UserDirs(const std::string& text) { Put(dir_ / "home/.config/user-dirs.dirs", text); }
  // Sets HOME, unsets XDG_CONFIG_HOME so the file is read from HOME/.config, and switches folders,
  // all only until the call returns.
  std::string Pictures() {
    testing::ScopedEnv home("HOME", Home());
    testing::ScopedEnv config("XDG_CONFIG_HOME", std::nullopt);
    testing::ScopedCwd cwd(dir_ / "cwd");
    return GetSpecialFolder(CSIDL_MYPICTURES);
  }
};

// An XDG entry naming an existing folder wins over HOME/Pictures, even when both exist.
TEST_F(SpecialFolderTest, UsesTheXdgFolderWhenItExists) {
  UserDirs("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  fs::create_directories(dir_ / "home/Bilder");
  fs::create_directories(dir_ / "home/Pictures");
  EXPECT_EQ(Pictures(), Home() + "/Bilder");
}

// A named but missing XDG folder, or one that is just HOME, falls back to HOME/Pictures, whether
// or not that folder exists yet.
TEST_F(SpecialFolderTest, FallsBackToPicturesEvenBeforeItExists) {
  UserDirs("XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");  // named but missing
  EXPECT_EQ(Pictures(), Home() + "/Pictures") << "never the folder the program started from";
  fs::create_directories(dir_ / "home/Pictures");
  EXPECT_EQ(Pictures(), Home() + "/Pictures");
  UserDirs("XDG_PICTURES_DIR=\"$HOME/\"\n");  // disabled: the home folder itself
  EXPECT_EQ(Pictures(), Home() + "/Pictures");
}

// With XDG_CONFIG_HOME set, user-dirs.dirs is read from there, and an absolute path without $HOME
// is used as written. An unknown id returns the current folder.
TEST_F(SpecialFolderTest, ReadsXdgConfigHomeAndDocuments) {
  Put(dir_ / "conf/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + (dir_ / "docs").string() + "\"\n");
  fs::create_directories(dir_ / "docs");
  testing::ScopedEnv home("HOME", Home());
  testing::ScopedEnv config("XDG_CONFIG_HOME", (dir_ / "conf").string());
  EXPECT_EQ(GetSpecialFolder(CSIDL_PERSONAL), (dir_ / "docs").string());
  testing::ScopedCwd cwd(dir_ / "cwd");
  EXPECT_EQ(GetSpecialFolder(12345), (dir_ / "cwd").string()) << "unknown id";
}

// Needs the test binary to be named pages_tests and to carry version 3.7.0.0. ProgramFolder ends
// with a slash but MyPicturesFolder does not, and an unknown program gives empty version text.
TEST(ProgramFolderTest, FoldersOfTheRunningProgram) {
  InitFolders();
  EXPECT_EQ(fs::path(ProgramFileName()).filename(), "pages_tests");
  EXPECT_EQ(ProgramFolder, fs::path(ProgramFileName()).parent_path().string() + "/");
  EXPECT_FALSE(MyPicturesFolder.empty());
  EXPECT_NE(MyPicturesFolder.back(), '/');
  EXPECT_EQ(GetVersionText(), "3.7.0.0");
  EXPECT_EQ(GetVersionText("pages_tests"), "3.7.0.0") << "a bare name is looked up beside us";
  EXPECT_EQ(GetVersionText("no-such-program"), "");
  ClearFolders();
  EXPECT_TRUE(ProgramFolder.empty());
}

// Records what the error hook shows.
class ErrorRecorder {
 public:
  // The hook captures this, so the recorder must outlive every error shown while it is installed.
  ErrorRecorder() {
    old_ = SetShowErrorHook([this](const std::string& t) { shown.push_back(t); });
  }
  // Puts back whatever hook was installed before.
  ~ErrorRecorder() { SetShowErrorHook(old_); }
  std::vector<std::string> shown;

 private:
  TShowErrorHook old_;
};

class CheckFileExistsTest : public testing::TempDirTest {};

// An existing file passes quietly, while a missing file or a folder shows one error and throws
// EAbort. Even with the translate hook replaced, the expected message starts "File not found",
// with sub/../gone.gif made absolute and normalised under dir_.
TEST_F(CheckFileExistsTest, NamesTheMissingFileInFullAndAbortsSilently) {
  ErrorRecorder rec;
  const auto oldTranslate = SetTranslateHook([](const std::string&) { return "translated"; });
  Put(dir_ / "here.gif", "x");
  EXPECT_NO_THROW(CheckFileExists((dir_ / "here.gif").string()));
  testing::ScopedCwd cwd(dir_);
  EXPECT_THROW(CheckFileExists("sub/../gone.gif"), EAbort);
  EXPECT_THROW(CheckFileExists((dir_).string()), EAbort) << "a folder is not a file";
  SetTranslateHook(oldTranslate);
  // Two messages were shown: one for gone.gif and one for the folder.
  ASSERT_EQ(rec.shown.size(), 2u);
  EXPECT_EQ(rec.shown[0], "File not found \"" + (dir_ / "gone.gif").string() + "\"");
}

// The result is the hook's own answer. An empty name returns false without reaching the hook, and
// ShowStartButton calls neither hook. With no hook installed, both calls return false.
TEST(ShellHooksTest, OpenAndRunGoThroughTheHooks) {
  std::vector<std::string> calls;
  auto oldOpen = SetOpenDocumentHook([&](const std::string& s) {
    calls.push_back("open " + s);
    return s != "bad";
  });
  auto oldRun = SetRunProgramHook([&](const std::string& s) {
    calls.push_back("run " + s);
    return true;
  });
  EXPECT_FALSE(OpenDocument(""));
  EXPECT_TRUE(OpenDocument("https://example.org/help"));
  EXPECT_FALSE(OpenDocument("bad"));
  EXPECT_TRUE(RunProgram("/opt/Hueland/Huekeeper"));
  ShowStartButton(false);
  EXPECT_EQ(calls, (std::vector<std::string>{"open https://example.org/help", "open bad",
                                             "run /opt/Hueland/Huekeeper"}));
  SetOpenDocumentHook(nullptr);
  SetRunProgramHook(nullptr);
  EXPECT_FALSE(OpenDocument("https://example.org")) << "no hook: nothing opens";
  EXPECT_FALSE(RunProgram("x"));
  SetOpenDocumentHook(oldOpen);
  SetRunProgramHook(oldRun);
}

// Before any hook is set here, GetScreenMode gives a value-initialised TScreenMode.
TEST(ScreenModeTest, ComesFromTheHook) {
  EXPECT_EQ(GetScreenMode(), TScreenMode{});
  auto old = SetScreenModeHook([] { return TScreenMode{1024, 768, 32, 60}; });
  EXPECT_EQ(GetScreenMode(), (TScreenMode{1024, 768, 32, 60}));
  SetScreenModeHook(old);
}

// The source size, the box passed in, and the fitted size expected back.
struct FitSizeCase {
  const char* name;
  int srcW, srcH, boxW, boxH, wantW, wantH;
};

// Names the row in test listings.
void PrintTo(const FitSizeCase& c, std::ostream* os) {
  *os << c.name;
}

class FitSizeTest : public ::testing::TestWithParam<FitSizeCase> {};

TEST_P(FitSizeTest, KeepsProportions) {
  const FitSizeCase& c = GetParam();
  // w and h go in as the box and come back as the fitted size.
  int w = c.boxW, h = c.boxH;
  FitSize(c.srcW, c.srcH, w, h);
  EXPECT_EQ(w, c.wantW);
  EXPECT_EQ(h, c.wantH);
}

// Enlarges: 200x100 into 700x500 is width-bound at 3.5x, giving height 350. Tall: 100x400 is
// height-bound at 1.25x, giving width 125. In 4x1 into 2x2 the height 0.5 rounds to 0 and in 4x3
// the 1.5 rounds to 2, both halves going to the even neighbour. A zero source side leaves the box
// untouched.
INSTANTIATE_TEST_SUITE_P(
    Table, FitSizeTest,
    ::testing::Values(FitSizeCase{"Enlarges", 200, 100, 700, 500, 700, 350},
                      FitSizeCase{"Shrinks", 1400, 1000, 700, 500, 700, 500},
                      FitSizeCase{"Tall", 100, 400, 700, 500, 125, 500},
                      FitSizeCase{"HalfDownToEven", 4, 1, 2, 2, 2, 0},  // 0.5 -> 0
                      FitSizeCase{"HalfUpToEven", 4, 3, 2, 2, 2, 2},    // 1.5 -> 2
                      FitSizeCase{"NoSourceArea", 0, 10, 70, 50, 70, 50}),
    [](const auto& row) { return std::string(row.param.name); });

// w and h are the content size going in and the box size coming out; availW and availH are the
// room there is.
struct ScrollCase {
  const char* name;
  int w, h, availW, availH, wantW, wantH;
};

// Names the row in test listings.
void PrintTo(const ScrollCase& c, std::ostream* os) {
  *os << c.name;
}

class FitScrollBoxTest : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(FitScrollBoxTest, MakesRoomForScrollBars) {
  const ScrollCase& c = GetParam();
  // The table shows 18 added to the width when a vertical bar is needed and 17 to the height for a
  // horizontal bar. TooHigh: 600 > 500 gives height 500 and width 800 + 18 = 818.
  auto old = SetScrollBarSizesHook([] { return TScrollBarSizes{17, 18}; });
  int w = c.w, h = c.h;
  FitScrollBox(w, h, c.availW, c.availH);
  SetScrollBarSizesHook(old);
  EXPECT_EQ(w, c.wantW);
  EXPECT_EQ(h, c.wantH);
}

// WideBarMakesItHigh: width 800 is cut to 700, height 490 + 17 = 507 exceeds 500 and is cut to
// 500, and the width stays capped at 700.
INSTANTIATE_TEST_SUITE_P(Table, FitScrollBoxTest,
                         ::testing::Values(ScrollCase{"Fits", 800, 600, 1000, 700, 800, 600},
                                           ScrollCase{"TooHigh", 800, 600, 1000, 500, 818, 500},
                                           ScrollCase{"TooWide", 800, 600, 700, 1000, 700, 617},
                                           ScrollCase{"WideBarMakesItHigh", 800, 490, 700, 500, 700,
                                                      500},
                                           ScrollCase{"Both", 800, 600, 700, 500, 700, 500}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace hue
