/*
 * Checks a rectangle described by start corner, height, width and tilt, from which its closed
 * outline, handles and marking strokes follow. Tests change the parameters directly or through
 * move, rotate and scale, then compare parameters and derived strokes. A side of zero or less is
 * refused with the old state kept, whereas leaving the area reports OutOfArea with the new state
 * kept. With bold off the marking strokes equal the outline; with bold on they come from a
 * generator, which is asked again after a change.
 */
#include "editor/model/mdl_rect.h"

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

// Tests get fresh settings from this fixture. Rectangles hold on to their address, and being
// locals of the test body they are gone before the fixture is.
class MdlRectTest : public ::testing::Test {
 protected:
  // x, y, height, width, tilt
  std::unique_ptr<MdlRect> Make(const ParamRect& param) {
    auto rect = std::make_unique<MdlRect>(&settings);
    // The result is dropped here, so a refused parameter set would go unnoticed and leave the
    // rectangle with its default 5000 by 5000 sides; callers should pass valid sides.
    rect->setRectParam(param);
    return rect;
  }

  ModelSettings settings = DefaultModelSettings();
};

TEST_F(MdlRectTest, NewRectangleTakesTheMachineDefaults) {
  settings.machine.rectangleTilt = 30000;
  settings.machine.boldLineCount = 3;
  settings.machine.boldInterval = 150;
  settings.machine.hatchMargin = -20;
  settings.machine.hatchReserved = 7;
  settings.machine.hatchInterval = 700;
  // Construction must follow the assignments above, since the defaults are taken at that moment.
  // The values differ from one another, so a mixed-up field would show.
  const MdlRect rect(&settings);
  EXPECT_EQ(rect.rectParam(), (ParamRect{0, 0, 5000, 5000, 30000}));
  EXPECT_EQ(rect.boldParam().state(), 0);
  EXPECT_EQ(int{rect.boldParam().lineCount}, 3);
  EXPECT_EQ(int{rect.boldParam().interval}, 150);
  EXPECT_EQ(rect.hatchParam().flags, 0);
  EXPECT_EQ(int{rect.hatchParam().margin}, -20);
  EXPECT_EQ(int{rect.hatchParam().reserved}, 7);
  EXPECT_EQ(int{rect.hatchParam().interval}, 700);
  EXPECT_FALSE(rect.showsPoints());
  ASSERT_EQ(rect.sourceStrokes().size(), 1u);  // built right away
  // Four corners plus the return to the start make five points.
  EXPECT_EQ(rect.sourceStrokes().front().size(), 5u);
  EXPECT_EQ(rect.handleVisibility(), (HandleVisibility{true, true, true, true, true, true, true, true}));
}

TEST_F(MdlRectTest, StrokeRunsThroughTheFourCornersAndClosesWithProperty1) {
  // Height and width differ to pin the axes: at tilt 0 height runs along y and width along x, so
  // the far corner is (100 + 4000, 200 + 3000).
  const auto rect = Make({100, 200, 3000, 4000, 0});
  const std::vector<PointTuple> expected{
      {100, 200, 0}, {100, 3200, 0}, {4100, 3200, 0}, {4100, 200, 0}, {100, 200, 1}};
  ASSERT_EQ(rect->sourceStrokes().size(), 1u);
  EXPECT_EQ(AsTuples(rect->sourceStrokes().front()), expected);
  EXPECT_EQ(rect->markingStrokes(), rect->sourceStrokes());
  EXPECT_EQ(AsTuple(rect->corners()[2]), (PointTuple{4100, 3200, 0}));
  EXPECT_EQ(AsTuple(rect->anchorPoint()), (PointTuple{100, 200, 0}));
}

TEST_F(MdlRectTest, TiltTurnsTheCornersAboutTheStartCornerRoundingHalfAwayFromZero) {
  // 60°: corner 1 = (-2000·sin 60°, 2000·cos 60°) = (-1732.05, 1000),
  // corner 3 = (1000·cos 60°, 1000·sin 60°) = (500, 866.03).
  const auto rect = Make({0, 0, 2000, 1000, 60000});
  const std::vector<PointTuple> expected{
      {0, 0, 0}, {-1732, 1000, 0}, {-1232, 1866, 0}, {500, 866, 0}, {0, 0, 1}};
  EXPECT_EQ(AsTuples(rect->sourceStrokes().front()), expected);
  EXPECT_EQ(AsTuple(rect->anchorPoint()), (PointTuple{0, 0, 0}));
}

