/*
 * Checks how an arc, given by centre, radius and two angles, becomes one stroke of straight
 * segments, and what happens to its parameters when they change. Lengths are in micrometres and
 * angles in thousandths of a degree. setArcParam, move, rotate and scale store parameters and
 * rebuild the strokes from them. A BadParam answer leaves the arc as it was, while OutOfArea and
 * BoldFailed come with the new values already stored, so a caller that wants the old arc back has
 * to restore it.
 */
#include "editor/model/mdl_arc.h"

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

// The arcs get the address of settings, which therefore has to outlive them. A later change to it
// reaches an arc already made, as the edit size test relies on.
class MdlArcTest : public ::testing::Test {
 protected:
  // centre x, centre y, radius, start, end
  std::unique_ptr<MdlArc> Make(const ParamArc& param) {
    auto arc = std::make_unique<MdlArc>(&settings);
    // The result is dropped, so a refused parameter would go unnoticed here and leave the default
    // arc in place.
    arc->setArcParam(param);
    return arc;
  }

  // The reference points into the arc, so fetch it again after a change of parameters.
  const Line& Stroke(const MdlArc& arc) { return arc.sourceStrokes().front(); }

  ModelSettings settings = DefaultModelSettings();  // spot size 180 µm
};

TEST_F(MdlArcTest, NewArcIsAFullCircleOfTheDefaultRadiusWithoutHandles) {
  settings.machine.boldInterval = 90;
  const MdlArc arc(&settings);
  EXPECT_EQ(arc.arcParam(), (ParamArc{0, 0, 5000, 0, 0}));
  EXPECT_EQ(int{arc.boldParam().interval}, 90);
  EXPECT_FALSE(arc.showsPoints());
  // 2π·5000 / 1800 = 17.45 -> 17, + 1 = 18 segments.
  ASSERT_EQ(Stroke(arc).size(), 19u);
  EXPECT_EQ(AsTuple(Stroke(arc).front()), (PointTuple{5000, 0, 0}));
  EXPECT_EQ(AsTuple(Stroke(arc).back()), (PointTuple{5000, 0, 0}));
  EXPECT_EQ(arc.handleVisibility(), HandleVisibility{});
}

TEST_F(MdlArcTest, PointsStepEvenlyFromStartToEndWithStraightEnds) {
  // 90° of radius 5000: 4.36 -> 4 segments wanted, raised to 6 (15° each).
  const auto arc = Make({100, -200, 5000, 0, 90000});
  const std::vector<PointTuple> expected{{5100, -200, 0}, {4930, 1094, 1}, {4430, 2300, 1}, {3636, 3336, 1},
                                         {2600, 4130, 1}, {1394, 4630, 1}, {100, 4800, 0}};
  // The second point lies at 15°: x = 100 + 5000 · cos 15° = 4930 and y = −200 + 5000 · sin 15° =
  // 1094. Attribute 0 belongs to the two ends and 1 to the points between.
  EXPECT_EQ(AsTuples(Stroke(*arc)), expected);
  EXPECT_EQ(arc->markingStrokes(), arc->sourceStrokes());
}

// End minus start is −340°, and adding a full turn gives the sweep of 20°. Six segments of 3.33°
// put the middle point exactly at 180°.
TEST_F(MdlArcTest, From170ToMinus170DegreesSweeps20DegreesCounterClockwise) {
  const auto arc = Make({0, 0, 5000, 170000, -170000});
  const std::vector<PointTuple> expected{{-4924, 868, 0},  {-4966, 580, 1},  {-4992, 291, 1}, {-5000, 0, 1},
                                         {-4992, -291, 1}, {-4966, -580, 1}, {-4924, -868, 0}};
  EXPECT_EQ(AsTuples(Stroke(*arc)), expected);
}

// The plain difference of the angles is 0 and has to be read as 360°, not as an empty arc. Point 9
// of 18 segments lies at 30° + 180° = 210°.
TEST_F(MdlArcTest, EqualAnglesMakeAFullCircle) {
  const auto arc = Make({0, 0, 5000, 30000, 30000});
  const Line& stroke = Stroke(*arc);
  ASSERT_EQ(stroke.size(), 19u);
  EXPECT_EQ(AsTuple(stroke.front()), (PointTuple{4330, 2500, 0}));
  EXPECT_EQ(AsTuple(stroke[9]), (PointTuple{-4330, -2500, 1}));  // half-way round
  EXPECT_EQ(AsTuple(stroke.back()), (PointTuple{4330, 2500, 0}));
}

