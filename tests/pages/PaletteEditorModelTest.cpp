/*
 * Drives the palette editor model against a program folder seeded by the fixture. It checks what
 * the model loads, how each command changes the palette list and the current palette, and what
 * Save writes. Each test loads a fresh model with LoadFromSettings and issues commands. It then
 * inspects the model or, after Save, reads the files back through WBIni().LoadPalettes as the
 * coloring program would. Commands with no current palette must do nothing, and a bad name throws
 * EAbort after a message. Only Save touches the disk: a model dropped without it leaves every file
 * as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "KeeperSettingsFixture.h"
#include "imaging/ColorModel.h"
#include "pages/PaletteEditorModel.h"
#include "pages/PaletteFiles.h"

namespace hue {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

constexpr TColor kRed = RGB(255, 0, 0);
constexpr TColor kWhite = RGB(255, 255, 255);

// The palettes Sea (offered), Wood (not offered) and Sky (offered) with 7 colours each: palette
// p's colour i is p * 16 + i + 1, so every colour says where it came from.
class PaletteEditorTest : public testing::KeeperSettingsTest {
 protected:
  void SetUp() override {
    KeeperSettingsTest::SetUp();
    // PalSize=7 fixes the colour count. Wood=0 keeps Wood in the list but not offered, so the
    // model still loads it while OfferedPalettes skips it.
    PutSettings("[Coloring]\r\nPalSize=7\r\n[Palettes]\r\nSea=1\r\nWood=0\r\nSky=1\r\n");
    const Strings names{"Sea", "Wood", "Sky"};
    for (size_t p = 0; p < names.size(); ++p) {
      std::string text = "[Pal]\r\n";
      // For Sky (p = 2) this writes the plain decimal values 1=33 through 7=39.
      for (int i = 0; i < 7; ++i)
        text += std::to_string(i + 1) + "=" + std::to_string(p * 16 + i + 1) + "\r\n";
      Put(PaletteFile(names[p]), text);
    }
  }
  fs::path PaletteFile(const std::string& name) const {
    return prog_ / "palettes" / (name + ".ini");
  }
  static std::vector<TColor> Colors(const TPaintPalette& p) { return p.ColorList(); }
  // Turns small ints into TColors so that expected colour lists read as short numbers.
  static std::vector<TColor> Seq(std::vector<int> v) { return {v.begin(), v.end()}; }
  // Every file of the program folder with its bytes.
  std::map<std::string, std::string> AllFiles() const {
    std::map<std::string, std::string> files;
    // Keyed by full path, so any file created, removed or changed anywhere below the program
    // folder makes two snapshots differ.
    for (const auto& e : fs::recursive_directory_iterator(prog_))
      if (e.is_regular_file()) files[e.path().string()] = Get(e.path());
    return files;
  }
  // What the coloring program loads: the offered palettes in order.
  Strings OfferedPalettes(int size) const {
    // With true, LoadPalettes keeps only the palettes marked offered, in list order, and size sets
    // each one's colour count.
    TPaintPalettes offered(size);
    WBIni().LoadPalettes(offered, true);
    Strings names;
    offered.GetNames(names);
    return names;
  }
};

TEST_F(PaletteEditorTest, LoadsEveryPaletteWithItsMarkAndSelectsTheFirst) {
  // LoadFromSettings takes every listed palette, offered or not, together with its mark.
  auto m = TPaletteEditorModel::LoadFromSettings();
  EXPECT_EQ(m->PaletteSize(), 7);
  EXPECT_EQ(m->Names(), (Strings{"Sea", "Wood", "Sky"}));
  EXPECT_EQ(m->CurrentIndex(), 0);
  EXPECT_FALSE(m->Palettes().Items(1).Enabled());
  // Sky is palette 2, so its colours run from 2 * 16 + 1 = 33 to 2 * 16 + 7 = 39.
  EXPECT_EQ(Colors(m->Palettes().Items(2)), Seq({33, 34, 35, 36, 37, 38, 39}));
}

struct SizeCase {
  const char* stored;
  int size;
};
class PaletteSizeTest : public PaletteEditorTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(PaletteSizeTest, StoredSizeIsClampedBeforeAnythingIsMade) {
  // The settings are replaced with only Sea, so the stored size is the one thing that differs
  // between cases.
  PutSettings(std::string("[Coloring]\r\nPalSize=") + GetParam().stored +
              "\r\n[Palettes]\r\nSea=1\r\n");
  auto m = TPaletteEditorModel::LoadFromSettings();
  EXPECT_EQ(m->PaletteSize(), GetParam().size);
  // The loaded palette already has the clamped number of colours.
  EXPECT_EQ(m->Palettes().Items(0).Count(), GetParam().size);
}

// A non-number falls back to 20 and zero or a negative rises to 1. A huge decimal and the largest
// $-hex value are both cut to kMaxPaletteSize.
INSTANTIATE_TEST_SUITE_P(Sizes, PaletteSizeTest,
                         ::testing::Values(SizeCase{"20", 20}, SizeCase{"word", 20},
                                           SizeCase{"0", 1}, SizeCase{"-5", 1},
                                           SizeCase{"99999999", kMaxPaletteSize},
                                           SizeCase{"$7FFFFFFF", kMaxPaletteSize}));

TEST_F(PaletteEditorTest, WithoutPalettesTheGridIsSilverAndColourCommandsDoNothing) {
  // These settings have no [Palettes] section, so the model starts with an empty list.
  PutSettings("[Coloring]\r\nPalSize=3\r\n");
  auto m = TPaletteEditorModel::LoadFromSettings();
  EXPECT_EQ(m->CurrentIndex(), -1);
  EXPECT_EQ(m->Palette(), nullptr);
  // With no palette, every grid cell reads as silver, RGB(192, 192, 192).
  EXPECT_EQ(m->CellColor(0), RGB(192, 192, 192));
  m->SetCellColor(0, kRed);
  EXPECT_FALSE(m->MoveColor(0, 2));
  m->Adjust({TAdjustKind::Invert, 50, true});
  m->DeleteCurrent();
  m->MoveUp();
  m->MoveDown();
  m->RenameCurrent("X");
  // None of the commands above threw an exception or created a palette.
  EXPECT_EQ(m->Palettes().Count(), 0);
}

struct DeleteCase {
  const char* name;
  int deleted;
  Strings left;
  int current;
};
class PaletteDeleteTest : public PaletteEditorTest,
                          public ::testing::WithParamInterface<DeleteCase> {};

TEST_P(PaletteDeleteTest, TheFollowingOrElseThePreviousPaletteBecomesCurrent) {
  auto m = TPaletteEditorModel::LoadFromSettings();
  m->SelectPalette(GetParam().deleted);
  m->DeleteCurrent();
  EXPECT_EQ(m->Names(), GetParam().left);
  EXPECT_EQ(m->CurrentIndex(), GetParam().current);
}

// Last: deleting Sky at 2 leaves nothing after it, so Wood at 1 becomes current. Middle: Sky moves
// into index 1 and is current there. First: Wood moves into index 0.
INSTANTIATE_TEST_SUITE_P(Deletes, PaletteDeleteTest,
                         ::testing::Values(DeleteCase{"Last", 2, {"Sea", "Wood"}, 1},
                                           DeleteCase{"Middle", 1, {"Sea", "Sky"}, 1},
                                           DeleteCase{"First", 0, {"Wood", "Sky"}, 0}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(PaletteEditorTest, DeletingTheOnlyPaletteLeavesNoneCurrent) {
  PutSettings("[Coloring]\r\nPalSize=7\r\n[Palettes]\r\nSea=1\r\n");
  auto m = TPaletteEditorModel::LoadFromSettings();
  m->DeleteCurrent();
  EXPECT_EQ(m->CurrentIndex(), -1);
}

TEST_F(PaletteEditorTest, CopyHasItsSourcesColoursIsNotOfferedAndBecomesCurrent) {
  auto m = TPaletteEditorModel::LoadFromSettings();
  m->SelectPalette(2);  // Sky, offered
  // The copy is appended at index 3 and becomes current. It carries Sky's colours but not Sky's
  // offered mark.
  m->NewPalette("Sky 2", m->CurrentIndex());
  EXPECT_EQ(m->CurrentIndex(), 3);
  EXPECT_EQ(Colors(*m->Palette()), Colors(m->Palettes().Items(2)));
  EXPECT_FALSE(m->Palette()->Enabled());
  // A source of -1 makes a black palette of seven zeros.
  m->NewPalette("Night", -1);
  EXPECT_EQ(Colors(*m->Palette()), std::vector<TColor>(7, 0));
}

struct NameCase {
  const char* label;
  std::string name;
  std::string message;
};
class PaletteNameTest : public PaletteEditorTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(PaletteNameTest, NewCopyAndRenameRefuseTheNameWithAMessage) {
  const NameCase& c = GetParam();
  auto m = TPaletteEditorModel::LoadFromSettings();
  m->SelectPalette(1);
  // New, copy and rename are each tried, and each shows the message once, so shown_ ends with
  // three copies of it.
  EXPECT_THROW(m->NewPalette(c.name, -1), EAbort);
  EXPECT_THROW(m->NewPalette(c.name, 1), EAbort);
  EXPECT_THROW(m->RenameCurrent(c.name), EAbort);
  EXPECT_EQ(shown_, Strings(3, c.message));
  // A refused name changes neither the list nor the current palette.
  EXPECT_EQ(m->Names(), (Strings{"Sea", "Wood", "Sky"}));
  EXPECT_EQ(m->CurrentIndex(), 1);
  // The editor stays usable: a good name is taken afterwards.
  m->RenameCurrent("Forest");
  EXPECT_EQ(m->Names(), (Strings{"Sea", "Forest", "Sky"}));
}

// Names that would break a file path or an ini line are refused. InUse shows that the in-use check
// ignores letter case, since SKY clashes with Sky.
INSTANTIATE_TEST_SUITE_P(Names, PaletteNameTest,
                         ::testing::Values(NameCase{"Empty", "", "No name"},
                                           NameCase{"Slash", "a/b", "Bad name \"a/b\""},
                                           NameCase{"Backslash", "a\\b", "Bad name \"a\\b\""},
                                           NameCase{"DotDot", "..", "Bad name \"..\""},
                                           NameCase{"Equals", "a=b", "Bad name \"a=b\""},
                                           NameCase{"LineBreak", "a\nb", "Bad name \"a\nb\""},
                                           NameCase{"Section", "[x", "Bad name \"[x\""},
                                           NameCase{"Comment", ";x", "Bad name \";x\""},
                                           NameCase{"InUse", "SKY",
                                                    "Palette \"SKY\" already exists!"}),
                         [](const auto& row) { return std::string(row.param.label); });

TEST_F(PaletteEditorTest, RenameAcceptsItsOwnNameInOtherLetterCase) {
  auto m = TPaletteEditorModel::LoadFromSettings();
  // SEA differs from Sea only in case, and Sea is the palette being renamed, so the name is not
  // reported as in use.
  m->RenameCurrent("SEA");
  EXPECT_EQ(m->Names(), (Strings{"SEA", "Wood", "Sky"}));
  EXPECT_TRUE(shown_.empty());
}

TEST_F(PaletteEditorTest, UpAndDownMoveTheCurrentPaletteAndStopAtTheEnds) {
  auto m = TPaletteEditorModel::LoadFromSettings();
  // Sea is already first, so moving it up does nothing.
  m->MoveUp();
  EXPECT_EQ(m->Names(), (Strings{"Sea", "Wood", "Sky"}));
  m->MoveDown();
  m->MoveDown();
  // Sea reached the end on the second move, so the third move stops there.
  m->MoveDown();
  EXPECT_EQ(m->Names(), (Strings{"Wood", "Sky", "Sea"}));
  EXPECT_EQ(m->CurrentIndex(), 2);
  m->MoveUp();
  EXPECT_EQ(m->Names(), (Strings{"Wood", "Sea", "Sky"}));
  EXPECT_EQ(m->CurrentIndex(), 1);
}

struct DragCase {
  const char* name;
  int from, to;
  bool moved;
  std::vector<int> colors;
};
class PaletteDragTest : public PaletteEditorTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(PaletteDragTest, ADroppedColourShiftsTheColoursBetween) {
  const DragCase& c = GetParam();
  auto m = TPaletteEditorModel::LoadFromSettings();
  EXPECT_EQ(m->MoveColor(c.from, c.to), c.moved);
  std::vector<TColor> expected;
  for (int i : c.colors)
    expected.push_back(static_cast<TColor>(i + 1));
  // Each entry i stands for colour i + 1, Sea's value at index i, so the list shows which original
  // index landed where. For Down, index 2's colour drops to 5 and indices 3 to 5 shift up by one.
  EXPECT_EQ(Colors(*m->Palette()), expected);
}

// A drop onto the dragged colour's own row, onto -1 (below the last row) or onto index 7 (past the
// end) moves nothing and returns false.
INSTANTIATE_TEST_SUITE_P(
    Drags, PaletteDragTest,
    ::testing::Values(DragCase{"Down", 2, 5, true, {0, 1, 3, 4, 5, 2, 6}},
                      DragCase{"Up", 5, 2, true, {0, 1, 5, 2, 3, 4, 6}},
                      DragCase{"OwnRow", 2, 2, false, {0, 1, 2, 3, 4, 5, 6}},
                      DragCase{"BelowLastRow", 2, -1, false, {0, 1, 2, 3, 4, 5, 6}},
                      DragCase{"PastTheEnd", 2, 7, false, {0, 1, 2, 3, 4, 5, 6}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(PaletteEditorTest, AdjustOnAllColoursOrOnTheSelectedOne) {
  auto m = TPaletteEditorModel::LoadFromSettings();
  // Lighten at 100 over all colours turns every Sea colour white.
  m->Adjust({TAdjustKind::Lighten, 100, true});
  EXPECT_EQ(Colors(*m->Palette()), std::vector<TColor>(7, kWhite));

  m->SelectPalette(1);
  m->SetCellColor(3, kRed);
  m->SetCurrentCell(3);
  m->Adjust({TAdjustKind::Invert, 50, false});
  // With the all-colours flag false, only cell 3 (set to kRed) is inverted. Cells 0 to 2 and 4 to
  // 6 keep Wood's values 17 to 23.
  EXPECT_EQ(Colors(*m->Palette()), Seq({17, 18, 19, 0xFFFF00, 21, 22, 23}));  // cyan
}

TEST_F(PaletteEditorTest, CancelLeavesEveryFileByteForByte) {
  const auto before = AllFiles();
  {
    auto m = TPaletteEditorModel::LoadFromSettings();
    m->SetChecked(0, false);
    m->MoveDown();
    m->SetCellColor(0, kRed);
    m->MoveColor(1, 4);
    m->Adjust({TAdjustKind::Darken, 100, true});
    m->NewPalette("Night", 0);
    m->SelectPalette(1);
    m->RenameCurrent("Wood 2");
    m->SelectPalette(2);
    m->DeleteCurrent();
  }
  // Every path and every byte must match the snapshot taken before the model was made.
  EXPECT_EQ(AllFiles(), before);
}

TEST_F(PaletteEditorTest, OkStoresOrderMarksAndColoursAndTheColoringProgramFollows) {
  auto m = TPaletteEditorModel::LoadFromSettings();
  m->SetChecked(0, false);  // Sea no longer offered
  m->SetChecked(1, true);   // Wood offered
  m->SelectPalette(2);      // Sky first
  // Two moves lift Sky from index 2 to the top, giving Sky, Sea, Wood.
  m->MoveUp();
  m->MoveUp();
  m->SetCellColor(4, kRed);
  m->Save();
  // With Sea unchecked and Wood checked, the offered list is Sky then Wood.
  EXPECT_EQ(OfferedPalettes(7), (Strings{"Sky", "Wood"}));
  TPaintPalettes all(7);
  WBIni().LoadPalettes(all, false);
  EXPECT_EQ(all.Items(0).Colors(4), kRed);
  // Items(1) is Sea, now second in the list, and its colour 4 is 0 * 16 + 4 + 1 = 5.
  EXPECT_EQ(all.Items(1).Colors(4), 5u);  // Sea kept its colours
}

TEST_F(PaletteEditorTest, OkRemovesTheFilesOfRenamedAndDeletedPalettes) {
  auto m = TPaletteEditorModel::LoadFromSettings();
  m->RenameCurrent("Ocean");  // Sea
  m->SelectPalette(1);
  m->DeleteCurrent();        // Wood
  // The new palette must not pick up the file Sea used before it was renamed.
  m->NewPalette("Sea", -1);  // a new palette under a name that was renamed away
  m->Save();
  // Save removes the file of the deleted palette.
  EXPECT_FALSE(fs::exists(PaletteFile("Wood")));
  EXPECT_TRUE(fs::exists(PaletteFile("Ocean")));
  EXPECT_TRUE(fs::exists(PaletteFile("Sky")));
  // The new Sea starts black, not with the old Sea's colours.
  TPaintPalettes all(7);
  WBIni().LoadPalettes(all, false);
  EXPECT_EQ(Colors(all.Items(all.IndexOf("Sea"))), std::vector<TColor>(7, 0));
  EXPECT_EQ(Colors(all.Items(all.IndexOf("Ocean"))), Seq({1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(PaletteEditorTest, ARenameInOtherLetterCaseMovesTheFile) {
  auto m = TPaletteEditorModel::LoadFromSettings();
  m->RenameCurrent("SEA");
  m->Save();
  // The file is written under the new spelling, and none remains under the old one.
  EXPECT_FALSE(fs::exists(PaletteFile("Sea")));
  EXPECT_TRUE(fs::exists(PaletteFile("SEA")));
}

}  // namespace
}  // namespace hue
