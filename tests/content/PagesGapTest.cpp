// The sample pages are closed drawings: the gap check of the parent tools finds nothing in them
// at its default size, so a child's fill never leaks out of a shape.
#include <gtest/gtest.h>

#include <filesystem>

#include "ContentFiles.h"
#include "imaging/GapCheck.h"
#include "imaging/GifPicture.h"
#include "pages/Folders.h"
#include "pages/PageFile.h"

namespace hue::test {
namespace {

TEST(SamplePages, HaveNoGapsInTheirLines) {
  ProgramFolder = ProgramDir().string() + "/";
  const std::filesystem::path folder(ExpandFolders(Settings().ReadString("Path", "Catalog", "")));
  const TIniFile catalog(ProgramDir() / "catalog.ini");
  for (const std::string& entry : catalog.ReadSection("Catalog")) {
    TWBGraphic page;
    page.LoadFromFile((folder / entry).string());
    const TSurface1 outline = OutlineOf(GifToSurface32(page.Picture()));
    for (const TGap& gap : FindGaps(outline, kDefaultGapSize))
      ADD_FAILURE() << entry << ": gap of " << gap.Width << " at (" << gap.A.X << "," << gap.A.Y
                    << ") - (" << gap.B.X << "," << gap.B.Y << ")";
  }
}

}  // namespace
}  // namespace hue::test
