/*
 * Checks how an ellipse model turns its centre, radii, tilt and the machine's spot size into a
 * closed polygon, and how edits work back through those parameters. The fixture owns the settings
 * that the models are built on, so a test changes them before it builds its circle. Expected
 * points are exact integers in µm, with angles in thousandths of a degree, so a shifted rounding
 * step shows up. BadParam leaves the circle as it was, whereas OutOfArea and BoldFailed report on
 * a change that has been kept.
 */
#include "editor/model/mdl_circle.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/editor/model/shape_fixture.h"

namespace quillet {
namespace {

using testing::AsTuple;
using testing::AsTuples;
using testing::BoldWithState;
using testing::DefaultModelSettings;
using testing::PointTuple;
using testing::ScopedBoldGenerator;

class MdlCircleTest : public ::testing::Test {
 protected:
  // centre x, centre y, x-radius, y-radius, tilt
  std::unique_ptr<MdlCircle> Make(const ParamCircle& param) {
    auto circle = std::make_unique<MdlCircle>(&settings);
    // The result is dropped here, so a refused parameter would leave the defaults in place
    // unnoticed. Tests about refusal call setCircleParam themselves.
    circle->setCircleParam(param);
    return circle;
  }

  // Takes the outline to be the first source stroke. front() needs a non-empty list, which holds
  // because a new ellipse already has its outline.
  const Line& Stroke(const MdlCircle& circle) { return circle.sourceStrokes().front(); }

