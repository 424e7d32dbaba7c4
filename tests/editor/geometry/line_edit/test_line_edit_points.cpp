// Point edits and reversal of polylines: the stroke the line holds after the
// edit, and the line left untouched with the right code when the edit fails.
#include <gtest/gtest.h>

#include <functional>

#include "editor/geometry/line_edit/line_edit_points.h"
#include "editor/geometry/line_edit/line_edit_reverse.h"
#include "editor/model/mdl_group.h"
#include "tests/editor/model/shape_fixture.h"

namespace quillet {
namespace {

using testing::AsTuples;
using testing::BoldWithState;
using testing::DefaultModelSettings;
using testing::MakeLine;
using testing::ScopedBoldGenerator;

// The lines in these tests stand alone, without a parent group. Edits change the line in place,
// and the returned StrokeEdit carries the code together with the strokes before and after.
class LineEditPointsTest : public ::testing::Test {
 protected:
  ModelSettings settings = DefaultModelSettings();
};

TEST_F(LineEditPointsTest, AddedPointIsTheClickInsertedIntoTheHitSegment) {
  auto line = MakeLine(settings, {{0, 0, 2}, {10000, 0, 0}, {10000, 10000, 3}});
  // Near the second segment, 40 µm off it: the click itself is inserted.
  const StrokeEdit edit = AddPointOnLine(*line, {10040, 5000, 0}, 50);
  // The click is 40 µm from the second segment, within the tolerance of 50, and 5000 µm from the
  // first, so only the second can be hit.
  ASSERT_TRUE(edit.done());
  const Line expected{{0, 0, 2}, {10000, 0, 0}, {10040, 5000, 0}, {10000, 10000, 3}};
  EXPECT_EQ(line->stroke(), expected);
  EXPECT_EQ(edit.after, expected);
  EXPECT_EQ(AsTuples(edit.before), AsTuples(Line{{0, 0, 2}, {10000, 0, 0}, {10000, 10000, 3}}));
}

// The attributes of the two ends of the hit segment, and the one expected on the point inserted
// between them.
struct AttributeCase {
  uint8_t before;
  uint8_t after;
  uint8_t inserted;
};

class AddPointAttributeTest : public LineEditPointsTest,
                              public ::testing::WithParamInterface<AttributeCase> {};

// The middle segment's ends carry the attributes under test.
TEST_P(AddPointAttributeTest, NewPointIsASplinePointOnlyBetweenTwoSplinePoints) {
  // The click at x = 1500 is 500 µm from both outer segments, far beyond the tolerance of 10, so
  // their attributes of 0 play no part.
  auto line = MakeLine(settings,
                       {{0, 0, 0}, {1000, 0, GetParam().before}, {2000, 0, GetParam().after}, {3000, 0, 0}});
  ASSERT_TRUE(AddPointOnLine(*line, {1500, 0, 0}, 10).done());
  // The new point goes in before the old point 2 and takes over its index.
  EXPECT_EQ(line->stroke()[2].attribute, GetParam().inserted);
}

INSTANTIATE_TEST_SUITE_P(Ends, AddPointAttributeTest,
                         ::testing::Values(AttributeCase{1, 1, 1}, AttributeCase{0, 1, 0},
                                           AttributeCase{1, 0, 0}, AttributeCase{0, 0, 0}));

TEST_F(LineEditPointsTest, AClickExactlyOneToleranceAwayStillHitsTheSegment) {
  auto line = MakeLine(settings, {{0, 0, 0}, {10000, 0, 0}});
  EXPECT_EQ(AddPointOnLine(*line, {5000, 100, 0}, 100).code, LineEditCode::Done);
  // A fresh line is needed, as the successful edit above has already changed the first one.
  auto other = MakeLine(settings, {{0, 0, 0}, {10000, 0, 0}});
  EXPECT_EQ(AddPointOnLine(*other, {5000, 101, 0}, 100).code, LineEditCode::NotOnLine);
  EXPECT_EQ(other->stroke().size(), 2u);
}

TEST_F(LineEditPointsTest, OnlySamplesUpToTheSegmentsEndCount) {
  // Samples are P(i−1) + d·k/m for k < m: the end point itself is not one,
  // so a click just beyond the end of the last segment misses.
  auto line = MakeLine(settings, {{0, 0, 0}, {1000, 0, 0}});
  EXPECT_EQ(AddPointOnLine(*line, {1000 + 60, 0, 0}, 50).code, LineEditCode::NotOnLine);
  // The sample for k = 0 is the start point itself, exactly 50 µm from this click, and a distance
  // equal to the tolerance is a hit.
  EXPECT_EQ(AddPointOnLine(*line, {-50, 0, 0}, 50).code, LineEditCode::Done);
}

TEST_F(LineEditPointsTest, TheFirstHitSegmentTakesThePoint) {
  // Both segments pass the click; the point goes before P(1).
  auto line = MakeLine(settings, {{0, 0, 0}, {1000, 0, 0}, {0, 20, 0}});
  // The second segment passes exactly through (500, 10) and the first is 10 µm away. The first
  // still wins, because the order of the segments decides and not the distance.
  ASSERT_TRUE(AddPointOnLine(*line, {500, 10, 0}, 15).done());
  EXPECT_EQ(line->stroke()[1], (VecPoint{500, 10, 0}));
}

TEST_F(LineEditPointsTest, AHitIsFoundAnywhereAlongAVeryLongSegment) {
  // A 2.8 m segment at a tolerance of 1 µm: the sample at its middle,
  // (0, −0.5) truncated to (0, 0), is the one under the click.
  auto line = MakeLine(settings, {{-1000000, -1000000, 0}, {1000000, 999999, 0}});
  EXPECT_EQ(AddPointOnLine(*line, {0, 0, 0}, 1).code, LineEditCode::Done);
  auto miss = MakeLine(settings, {{-1000000, -1000000, 0}, {1000000, 999999, 0}});
  // The segment passes nearly 4 µm from this click, so the great length must not widen the
  // tolerance of 1 µm.
  EXPECT_EQ(AddPointOnLine(*miss, {0, 5, 0}, 1).code, LineEditCode::NotOnLine);
}

TEST_F(LineEditPointsTest, DeletingNeedsThreePoints) {
  auto line = MakeLine(settings, {{0, 0, 1}, {1000, 0, 1}, {2000, 0, 2}});
  ASSERT_TRUE(DeletePoint(*line, 1).done());
  EXPECT_EQ(line->stroke(), (Line{{0, 0, 1}, {2000, 0, 2}}));
  // The deletion above left two points. Index 0 exists, so the refusal is due to the count alone:
  // a line must keep at least two points.
  const StrokeEdit refused = DeletePoint(*line, 0);
  EXPECT_EQ(refused.code, LineEditCode::NeedThreePoints);
  EXPECT_EQ(line->stroke().size(), 2u);
  // A refused edit reports the same stroke twice, so a caller can use after without looking at the
  // code first.
  EXPECT_EQ(refused.after, refused.before);
}

TEST_F(LineEditPointsTest, DeletingOrModifyingBeyondTheStrokeChangesNothing) {
  auto line = MakeLine(settings, {{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}});
  // Index 3 is the first one past the end. Three points are enough for a deletion, so it is the
  // index that is refused here.
  EXPECT_EQ(DeletePoint(*line, 3).code, LineEditCode::CannotDeletePoint);
  EXPECT_EQ(ModifyPoint(*line, 3, {5, 5, 0}).code, LineEditCode::CannotModifyPoint);
  EXPECT_EQ(SetPointAttribute(*line, 7, 1).code, LineEditCode::CannotModifyPoint);
  EXPECT_EQ(line->stroke().size(), 3u);
}

TEST_F(LineEditPointsTest, ModifyingSetsPositionAndAttributeAndTheVariantOnlyTheAttribute) {
  auto line = MakeLine(settings, {{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}});
  ASSERT_TRUE(ModifyPoint(*line, 1, {1500, 700, 1}).done());
  EXPECT_EQ(line->stroke()[1], (VecPoint{1500, 700, 1}));
  // Point 2 keeps its place at (2000, 0); only the attribute changes from 0 to 3.
  ASSERT_TRUE(SetPointAttribute(*line, 2, 3).done());
  EXPECT_EQ(line->stroke()[2], (VecPoint{2000, 0, 3}));
  EXPECT_EQ(line->markingStrokes().front(), line->stroke());  // applied through setStroke
}

TEST_F(LineEditPointsTest, ReversingKeepsEveryPointsOwnAttribute) {
  auto line = MakeLine(settings, {{0, 0, 2}, {1000, 0, 1}, {2000, 500, 0}, {3000, 0, 3}});
  const StrokeEdit edit = ReverseLine(*line);
  ASSERT_TRUE(edit.done());
  // Each point moves as a whole: the attribute 2 of the old first point is now on the last one.
  EXPECT_EQ(line->stroke(), (Line{{3000, 0, 3}, {2000, 500, 0}, {1000, 0, 1}, {0, 0, 2}}));
}

TEST_F(LineEditPointsTest, AMoveOutOfTheAreaIsRefusedAndTheOldStrokeComesBack) {
  auto line = MakeLine(settings, {{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}});
  const Line old = line->stroke();
  // The index is valid and y is just 1 µm beyond the limit of the editing area. The code is the
  // same as for a bad index, so it does not tell the two causes apart.
  const StrokeEdit edit = ModifyPoint(*line, 1, {1000, settings.HalfEditSize() + 1, 0});
  EXPECT_EQ(edit.code, LineEditCode::CannotModifyPoint);
  EXPECT_EQ(line->stroke(), old);
  // The marking strokes must go back together with the stroke, or the line would mark a shape it
  // no longer holds.
  EXPECT_EQ(line->markingStrokes().front(), old);
  EXPECT_EQ(edit.after, old);
}

TEST_F(LineEditPointsTest, AFailedBoldGenerationReports210AndRestoresTheStroke) {
  ScopedBoldGenerator generator(settings);
  auto line = MakeLine(settings, {{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}});
  // Generation has to succeed once, so that there are bold strokes to compare with at the end.
  ASSERT_EQ(line->setBoldParam(BoldWithState(1)), ModelResult::Ok);
  const StrokeList boldBefore = line->markingStrokes();
  generator->fail = true;
  EXPECT_EQ(ReverseLine(*line).code, LineEditCode::BoldFailed);
  // This edit starts from the stroke that the failed reversal restored. With three points it
  // passes the count check, so the generator is what makes it fail.
  EXPECT_EQ(DeletePoint(*line, 1).code, LineEditCode::BoldFailed);
  generator->fail = false;
  EXPECT_EQ(line->stroke(), (Line{{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}}));
  // With the generator working again, a rebuild from the restored stroke must give the earlier
  // bold strokes, which shows that the bold parameters survived the failures too.
  line->rebuild();
  EXPECT_EQ(line->markingStrokes(), boldBefore);
}

TEST_F(LineEditPointsTest, EveryEditOfSomethingElseThanALineIsRefused) {
  MdlGroup group(&settings);
  // The group holds a line on which these edits could succeed, so an edit that reached into the
  // group would show up in the child's point count below.
  group.addChild(MakeLine(settings, {{0, 0, 0}, {1000, 0, 0}, {2000, 0, 0}}));
  // The lambdas capture the group by reference and run only in the loop below, while it is still
  // alive.
  const std::vector<std::function<StrokeEdit()>> edits{
      [&] {
        return AddPointOnLine(group, {500, 0, 0}, 10);
      },
      [&] { return DeletePoint(group, 1); },
      [&] {
        return ModifyPoint(group, 1, {1, 1, 0});
      },
      [&] { return SetPointAttribute(group, 1, 1); },
      [&] { return ReverseLine(group); },
  };
  for (const auto& edit : edits) EXPECT_EQ(edit().code, LineEditCode::NotALine);
  const auto* child = dynamic_cast<const MdlLines*>(group.children()->front().get());
  EXPECT_EQ(child->stroke().size(), 3u);
}

}  // namespace
}  // namespace quillet