TEST_F(MdlRectTest, SideOfZeroOrLessIsRefusedAndChangesNothing) {
  const ParamRect kept{100, 200, 3000, 4000, 0};
  const std::vector<ParamRect> refused{
      {0, 0, 0, 4000, 0}, {0, 0, 3000, 0, 0}, {0, 0, -1, 4000, 0}, {0, 0, 3000, -4000, 0}};
  for (const ParamRect& param : refused) {
    // A new rectangle per case keeps one wrongly accepted parameter set from spoiling the cases
    // after it.
    const auto rect = Make(kept);
    const StrokeList before = rect->sourceStrokes();
    EXPECT_EQ(rect->setRectParam(param), ModelResult::BadParam) << param.height << " x " << param.width;
    EXPECT_EQ(rect->rectParam(), kept);
    EXPECT_EQ(rect->sourceStrokes(), before);
    EXPECT_EQ(rect->markingStrokes(), before);
  }
}

TEST_F(MdlRectTest, MoveShiftsTheStartCorner) {
  // The 45° tilt shows that the shift follows the area's axes, not the rectangle's own sides: 100
  // - 50 = 50 and 200 + 70 = 270.
  const auto rect = Make({100, 200, 3000, 4000, 45000});
  EXPECT_EQ(rect->move(-50, 70), ModelResult::Ok);
  EXPECT_EQ(rect->rectParam(), (ParamRect{50, 270, 3000, 4000, 45000}));
  EXPECT_EQ(AsTuple(rect->anchorPoint()), (PointTuple{50, 270, 0}));
}

TEST_F(MdlRectTest, RotatingBy90TurnsAboutTheStartCornerAnd270MoreBringsItBack) {
  // A quarter turn sends the height vector (0, 300) to (-300, 0) and the width vector (500, 0) to
  // (0, 500), which gives (700, 2000) and (1000, 2500) for their corners.
  const auto rect = Make({1000, 2000, 300, 500, 0});
  const StrokeList original = rect->sourceStrokes();
  EXPECT_EQ(rect->rotate(90000), ModelResult::Ok);
  const std::vector<PointTuple> turned{
      {1000, 2000, 0}, {700, 2000, 0}, {700, 2500, 0}, {1000, 2500, 0}, {1000, 2000, 1}};
  EXPECT_EQ(AsTuples(rect->sourceStrokes().front()), turned);
  EXPECT_EQ(rect->rotate(270000), ModelResult::Ok);
  // 90000 + 270000 is a full turn, which is stored as 0 and not as 360000.
  EXPECT_EQ(rect->rectParam().tilt, 0);
  EXPECT_EQ(rect->sourceStrokes(), original);
}

TEST_F(MdlRectTest, TiltIsNormalisedAfterEachRotation) {
  // Tilt is in thousandths of a degree. 170° + 20° = 190° becomes -170°; then -170° - 400° = -570°
  // needs two full turns added to reach 150°, so a single correction would not be enough.
  const auto rect = Make({0, 0, 300, 500, 170000});
  rect->rotate(20000);
  EXPECT_EQ(rect->rectParam().tilt, -170000);
  rect->rotate(-400000);
  EXPECT_EQ(rect->rectParam().tilt, 150000);
}

// Unlike a line, whose points are rounded at each step, the rectangle gets its original strokes
// back: the tilt is a whole number, 24 * 15000 is exactly one turn, and the sides and start corner
// do not change.
TEST_F(MdlRectTest, TwentyFourTurnsOf15DegreesComeBackExactly) {
  const auto rect = Make({-12345, 6789, 3001, 4999, 10000});
  const StrokeList original = rect->sourceStrokes();
  for (int step = 0; step < 24; ++step) ASSERT_EQ(rect->rotate(15000), ModelResult::Ok);
  EXPECT_EQ(rect->rectParam().tilt, 10000);
  EXPECT_EQ(rect->sourceStrokes(), original);
}

