// The sample pages: every catalog entry is a page file that loads, is pure black and white (the
// line-art test of the parent tools) and fits the page area of every theme variant.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "ContentFiles.h"
#include "pages/Folders.h"
#include "pages/PageFile.h"
#include "pages/SamplePageTexts.h"

namespace hue::test {
namespace {

namespace fs = std::filesystem;

fs::path CatalogFolder() {
  ProgramFolder = ProgramDir().string() + "/";
  return fs::path(ExpandFolders(Settings().ReadString("Path", "Catalog", "")));
}

// Black and white only: the colours the picture uses are black (0) and white.
bool IsBlackAndWhite(const TGifPicture& g) {
  std::set<int> used(g.Indices.begin(), g.Indices.end());
  for (int i : used)
    if (g.Palette[i] != 0 && g.Palette[i] != 0xFFFFFF) return false;
  return true;
}

TEST(SamplePages, CatalogListsAtLeastTwelvePages) {
  const TIniFile catalog(ProgramDir() / "catalog.ini");
  EXPECT_GE(catalog.ReadSection("Catalog").size(), 12u);
}

// Every page fits the page area of every variant from 1280 x 720 up (shorter screens scroll).
TEST(SamplePages, EveryPageLoadsIsLineArtAndFitsEveryPageArea) {
  const TIniFile catalog(ProgramDir() / "catalog.ini");
  const auto variants = ThemeVariants();
  for (const std::string& entry : catalog.ReadSection("Catalog")) {
    SCOPED_TRACE(entry);
    TWBGraphic page;
    page.LoadFromFile((CatalogFolder() / entry).string());
    EXPECT_FALSE(page.Title().empty());
    EXPECT_FALSE(page.Author().empty());
    ASSERT_FALSE(page.Picture().IsEmpty());
    EXPECT_TRUE(IsBlackAndWhite(page.Picture()));
    EXPECT_GE(page.Width(), 600);
    EXPECT_GE(page.Height(), 400);
    for (const TThemeVariant& v : variants) {
      if (v.minHeight < 720) continue;
      const TIniFile theme(v.folder / "theme.ini");
      EXPECT_LE(page.Width(), theme.ReadInteger("frmPaintPage", "w", 0)) << v.res;
      EXPECT_LE(page.Height(), theme.ReadInteger("frmPaintPage", "h", 0)) << v.res;
    }
  }
}

// Every sample page is known as shipped by the language files, so a child sees its title,
// author and description in every language; in English it keeps its own texts.
TEST(SamplePages, EveryPageShowsItsTextsInEveryLanguage) {
  const TIniFile catalog(ProgramDir() / "catalog.ini");
  const TIniText english = TIniFile(ProgramDir() / "Hueland_en.ini").ReadText();
  for (const std::string& entry : catalog.ReadSection("Catalog")) {
    SCOPED_TRACE(entry);
    TWBGraphic page;
    page.LoadFromFile((CatalogFolder() / entry).string());
    const TPageTexts own{page.Title(), page.Author(), page.Description()};
    EXPECT_EQ(ShownPageTexts(english, english, entry, own), own);
    for (const char* code : {"de", "fr", "es"}) {
      SCOPED_TRACE(code);
      const TIniText lang =
          TIniFile(ProgramDir() / (std::string("Hueland_") + code + ".ini")).ReadText();
      const TPageTexts shown = ShownPageTexts(lang, english, entry, own);
      EXPECT_EQ(shown.Title, lang.Find(kSamplePagesSection, entry).value_or(""));
      EXPECT_NE(shown.Title, own.Title);
      EXPECT_NE(shown.Author, own.Author);
      EXPECT_NE(shown.Description, own.Description);
    }
  }
}

// Lines are at least two pixels thick: no black pixel stands alone between white neighbours
// on both sides horizontally and vertically (a one-pixel line breaks up when printed or zoomed).
TEST(SamplePages, LinesAreAtLeastTwoPixelsWide) {
  const TIniFile catalog(ProgramDir() / "catalog.ini");
  for (const std::string& entry : catalog.ReadSection("Catalog")) {
    TWBGraphic page;
    page.LoadFromFile((CatalogFolder() / entry).string());
    const TGifPicture& g = page.Picture();
    int thin = 0;
    for (int y = 1; y + 1 < g.Height; ++y)
      for (int x = 1; x + 1 < g.Width; ++x) {
        if (g.Palette[g.Index(x, y)] != 0) continue;
        const bool white[4] = {g.Palette[g.Index(x - 1, y)] != 0, g.Palette[g.Index(x + 1, y)] != 0,
                               g.Palette[g.Index(x, y - 1)] != 0,
                               g.Palette[g.Index(x, y + 1)] != 0};
        if ((white[0] && white[1]) && (white[2] && white[3])) ++thin;
      }
    EXPECT_EQ(thin, 0) << entry;
  }
}

}  // namespace
}  // namespace hue::test
