// The exact-colour fill: only pixels of the seed's very colour, 4-connected, change.
#include <gtest/gtest.h>

#include "PictureGrid.h"
#include "imaging/SameColorFill.h"

namespace hue {
namespace {

using testgrid::Make32;
using testgrid::Rows;
using testgrid::SameGrid;
using testgrid::ToRows;

// Each case fills from seed and states both the picture afterwards and the rectangle FillSameColor
// returns.
struct SameColorCase {
  const char* name;
  Rows picture;
  TPoint seed;
  Rows expected;  // after filling blue ('b')
  TRect bounds;
};

class FillSameColorTest : public ::testing::TestWithParam<SameColorCase> {};

TEST_P(FillSameColorTest, PaintsTheConnectedRegionOfTheSeedsColour) {
  const SameColorCase& c = GetParam();
  TSurface32 s = Make32(c.picture);
  // The returned rectangle has exclusive right and bottom edges: filling the 'r' pixels in columns
  // and rows 0 to 2 gives {0, 0, 3, 3}, a single pixel gives {0, 0, 1, 1}, and a seed outside the
  // picture gives an empty one.
  EXPECT_EQ(FillSameColor(s, c.seed, 0xFF0000), c.bounds);
  EXPECT_TRUE(SameGrid(ToRows(s), c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, FillSameColorTest,
    ::testing::Values(
        // Other non-black colours stop it, unlike the paint fill.
        SameColorCase{"StopsAtAnyOtherColour",
                      {"rrg..", "rgr..", "rrr.."},
                      {0, 0},
                      {"bbg..", "bgb..", "bbb.."},
                      {0, 0, 3, 3}},
        SameColorCase{"DiagonalIsNotConnected", {"r.", ".r"}, {0, 0}, {"b.", ".r"}, {0, 0, 1, 1}},
        SameColorCase{"BlackRegionsFillToo",
                      {"##.", "#..", "..#"},
                      {0, 0},
                      {"bb.", "b..", "..#"},
                      {0, 0, 2, 2}},
        SameColorCase{"SeedOutsideChangesNothing", {"rr", "rr"}, {2, 0}, {"rr", "rr"}, {}}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace hue