TEST_F(MdlRectTest, ScalingKeepsTheStartCornerAndTruncatesTheSides) {
  // Odd sides expose the truncation: 3001 * 50 / 100 is 1500.5 and becomes 1500, and 4001 becomes
  // 2000. The far corner follows from the cut sides: (10 + 2000, 20 + 1500).
  const auto rect = Make({10, 20, 3001, 4001, 0});
  EXPECT_EQ(rect->scale(50), ModelResult::Ok);
  EXPECT_EQ(rect->rectParam(), (ParamRect{10, 20, 1500, 2000, 0}));
  EXPECT_EQ(AsTuple(rect->sourceStrokes().front()[2]), (PointTuple{2010, 1520, 0}));
}

TEST_F(MdlRectTest, ScalingASideDownToZeroIsRefused) {
  // Half of height 1 truncates to 0, which is refused as a whole: the width stays 4000 even though
  // 2000 would have been valid. A negative percentage fails the same way through negative sides.
  const auto rect = Make({10, 20, 1, 4000, 0});
  EXPECT_EQ(rect->scale(50), ModelResult::BadParam);
  EXPECT_EQ(rect->rectParam(), (ParamRect{10, 20, 1, 4000, 0}));
  EXPECT_EQ(rect->scale(-100), ModelResult::BadParam);
}

TEST_F(MdlRectTest, AreaCheckTakesTheBorderAsInside) {
  const auto rect = Make({0, 0, 1, 1, 0});
  // The far corner lands on -1000000 + 2000000 = 1000000, exactly the border; one more unit of
  // width puts it outside.
  EXPECT_EQ(rect->setRectParam({-1000000, -1000000, 2000000, 2000000, 0}), ModelResult::Ok);
  EXPECT_EQ(rect->setRectParam({-1000000, -1000000, 2000000, 2000001, 0}), ModelResult::OutOfArea);
  // Changed all the same: the command layer decides whether to keep it.
  EXPECT_EQ(rect->rectParam().width, 2000001);
  EXPECT_EQ(rect->markingStrokes().front()[2].x, 1000001);
}

TEST_F(MdlRectTest, ScalingFarBeyondTheAreaGivesOutOfAreaWithExactOrSaturatedCorners) {
  // Doubling gives sides of 4000000, so the far corner is exactly (1000000 + 4000000, 4000000),
  // still well within 32 bits.
  const auto rect = Make({1000000, 0, 2000000, 2000000, 0});
  EXPECT_EQ(rect->scale(200), ModelResult::OutOfArea);
  EXPECT_EQ(AsTuple(rect->corners()[2]), (PointTuple{5000000, 4000000, 0}));

  const int32_t kMax = std::numeric_limits<int32_t>::max();
  // As a percentage kMax makes the sides far too large for 32 bits, so they stop at kMax. Adding
  // the start x of 1000000 overflows again and must saturate a second time, while the start corner
  // itself stays put.
  EXPECT_EQ(rect->scale(kMax), ModelResult::OutOfArea);
  EXPECT_EQ(rect->rectParam().width, kMax);
  EXPECT_EQ(AsTuple(rect->corners()[2]), (PointTuple{kMax, kMax, 0}));
  EXPECT_EQ(AsTuple(rect->corners()[0]), (PointTuple{1000000, 0, 0}));
}

TEST_F(MdlRectTest, HandlesFollowTheTiltedBox) {
  // Even handle indices sit on the corners in outline order and odd ones halfway between, so index
  // 1 is at 2000 + 300 / 2 = 2150.
  const auto rect = Make({1000, 2000, 300, 500, 0});
  ASSERT_TRUE(rect->updateHandles());
  const HandleArray& h = rect->handles();
  EXPECT_EQ((std::pair{h[0].x, h[0].y}), (std::pair{1000, 2000}));
  EXPECT_EQ((std::pair{h[1].x, h[1].y}), (std::pair{1000, 2150}));
  EXPECT_EQ((std::pair{h[4].x, h[4].y}), (std::pair{1500, 2300}));
  EXPECT_EQ((std::pair{h[6].x, h[6].y}), (std::pair{1500, 2000}));

  rect->rotate(90000);
  // Handles are recomputed before they are read again. They keep their corners through the turn:
  // index 2 is still the end of the height side, not the top left of an upright box.
  ASSERT_TRUE(rect->updateHandles());
  EXPECT_EQ((std::pair{h[2].x, h[2].y}), (std::pair{700, 2000}));  // height now runs along -x
  EXPECT_EQ((std::pair{h[6].x, h[6].y}), (std::pair{1000, 2500}));
}

