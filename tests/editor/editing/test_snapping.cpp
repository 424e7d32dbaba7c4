// Grid and angle snapping of the tools' drags.
#include <gtest/gtest.h>

#include "editor/editing/tools/snapping.h"

namespace quillet::test {
namespace {

// The default edit size lies far beyond the values used by the tests that omit it, so its limit
// plays no part there.
Snapping SnappingOn(int32_t pitch, int32_t angleStep, int32_t editSize = 2000000) {
  Snapping snapping;
  snapping.Configure(pitch, angleStep);
  snapping.SetEditSize(editSize);
  snapping.SetEnabled(true);
  return snapping;
}

struct CoordinateCase {
  int32_t value;
  int32_t snapped;
};

class CoordinateSnap : public ::testing::TestWithParam<CoordinateCase> {};

// A tie goes up, not away from zero: with a pitch of 5000, 2500 becomes 5000 but -2500 becomes 0,
// and only -2501 reaches -5000.
TEST_P(CoordinateSnap, GoesToNearestMultipleWithTiesToTheLargerValue) {
  const Snapping snapping = SnappingOn(5000, 15000, 100000);
  EXPECT_EQ(snapping.SnapCoordinate(GetParam().value), GetParam().snapped);
}

INSTANTIATE_TEST_SUITE_P(Table, CoordinateSnap,
                         ::testing::Values(CoordinateCase{0, 0}, CoordinateCase{2499, 0},
                                           CoordinateCase{2500, 5000}, CoordinateCase{7499, 5000},
                                           CoordinateCase{-2499, 0}, CoordinateCase{-2500, 0},
                                           CoordinateCase{-2501, -5000}, CoordinateCase{-7500, -5000},
                                           // the multiples end at the edit size
                                           CoordinateCase{100000, 100000}, CoordinateCase{250000, 100000},
                                           CoordinateCase{-400000, -100000}));

// 10000 is no multiple of 3000, so the grid stops at 9000. Even 12000, a multiple itself, is
// brought back to 9000, and the negative side mirrors this.
TEST(Snapping, GridEndsAtLastMultipleBelowTheEditSize) {
  const Snapping snapping = SnappingOn(3000, 15000, 10000);
  EXPECT_EQ(snapping.SnapCoordinate(8000), 9000);
  EXPECT_EQ(snapping.SnapCoordinate(12000), 9000);
  EXPECT_EQ(snapping.SnapCoordinate(-50000), -9000);
}

TEST(Snapping, AnglesGoToTheStepWithinOneTurnTiesUp) {
  const Snapping snapping = SnappingOn(5000, 15000);
  EXPECT_EQ(snapping.SnapAngle(7499), 0);
  EXPECT_EQ(snapping.SnapAngle(7500), 15000);
  // Ties go up here as well, so -7500 gives 0 and -7501 gives the next step down.
  EXPECT_EQ(snapping.SnapAngle(-7500), 0);
  EXPECT_EQ(snapping.SnapAngle(-7501), -15000);
  EXPECT_EQ(snapping.SnapAngle(44000), 45000);
  // The multiple nearest to 359000 would be 400000, past a full turn of 360000, so the last step
  // within the turn, 300000, is taken.
  const Snapping coarse = SnappingOn(5000, 100000);
  EXPECT_EQ(coarse.SnapAngle(359000), 300000);
  EXPECT_EQ(coarse.SnapAngle(-359000), -300000);
}

TEST(Snapping, OffLeavesEverythingAsItIs) {
  Snapping snapping = SnappingOn(5000, 15000);
  snapping.SetEnabled(false);
  EXPECT_EQ(snapping.SnapCoordinate(1234), 1234);
  EXPECT_EQ(snapping.SnapAngle(1234), 1234);
  // With snapping on, this drag would be below the 1000 threshold and count as none. Switched off,
  // it passes through unchanged.
  EXPECT_EQ(snapping.SnapDrag({1, 2, 0}, {300, -40}), (DragOffset{300, -40}));
}

TEST(Snapping, DragsShorterThanAFifthOfThePitchOnBothAxesCountAsNone) {
  const Snapping snapping = SnappingOn(5000, 15000);
  const VecPoint reference{1200, 300, 0};
  EXPECT_EQ(snapping.SnapDrag(reference, {999, -999}), (DragOffset{}));
  // 1 mm on either axis is a drag: the dragged point lands on the grid.
  EXPECT_EQ(snapping.SnapDrag(reference, {1000, 0}), (DragOffset{-1200, -300}));
  // The reference plus the offset lands on the grid, not the offset itself: (1200, 300) moved by
  // (0, 2300) is (1200, 2600), which snaps to (0, 5000), hence (-1200, 4700). Passing the
  // threshold on one axis snaps both.
  EXPECT_EQ(snapping.SnapDrag(reference, {0, 2300}), (DragOffset{-1200, 4700}));
  EXPECT_EQ(snapping.SnapDrag(reference, {3900, -1000}), (DragOffset{3800, -300}));
}

}  // namespace
}  // namespace quillet::test