  ModelSettings settings = DefaultModelSettings();  // spot size 180 µm
};

TEST_F(MdlCircleTest, NewEllipseTakesTheMachineDefaults) {
  settings.machine.ellipseTilt = -45000;
  settings.machine.hatchInterval = 250;
  const MdlCircle circle(&settings);
  EXPECT_EQ(circle.circleParam(), (ParamCircle{0, 0, 5000, 5000, -45000}));
  // The braces copy the field into a temporary int: the settings blocks are packed, and EXPECT_EQ
  // takes its arguments by reference, which a packed field cannot be bound to.
  EXPECT_EQ(int{circle.hatchParam().interval}, 250);
  EXPECT_EQ(circle.boldParam().state(), 0);
  EXPECT_FALSE(circle.showsPoints());
  // (5000 + 5000)·π / 1800 = 17.45 gives 17, raised to 20 segments; the closing point makes 21.
  EXPECT_EQ(Stroke(circle).size(), 21u);
  EXPECT_EQ(circle.handleVisibility(), (HandleVisibility{true, true, true, true, true, true, true, true}));
}

// One row of the table: radii and spot size in µm, and the expected segment count without the
// closing point.
struct SegmentCase {
  int32_t radiusX;
  int32_t radiusY;
  int32_t spotSize;
  std::size_t segments;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SegmentCase; otherwise a failing case is printed as raw bytes.
void PrintTo(const SegmentCase& c, std::ostream* os) {
  *os << c.radiusX << " x " << c.radiusY << " at spot " << c.spotSize;
}

class EllipseSegments : public MdlCircleTest, public ::testing::WithParamInterface<SegmentCase> {};

// n = ⌊(rx + ry)·π / (10·spot) + 0.5⌋, at least 6, then up to a multiple of 4.
TEST_P(EllipseSegments, FollowTheSpotSizeInMultiplesOfFour) {
  const SegmentCase c = GetParam();
  // Must come before Make, because the segment count is worked out when the outline is built. Each
  // case has its own fixture, so the value does not carry over.
  settings.machine.spotSize = c.spotSize;
  const auto circle = Make({0, 0, c.radiusX, c.radiusY, 0});
  EXPECT_EQ(Stroke(*circle).size(), c.segments + 1);  // plus the closing point
}

INSTANTIATE_TEST_SUITE_P(Table, EllipseSegments,
                         ::testing::Values(SegmentCase{5000, 5000, 180, 20},  // 17.45 -> 17 -> 20
                                           SegmentCase{5000, 5000, 4, 788},   // 785 -> 788
                                           SegmentCase{1, 1, 180, 8},         // 0 -> 6 -> 8
                                           SegmentCase{4500, 4500, 180, 16},  // 15.71 -> 16
                                           SegmentCase{4750, 4750, 180, 20},  // 16.58 rounds to 17 -> 20
                                           SegmentCase{6875, 6876, 180, 24},  // 24.0002 -> 24
                                           SegmentCase{7162, 7162, 180, 28},  // 24.9995 -> 25 -> 28
                                           SegmentCase{500, 500, 0, 316}));   // no spot size: 1 µm

TEST_F(MdlCircleTest, PointsRunCounterClockwiseFromTheXAxisAndCloseWithProperty1) {
  // (5000 + 3000)·π / 1800 = 13.96 -> 14 -> 16 segments of 22.5°.
  const auto circle = Make({100, -200, 5000, 3000, 0});
  // 17 tuples for 16 segments: the last repeats the first position but has property 1 instead of
  // 0. Point 1, for instance, is 100 + 5000·cos 22.5° = 4719 and -200 + 3000·sin 22.5° = 948.
  const std::vector<PointTuple> expected{
      {5100, -200, 0},   {4719, 948, 1},    {3636, 1921, 1}, {2013, 2572, 1},  {100, 2800, 1},
      {-1813, 2572, 1},  {-3436, 1921, 1},  {-4519, 948, 1}, {-4900, -200, 1}, {-4519, -1348, 1},
      {-3436, -2321, 1}, {-1813, -2972, 1}, {100, -3200, 1}, {2013, -2972, 1}, {3636, -2321, 1},
      {4719, -1348, 1},  {5100, -200, 1}};
  EXPECT_EQ(AsTuples(Stroke(*circle)), expected);
  EXPECT_EQ(circle->markingStrokes(), circle->sourceStrokes());
}

TEST_F(MdlCircleTest, TiltTurnsTheRoundedPointsAboutTheCentre) {
  const auto turned = Make({100, -200, 5000, 3000, 90000});
  EXPECT_EQ(AsTuple(Stroke(*turned)[0]), (PointTuple{100, 4800, 0}));
  // Point 4 of 16 is the top of the untilted ellipse, offset (0, 3000). A quarter turn makes that
  // (-3000, 0), hence -2900, -200.
  EXPECT_EQ(AsTuple(Stroke(*turned)[4]), (PointTuple{-2900, -200, 1}));
  EXPECT_EQ(AsTuple(Stroke(*turned).back()), (PointTuple{100, 4800, 1}));

  // Point 2 is first rounded to (3636, 1921), then turned by 30°: 2102; the
  // exact ellipse point turned would round to 2101.
  const auto tilted = Make({100, -200, 5000, 3000, 30000});
  EXPECT_EQ(AsTuple(Stroke(*tilted)[2]), (PointTuple{2102, 3405, 1}));
}

TEST_F(MdlCircleTest, RadiusBelowOneIsRefusedAndChangesNothing) {
  const ParamCircle kept{100, -200, 5000, 3000, 0};
  const std::vector<ParamCircle> refused{{0, 0, 0, 3000, 0}, {0, 0, 5000, 0, 0}, {0, 0, -5, 3000, 0}};
  for (const ParamCircle& param : refused) {
    const auto circle = Make(kept);
    // A copy, not a reference, so the comparison below is with the strokes from before the refused
    // call.
    const StrokeList before = circle->sourceStrokes();
    EXPECT_EQ(circle->setCircleParam(param), ModelResult::BadParam) << param.radiusX << ", " << param.radiusY;
    EXPECT_EQ(circle->circleParam(), kept);
    EXPECT_EQ(circle->sourceStrokes(), before);
  }
}

TEST_F(MdlCircleTest, MoveRotateAndScaleGoThroughTheParameters) {
  const auto circle = Make({100, -200, 5001, 3001, 170000});
  EXPECT_EQ(circle->move(-100, 200), ModelResult::Ok);
  EXPECT_EQ(circle->rotate(20000), ModelResult::Ok);
  EXPECT_EQ(circle->scale(50), ModelResult::Ok);
  // Scaling drops the half: 5001 gives 2500 and 3001 gives 1500. The tilt 170000 + 20000 = 190000
  // wraps to -170000.
  EXPECT_EQ(circle->circleParam(), (ParamCircle{0, 0, 2500, 1500, -170000}));
  // The centre stays put: opposite points of the x axis are symmetric about it.
  const Line& stroke = Stroke(*circle);
  // The segment count is even, so this index is exactly half a turn from point 0. Here 4000·π /
  // 1800 = 6.98 becomes 8 segments and 9 points, so it is index 4. With the centre at (0, 0),
  // opposite points are plain negatives.
  const VecPoint& far = stroke[(stroke.size() - 1) / 2];
  EXPECT_EQ(stroke[0].x, -far.x);
  EXPECT_EQ(stroke[0].y, -far.y);

  const auto tiny = Make({0, 0, 1, 3000, 0});
  // Half of radius 1 truncates to 0, which is below the minimum, so the whole scaling is refused.
  EXPECT_EQ(tiny->scale(50), ModelResult::BadParam);
  EXPECT_EQ(tiny->circleParam().radiusX, 1);
}

TEST_F(MdlCircleTest, TwentyFourTurnsOf15DegreesComeBackExactly) {
  const auto circle = Make({-3333, 4444, 5000, 2000, 0});
  const StrokeList original = circle->sourceStrokes();
  // 24 · 15000 is one full turn, so the tilt must wrap on the way to end at 0. Turning stored
  // points instead of the tilt would let rounding errors add up.
  for (int step = 0; step < 24; ++step) ASSERT_EQ(circle->rotate(15000), ModelResult::Ok);
  EXPECT_EQ(circle->circleParam().tilt, 0);
  EXPECT_EQ(circle->sourceStrokes(), original);
}

TEST_F(MdlCircleTest, HandlesFrameTheUntiltedEllipseTurnedAboutTheCentre) {
  const auto circle = Make({100, -200, 5000, 3000, 0});
  ASSERT_TRUE(circle->updateHandles());
  const HandleArray& h = circle->handles();
  // Even indices are the corners, clockwise from the bottom left of the untilted frame.
  EXPECT_EQ((std::pair{h[0].x, h[0].y}), (std::pair{-4900, -3200}));
  EXPECT_EQ((std::pair{h[2].x, h[2].y}), (std::pair{-4900, 2800}));  // height 2·ry
  EXPECT_EQ((std::pair{h[4].x, h[4].y}), (std::pair{5100, 2800}));
  EXPECT_EQ((std::pair{h[6].x, h[6].y}), (std::pair{5100, -3200}));  // width 2·rx

  // Corner 0 = centre + R(30°)·(-5000, -3000) = (-2730.13, -5298.08).
  circle->rotate(30000);
  ASSERT_TRUE(circle->updateHandles());
  EXPECT_EQ((std::pair{h[0].x, h[0].y}), (std::pair{-2730, -5298}));
}

TEST_F(MdlCircleTest, BoldGeneratorGetsTheExactCircleOnlyWhenTheRadiiAreEqual) {
  ScopedBoldGenerator generator(settings);
  const auto circle = Make({100, -200, 4000, 4000, -30000});
  EXPECT_EQ(circle->setBoldParam(BoldWithState(1)), ModelResult::Ok);
  ASSERT_TRUE(generator->lastFigure);
  // The last two values are the start and end angles: the full circle begins at the tilt, -30000,
  // and ends 360000 later at 330000.
  EXPECT_EQ(AsTuple(*generator->lastFigure), std::make_tuple(100, -200, 4000, -30000, 330000));
  EXPECT_EQ(circle->markingStrokes().size(), 2u);

  EXPECT_EQ(circle->setCircleParam({100, -200, 4000, 3999, -30000}), ModelResult::Ok);
  // One call came from setBoldParam and one from setCircleParam. Radii that differ by a single µm
  // already count as an ellipse, so no figure is passed.
  EXPECT_EQ(generator->calls, 2);
  EXPECT_FALSE(generator->lastFigure);

  generator->fail = true;
  EXPECT_EQ(circle->rotate(10), ModelResult::BoldFailed);
  EXPECT_EQ(circle->circleParam().tilt, -29990);  // changed all the same
}

TEST_F(MdlCircleTest, HatchSettingsAreStoredWithoutHatchStrokes) {
  const auto circle = Make({0, 0, 500, 500, 0});
  ParamHatch hatch;
  hatch.flags = 0x09;  // on, hatching only
  EXPECT_EQ(circle->setHatchParam(hatch), ModelResult::Ok);
  EXPECT_EQ(circle->hatchParam(), hatch);
  EXPECT_EQ(circle->markingStrokes().size(), 1u);
}

TEST_F(MdlCircleTest, CloneCopiesNameSettingsAndParameters) {
  const auto circle = Make({100, -200, 5000, 3000, 12000});
  circle->setName(u"seal");
  ParamBold bold;
  bold.lineCount = 4;
  circle->setBoldParam(bold);
  const std::unique_ptr<Model> copy = circle->clone();
  auto* copied = dynamic_cast<MdlCircle*>(copy.get());
  // ASSERT rather than EXPECT, because the lines below dereference the pointer.
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->name(), u"seal");
  EXPECT_EQ(copied->circleParam(), circle->circleParam());
  EXPECT_EQ(copied->boldParam(), bold);
  EXPECT_EQ(copied->hatchParam(), circle->hatchParam());
  EXPECT_EQ(copied->sourceStrokes(), circle->sourceStrokes());
}

TEST_F(MdlCircleTest, ScalingFarBeyondTheAreaGivesOutOfAreaWithBoundedStrokes) {
  const auto circle = Make({1000000, 0, 2000000, 2000000, 0});
  EXPECT_EQ(circle->scale(200), ModelResult::OutOfArea);
  // Only the radii are scaled, not the centre: 1000000 + 2 · 2000000 = 5000000.
  EXPECT_EQ(AsTuple(Stroke(*circle)[0]), (PointTuple{5000000, 0, 0}));

  const int32_t kMax = std::numeric_limits<int32_t>::max();
  // 4000000 · kMax / 100 is about 8.6e13, far beyond int32_t, so both the radius and the point
  // coordinates have to be clamped to kMax.
  EXPECT_EQ(circle->scale(kMax), ModelResult::OutOfArea);
  EXPECT_EQ(circle->circleParam().radiusX, kMax);
  EXPECT_EQ(AsTuple(Stroke(*circle)[0]), (PointTuple{kMax, 0, 0}));
  // Millions of segments would be asked for; the stroke stays bounded and
  // still a closed polygon of a multiple of 4 segments.
  EXPECT_LE(Stroke(*circle).size(), (1u << 20) + 1);
  // A multiple of 4 segments plus the closing point leaves remainder 1.
  EXPECT_EQ(Stroke(*circle).size() % 4, 1u);
}

}  // namespace
}  // namespace quillet