TEST_F(MdlRectTest, BoldGeneratorGetsTheOutlineWithoutAnExactFigure) {
  // Declared before the rectangle and so destroyed after it, the generator stays available for the
  // rectangle's whole life.
  ScopedBoldGenerator generator(settings);
  const auto rect = Make({0, 0, 300, 500, 0});
  EXPECT_EQ(generator->calls, 0);  // bold off: marking is the source

  EXPECT_EQ(rect->setBoldParam(BoldWithState(1)), ModelResult::Ok);
  EXPECT_EQ(generator->calls, 1);
  EXPECT_FALSE(generator->lastFigure);
  EXPECT_EQ(rect->boldParam().state(), 1);
  // The generator's two strokes replace the marking while the source keeps the plain outline, so
  // bold can be turned off later without loss.
  EXPECT_EQ(rect->markingStrokes().size(), 2u);
  EXPECT_EQ(rect->sourceStrokes().size(), 1u);

  // Mixed counts as on for a single object; later changes rebuild through it.
  EXPECT_EQ(rect->setBoldParam(BoldWithState(2)), ModelResult::Ok);
  EXPECT_EQ(rect->move(10, 0), ModelResult::Ok);
  // One call for each of the two bold settings and one for the move.
  EXPECT_EQ(generator->calls, 3);

  generator->fail = true;
  EXPECT_EQ(rect->scale(200), ModelResult::BoldFailed);

  // Turning bold off does not need the generator, so it succeeds while fail is still set and the
  // marking falls back to the outline.
  EXPECT_EQ(rect->setBoldParam(BoldWithState(0)), ModelResult::Ok);
  EXPECT_EQ(rect->markingStrokes(), rect->sourceStrokes());
}

TEST_F(MdlRectTest, HatchSettingsAreStoredWithoutHatchStrokes) {
  const auto rect = Make({0, 0, 300, 500, 0});
  ParamHatch hatch;
  hatch.flags = 0x31;  // on, direction 3
  hatch.interval = 40;
  EXPECT_EQ(rect->setHatchParam(hatch), ModelResult::Ok);
  EXPECT_EQ(rect->hatchParam(), hatch);
  // Hatching is switched on in the flags, yet the marking stays the single outline stroke.
  EXPECT_EQ(rect->markingStrokes().size(), 1u);
}

TEST_F(MdlRectTest, CloneCopiesNameSettingsAndParametersAndIsIndependent) {
  ScopedBoldGenerator generator(settings);
  const auto rect = Make({100, 200, 3000, 4000, 15000});
  rect->setName(u"frame");
  ParamHatch hatch;
  hatch.flags = 0x01;
  rect->setHatchParam(hatch);
  // Bold is on before cloning, so equal marking strokes prove that the copy was built with bold
  // and not just given the outline.
  rect->setBoldParam(BoldWithState(1));

  const std::unique_ptr<Model> copy = rect->clone();
  auto* copied = dynamic_cast<MdlRect*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->name(), u"frame");
  EXPECT_EQ(copied->parent(), nullptr);
  EXPECT_EQ(copied->rectParam(), rect->rectParam());
  EXPECT_EQ(copied->boldParam(), rect->boldParam());
  EXPECT_EQ(copied->hatchParam(), hatch);
  EXPECT_EQ(copied->sourceStrokes(), rect->sourceStrokes());
  EXPECT_EQ(copied->markingStrokes(), rect->markingStrokes());  // rebuilt with bold

  // Moving the copy must leave the original at x = 100, which shows that the two share no
  // parameters.
  copied->move(1, 1);
  EXPECT_EQ(rect->rectParam().x, 100);
}

TEST_F(MdlRectTest, MatrixTransformsAreNotOffered) {
  const auto rect = Make({0, 0, 300, 500, 0});
  const StrokeList before = rect->sourceStrokes();
  // A general matrix can turn a tilted rectangle into a parallelogram, which height, width and
  // tilt cannot express. Even this plain widening of an untilted one is turned down, with the
  // strokes untouched.
  EXPECT_EQ(rect->transform(Affine::Scaling(2, 1)), ModelResult::NotApplicable);
  EXPECT_EQ(rect->sourceStrokes(), before);
}

}  // namespace
}  // namespace quillet