struct ArcSegmentCase {
  int32_t radius;
  std::size_t segments;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ArcSegmentCase.
void PrintTo(const ArcSegmentCase& c, std::ostream* os) { *os << "radius " << c.radius; }

// WithParamInterface is used instead of TestWithParam because MdlArcTest already derives from
// Test, and a second Test base would be ambiguous.
class ArcSegments : public MdlArcTest, public ::testing::WithParamInterface<ArcSegmentCase> {};

// Half circles: n = ⌊π·r / 1800 + 0.5⌋; 7 below 6, else n + 1; down to even.
TEST_P(ArcSegments, AreAtLeastSixAndEven) {
  const auto arc = Make({0, 0, GetParam().radius, 0, 180000});
  EXPECT_EQ(Stroke(*arc).size(), GetParam().segments + 1);
}

// Apart from 1 and 4000, the radii lie just past a whole quotient, such as π · 4584 / 1800 =
// 8.0006.
INSTANTIATE_TEST_SUITE_P(Table, ArcSegments,
                         ::testing::Values(ArcSegmentCase{1, 6},        // 0 -> 7 -> 6
                                           ArcSegmentCase{2865, 6},     // 5 -> 7 -> 6
                                           ArcSegmentCase{3438, 6},     // 6 -> 7 -> 6
                                           ArcSegmentCase{4000, 8},     // 6.98 -> 7 -> 8
                                           ArcSegmentCase{4584, 8},     // 8 -> 9 -> 8
                                           ArcSegmentCase{5157, 10}));  // 9 -> 10

TEST_F(MdlArcTest, ZeroRadiusOrACentreOutsideTheAreaIsRefusedAndChangesNothing) {
  const ParamArc kept{100, -200, 5000, 0, 90000};
  const std::vector<ParamArc> refused{
      {0, 0, 0, 0, 90000}, {0, 0, -1, 0, 90000}, {1000001, 0, 5000, 0, 90000}, {0, -1000001, 5000, 0, 90000}};
  for (const ParamArc& param : refused) {
    const auto arc = Make(kept);
    const StrokeList before = arc->sourceStrokes();
    EXPECT_EQ(arc->setArcParam(param), ModelResult::BadParam)
        << param.centreX << ", " << param.centreY << " r " << param.radius;
    EXPECT_EQ(arc->arcParam(), kept);
    EXPECT_EQ(arc->sourceStrokes(), before);
  }
}

TEST_F(MdlArcTest, CentreOnTheAreaBorderIsAcceptedAndTheOutlineChecked) {
  const auto arc = Make({0, 0, 5000, 0, 90000});
  EXPECT_EQ(arc->setArcParam({-1000000, 1000000, 5000, 0, 90000}), ModelResult::OutOfArea);
  // The outline reaches y = 1005000, beyond the border, but the centre itself is valid, so the
  // parameters are stored all the same.
  EXPECT_EQ(arc->arcParam().centreX, -1000000);
  // The border follows the edit size.
  settings.editSize = 20001;
  // Half of 20001, cut to a whole number, is 10000. The arc from 90° to 270° lies to the left of
  // its centre, so its outline stays inside, with x from 9900 to 10000.
  EXPECT_EQ(arc->setArcParam({10000, 0, 100, 90000, 270000}), ModelResult::Ok);
  EXPECT_EQ(arc->setArcParam({10001, 0, 100, 90000, 270000}), ModelResult::BadParam);
}

TEST_F(MdlArcTest, MovingTheCentreOutOfTheAreaIsRefused) {
  const auto arc = Make({100, -200, 5000, 0, 90000});
  EXPECT_EQ(arc->move(-100, 200), ModelResult::Ok);
  EXPECT_EQ(AsTuple(Stroke(*arc).front()), (PointTuple{5000, 0, 0}));
  EXPECT_EQ(arc->move(1000001, 0), ModelResult::BadParam);
  EXPECT_EQ(arc->arcParam(), (ParamArc{0, 0, 5000, 0, 90000}));
}

TEST_F(MdlArcTest, RotatingNormalisesBothAnglesAndKeepsTheSweep) {
  const auto arc = Make({0, 0, 5000, 170000, -170000});
  EXPECT_EQ(arc->rotate(20000), ModelResult::Ok);
  // 170° + 20° = 190° is stored as −170°, and −170° + 20° as −150°.
  EXPECT_EQ(arc->arcParam(), (ParamArc{0, 0, 5000, -170000, -150000}));
  ASSERT_EQ(Stroke(*arc).size(), 7u);  // still 20°
  EXPECT_EQ(AsTuple(Stroke(*arc).front()), (PointTuple{-4924, -868, 0}));
}

TEST_F(MdlArcTest, ScalingTruncatesTheRadius) {
  const auto arc = Make({0, 0, 5001, 0, 90000});
  // 5001 · 50 / 100 = 2500.5 becomes 2500. In the same way a radius of 1 becomes 0, which is
  // refused, so the tiny arc below keeps its 1.
  EXPECT_EQ(arc->scale(50), ModelResult::Ok);
  EXPECT_EQ(arc->arcParam().radius, 2500);
  EXPECT_EQ(AsTuple(Stroke(*arc).back()), (PointTuple{0, 2500, 0}));

  const auto tiny = Make({0, 0, 1, 0, 90000});
  EXPECT_EQ(tiny->scale(50), ModelResult::BadParam);
  EXPECT_EQ(tiny->arcParam().radius, 1);
}

// The middle handle sits at half the segment count, here index 3 of 6. An odd count would leave no
// point there, which is why the count has to be even.
TEST_F(MdlArcTest, HandleAtFindsStartMiddleAndEndPoints) {
  // Points (5100, -200), ..., index 3 = (3636, 3336), ..., (100, 4800).
  const auto arc = Make({100, -200, 5000, 0, 90000});
  EXPECT_EQ(arc->handleAt({5105, -195, 0}, 10), kArcStartHandle);
  EXPECT_EQ(arc->handleAt({3630, 3340, 0}, 10), kArcMiddleHandle);
  EXPECT_EQ(arc->handleAt({100, 4800, 0}, 1), kArcEndHandle);
  EXPECT_EQ(arc->handleAt({110, 4800, 0}, 10), -1);   // strictly within
  EXPECT_EQ(arc->handleAt({4930, 1094, 0}, 10), -1);  // other points are no handles

  // A full circle starts and ends on the same point: the start wins.
  const auto circle = Make({0, 0, 5000, 0, 0});
  EXPECT_EQ(circle->handleAt({5000, 0, 0}, 5), kArcStartHandle);
}

TEST_F(MdlArcTest, HandlesFrameTheBoundingBox) {
  const auto arc = Make({100, -200, 5000, 0, 90000});
  // The handles are read after updateHandles has placed them. For this quarter circle the smallest
  // x and y are those of the centre, and handle 4 is the corner opposite handle 0.
  ASSERT_TRUE(arc->updateHandles());
  const HandleArray& h = arc->handles();
  EXPECT_EQ((std::pair{h[0].x, h[0].y}), (std::pair{100, -200}));
  EXPECT_EQ((std::pair{h[4].x, h[4].y}), (std::pair{5100, 4800}));
}

TEST_F(MdlArcTest, BoldGeneratorGetsTheExactArc) {
  ScopedBoldGenerator generator(settings);
  const auto arc = Make({100, -200, 5000, 170000, -170000});
  EXPECT_EQ(arc->setBoldParam(BoldWithState(1)), ModelResult::Ok);
  ASSERT_TRUE(generator->lastFigure);
  EXPECT_EQ(AsTuple(*generator->lastFigure), std::make_tuple(100, -200, 5000, 170000, -170000));
  // The recording generator answers with the source stroke and a shifted copy, so two strokes show
  // that the marking strokes came from it.
  EXPECT_EQ(arc->markingStrokes().size(), 2u);
  generator->fail = true;
  EXPECT_EQ(arc->scale(150), ModelResult::BoldFailed);
  EXPECT_EQ(arc->arcParam().radius, 7500);
}

TEST_F(MdlArcTest, HatchSettingsAreStoredWithoutHatchStrokes) {
  const auto arc = Make({0, 0, 500, 0, 90000});
  ParamHatch hatch;
  hatch.flags = 0x01;
  hatch.margin = -300;
  EXPECT_EQ(arc->setHatchParam(hatch), ModelResult::Ok);
  EXPECT_EQ(arc->hatchParam(), hatch);
  // The one marking stroke is the outline: the hatch is kept as a parameter and adds nothing to
  // it. A negative margin is accepted too.
  EXPECT_EQ(arc->markingStrokes().size(), 1u);
}

TEST_F(MdlArcTest, CloneCopiesNameSettingsAndParameters) {
  const auto arc = Make({100, -200, 5000, -45000, 45000});
  arc->setName(u"smile");
  const std::unique_ptr<Model> copy = arc->clone();
  auto* copied = dynamic_cast<MdlArc*>(copy.get());
  // The checks below go through this pointer, so a clone of another type has to end the test here.
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->name(), u"smile");
  EXPECT_EQ(copied->arcParam(), arc->arcParam());
  EXPECT_EQ(copied->boldParam(), arc->boldParam());
  EXPECT_EQ(copied->hatchParam(), arc->hatchParam());
  EXPECT_EQ(copied->sourceStrokes(), arc->sourceStrokes());
}

TEST_F(MdlArcTest, ScalingFarBeyondTheAreaGivesOutOfAreaWithBoundedStrokes) {
  const auto arc = Make({1000000, 0, 2000000, 0, 0});
  EXPECT_EQ(arc->scale(200), ModelResult::OutOfArea);
  // The radius doubles to 4000000 and the centre stays, so the circle starts at 1000000 + 4000000.
  // The next scaling begins from that radius.
  EXPECT_EQ(AsTuple(Stroke(*arc).front()), (PointTuple{5000000, 0, 0}));

  const int32_t kMax = std::numeric_limits<int32_t>::max();
  // 4000000 · kMax / 100 is far above the int32_t range, so the result has to be clamped instead
  // of wrapping. A radius of kMax would ask for some 7.5 million segments, hence the bound of
  // 2^20. An odd number of points means that the segment count is still even.
  EXPECT_EQ(arc->scale(kMax), ModelResult::OutOfArea);
  EXPECT_EQ(AsTuple(Stroke(*arc).front()), (PointTuple{kMax, 0, 0}));
  EXPECT_LE(Stroke(*arc).size(), (1u << 20) + 1);
  EXPECT_EQ(Stroke(*arc).size() % 2, 1u);
}

}  // namespace
}  // namespace quillet
