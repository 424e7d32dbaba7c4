// The bold generator's reordering rule: which end may be taken next.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/geometry/optimiser/optimiser.h"
#include "editor/geometry/optimiser/stroke_reorder_bold.h"
#include "tests/editor/geometry/optimiser/optimiser_fixture.h"
#include "tests/editor/geometry/optimiser/optimiser_samples.h"

namespace quillet {
namespace {

using buffer_testing::BufferOf;
using buffer_testing::First;
using buffer_testing::Last;
using buffer_testing::Mid;

constexpr VecPoint kOrigin{0, 0, 0};

std::vector<WorkPoint> Ordered(std::vector<WorkPoint> points, ReorderMode mode,
                               const VecPoint& start = kOrigin) {
  PointBuffer buffer = BufferOf(std::move(points));
  EXPECT_EQ(reorder(buffer, mode, start), OptimiseStatus::Ok);
  return buffer.points;
}

struct TouchCase {
  std::string name;
  WorkPoint a, b, t;
  bool touches;
};

class BoldTouch : public ::testing::TestWithParam<TouchCase> {};

TEST_P(BoldTouch, FootOfThePerpendicularDecides) {
  const TouchCase& c = GetParam();
  EXPECT_EQ(SegmentTouches(c.a, c.b, c.t), c.touches);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BoldTouch,
    ::testing::Values(TouchCase{"OnTheSegment", Mid(0, 0), Mid(100, 0), Last(50, 0), true},
                      TouchCase{"TwentyNineAside", Mid(0, 0), Mid(100, 0), Last(50, 29), true},
                      TouchCase{"ThirtyAside", Mid(0, 0), Mid(100, 0), Last(50, -30), false},
                      // The foot must lie within the segment's ranges, not just near it.
                      TouchCase{"BeyondTheEnd", Mid(0, 0), Mid(100, 0), Last(110, 0), false},
                      TouchCase{"AtAnEndOfTheSegment", Mid(0, 0), Mid(100, 0), Last(100, 0), false},
                      TouchCase{"ZeroLengthSegment", Mid(5, 5), Mid(5, 5), Last(5, 6), false},
                      // Diagonal: foot of (0, 40) on y = x is (20, 20), 20 away on each axis.
                      TouchCase{"NearADiagonal", Mid(0, 0), Mid(100, 100), Last(0, 40), true},
                      // Foot (30.5, 30.5) rounds half away from zero to (31, 31): 31 from x = 0.
                      TouchCase{"RoundedFootOutOfReach", Mid(0, 0), Mid(100, 100), Last(0, 61), false},
                      TouchCase{"RoundedFootJustInReach", Mid(0, 0), Mid(100, 100), Last(0, 58), true}),
    [](const ::testing::TestParamInfo<TouchCase>& info) { return info.param.name; });

// A stroke whose end carries property 1 at the start point waits until the
// output touches that end; the plain rule would take it first.
TEST(BoldOrder, MarkedEndWaitsUntilTheOutputTouchesIt) {
  const std::vector<WorkPoint> points{First(0, 0, 1), Last(0, 1000),  // marked end at the start point
                                      First(-500, 0), Last(500, 0)};  // runs through that end
  EXPECT_EQ(Ordered(points, ReorderMode::NearestEnd), points);
  EXPECT_EQ(Ordered(points, ReorderMode::Bold),
            (std::vector<WorkPoint>{First(-500, 0), Last(500, 0), First(0, 0, 1), Last(0, 1000)}));
}

// Property 3 needs no touch; property 2 does, like 1.
TEST(BoldOrder, OnlyPropertiesOneAndTwoWait) {
  const std::vector<WorkPoint> three{First(0, 0, 3), Last(0, 1000), First(-500, 100), Last(500, 100)};
  EXPECT_EQ(Ordered(three, ReorderMode::Bold), three);
  const std::vector<WorkPoint> two{First(0, 0, 2), Last(0, 1000), First(-500, 100), Last(500, 100)};
  EXPECT_EQ(Ordered(two, ReorderMode::Bold)[0], First(-500, 100));
}

// Ends at a place another end shares wait until they are the only one there.
TEST(BoldOrder, SharedPlacesWaitUntilTheyAreUnshared) {
  const std::vector<WorkPoint> points{First(0, 0),   Last(100, 0),  // shares (0, 0) with the next stroke
                                      First(0, 0),   Last(0, 100),
                                      First(50, 50), Last(60, 60)};  // the nearest unshared end
  // From (60, 60) the two far ends tie; the earlier wins, which ends at the
  // shared place, now unshared.
  EXPECT_EQ(Ordered(points, ReorderMode::Bold),
            (std::vector<WorkPoint>{First(50, 50), Last(60, 60), First(100, 0), Last(0, 0), First(0, 0),
                                    Last(0, 100)}));
}

// A closed stroke whose ends are not both marked may start at once, though
// its own two ends share their place; with both ends marked it waits.
TEST(BoldOrder, ClosedStrokeWaitsOnlyWithBothEndsMarked) {
  const std::vector<WorkPoint> open{First(0, 0, 1), Mid(10, 0),    Mid(10, 10),
                                    Last(0, 0),     First(200, 0), Last(300, 0)};
  EXPECT_EQ(Ordered(open, ReorderMode::Bold), open);
  const std::vector<WorkPoint> marked{First(0, 0, 1), Mid(10, 0),    Mid(10, 10),
                                      Last(0, 0, 2),  First(200, 0), Last(300, 0)};
  EXPECT_EQ(Ordered(marked, ReorderMode::Bold),
            (std::vector<WorkPoint>{First(200, 0), Last(300, 0), First(0, 0, 1), Mid(10, 0), Mid(10, 10),
                                    Last(0, 0, 2)}));
}

// With nothing eligible, an end next to a curve point comes before a nearer
// plain one; then the nearest unshared end.
TEST(BoldOrder, WithoutEligibleEndsCurvesComeFirst) {
  const std::vector<WorkPoint> points{First(0, 0, 2),   Last(10, 0, 2),   First(1000, 0, 2),
                                      Mid(1100, 50, 1), Mid(1150, 50, 1), Last(1200, 0, 2)};
  EXPECT_EQ(Ordered(points, ReorderMode::Bold),
            (std::vector<WorkPoint>{First(1000, 0, 2), Mid(1100, 50, 1), Mid(1150, 50, 1), Last(1200, 0, 2),
                                    First(10, 0, 2), Last(0, 0, 2)}));
}

// When every end shares its place, the plain nearest end decides.
TEST(BoldOrder, AllPlacesSharedFallsBackToTheNearestEnd) {
  const std::vector<WorkPoint> points{First(5, 5, 1), Last(9, 9, 1), First(9, 9, 1), Last(5, 5, 1)};
  EXPECT_EQ(Ordered(points, ReorderMode::Bold), Ordered(points, ReorderMode::NearestEnd));
  EXPECT_EQ(Ordered(points, ReorderMode::Bold)[0], First(5, 5, 1));
}

}  // namespace
}  // namespace quillet
