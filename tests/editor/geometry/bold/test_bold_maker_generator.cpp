// BoldMaker behind the objects' bold seam: shapes and lines with bold on get
// their marking strokes from it, and a fault goes to the reporter and fails
// the rebuild.
#include "editor/geometry/bold/bold_maker_generator.h"

#include <gtest/gtest.h>

#include "editor/model/mdl_circle.h"
#include "editor/model/mdl_rect.h"
#include "editor/model/units.h"
#include "tests/editor/geometry/bold/bold_fixture.h"

namespace quillet {
namespace {

using testing::BoldPoint;
using testing::DefaultModelSettings;
using testing::DistanceFrom;
using testing::MakeLine;
using testing::ParallelBold;
using testing::Points;
using testing::RecordingFaultReporter;
using testing::SpiralBold;

// Every object is built on settings that already carry the generator, so its marking strokes are
// made through the seam. Member order matters: reporter_ is declared before settings and therefore
// destroyed after it, since the generator owned by settings was given the reporter's address.
class BoldSeamTest : public ::testing::Test {
 protected:
  void SetUp() override { settings.boldGenerator = std::make_shared<BoldMakerGenerator>(&reporter_); }

  RecordingFaultReporter reporter_;
  ModelSettings settings = DefaultModelSettings();
};

TEST_F(BoldSeamTest, BoldRectangleMarksThreeNestedOutlines) {
  MdlRect rect(&settings);
  ASSERT_EQ(rect.setRectParam({0, 0, 5000, 5000, 0}), ModelResult::Ok);
  ASSERT_EQ(rect.setBoldParam(ParallelBold(3, 200)), ModelResult::Ok);

  const StrokeList& marking = rect.markingStrokes();
  ASSERT_EQ(marking.size(), 3u);
  // The outline runs up its left side first, so its left normal points outwards. The copy at -200,
  // which comes first, is therefore the inner one.
  EXPECT_EQ(Points(marking[0]),
            (std::vector<BoldPoint>{
                {200, 200, 0}, {200, 4800, 0}, {4800, 4800, 0}, {4800, 200, 0}, {200, 200, 1}}));
  // The middle copy has offset 0 and must equal the source point for point, attributes included.
  EXPECT_EQ(marking[1], rect.sourceStrokes().front());
  EXPECT_EQ(Points(marking[2]),
            (std::vector<BoldPoint>{
                {-200, -200, 0}, {-200, 5200, 0}, {5200, 5200, 0}, {5200, -200, 0}, {-200, -200, 1}}));
  EXPECT_TRUE(reporter_.faults.empty());
}

TEST_F(BoldSeamTest, SpiralCircleFollowsItsExactFigure) {
  MdlCircle circle(&settings);
  // The last value is the tilt in thousandths of a degree: 30000 moves the starting point to 30°.
  ASSERT_EQ(circle.setCircleParam({1000, -2000, 5000, 5000, 30000}), ModelResult::Ok);
  ASSERT_EQ(circle.setBoldParam(SpiralBold(600, 450)), ModelResult::Ok);

  ASSERT_EQ(circle.markingStrokes().size(), 1u);
  const Line& spiral = circle.markingStrokes().front();
  // 3·5000·2π / 450 chords of one loop each, every loop ending on the circle.
  EXPECT_EQ(spiral.size(), 1u + 209 * 8);
  // Index 0 is the start and each loop adds eight points, so this visits loop ends only. The
  // tolerance leaves room for rounding both coordinates to whole units.
  for (std::size_t i = 0; i < spiral.size(); i += 8)
    EXPECT_NEAR(DistanceFrom(spiral[i], 1000, -2000), 5000, 1.5) << i;
  // It starts where the tilted outline starts: at 30° about the centre.
  EXPECT_NEAR(spiral.front().x, 1000 + 5000 * std::cos(kPi / 6), 1);
  EXPECT_NEAR(spiral.front().y, -2000 + 5000 * std::sin(kPi / 6), 1);
}

TEST_F(BoldSeamTest, FaultGoesToTheReporterAndFailsTheRebuild) {
  auto line = MakeLine(settings, {{0, 0, 0}, {3000, 0, 0}, {3000, 0, 0}, {3000, 4000, 0}});
  // The second and third points coincide. The rebuild runs inside the setter, so its return value
  // already carries the failure.
  EXPECT_EQ(line->setBoldParam(ParallelBold(3, 200)), ModelResult::BoldFailed);

  ASSERT_EQ(reporter_.faults.size(), 1u);
  EXPECT_EQ(reporter_.faults[0].code, BoldFaultCode::ZeroLength);
  EXPECT_EQ(reporter_.faults[0].position, (BoldFaultPosition{3000, 0}));
}

TEST(BoldSeam, WithoutAGeneratorObjectsKeepTheirSourceStrokes) {
  const ModelSettings settings = DefaultModelSettings();
  auto line = MakeLine(settings, {{0, 0, 0}, {3000, 0, 0}});
  // Having no generator is not an error: the setter still answers Ok.
  EXPECT_EQ(line->setBoldParam(ParallelBold(3, 200)), ModelResult::Ok);
  EXPECT_EQ(line->markingStrokes(), line->sourceStrokes());
}

}  // namespace
}  // namespace quillet
