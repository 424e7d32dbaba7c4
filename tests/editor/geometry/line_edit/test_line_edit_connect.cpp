// Joining two polylines, and finding the line to join for the join tool.
#include "editor/geometry/line_edit/line_edit_connect.h"

#include <gtest/gtest.h>

#include "editor/model/mdl_group.h"
#include "tests/editor/model/shape_fixture.h"

namespace quillet {
namespace {

using testing::BoldWithState;
using testing::DefaultModelSettings;
using testing::MakeLine;
using testing::ScopedBoldGenerator;

// Lines are added to one root group because the search for a line to join looks among the siblings
// of the chosen line, and so that tests can check that joining leaves the group as it was.
class LineEditConnectTest : public ::testing::Test {
 protected:
  // The root owns the line and the caller gets a reference to it. Children are held by pointer, so
  // the reference stays valid when later calls add more lines.
  MdlLines& Add(Line stroke) {
    root.addChild(MakeLine(settings, std::move(stroke)));
    return static_cast<MdlLines&>(*root.children()->back());
  }

  ModelSettings settings = DefaultModelSettings();
  MdlGroup root{&settings};
};

TEST_F(LineEditConnectTest, JoiningThreeAndFourPointsGivesSevenInTheOrderAThenB) {
  MdlLines& a = Add({{0, 0, 1}, {1000, 0, 0}, {2000, 0, 2}});
  MdlLines& b = Add({{5000, 0, 3}, {6000, 0, 1}, {7000, 0, 1}, {8000, 0, 0}});
  ParamBold bold = BoldWithState(0);
  // An unusual interval set on the first line only, so the comparison below shows that the joined
  // line takes its bold parameters from a and not from b.
  bold.interval = 777;
  a.setBoldParam(bold);
  const LineJoin join = JoinLines(a, b);
  ASSERT_EQ(join.code, LineEditCode::Done);
  // The facing ends at x = 2000 and 5000 are not merged: the gap between them becomes a segment,
  // and both points keep their attributes 2 and 3.
  EXPECT_EQ(
      join.joined->stroke(),
      (Line{{0, 0, 1}, {1000, 0, 0}, {2000, 0, 2}, {5000, 0, 3}, {6000, 0, 1}, {7000, 0, 1}, {8000, 0, 0}}));
  EXPECT_EQ(join.joined->boldParam(), bold);
  EXPECT_EQ(join.joined->parent(), nullptr);  // the command inserts it
  EXPECT_EQ(root.children()->size(), 2u);
}

TEST_F(LineEditConnectTest, ALineCannotBeJoinedWithItself) {
  MdlLines& a = Add({{0, 0, 0}, {1000, 0, 0}});
  EXPECT_EQ(JoinLines(a, a).code, LineEditCode::SameLine);
}

TEST_F(LineEditConnectTest, OnlyLinesCanBeJoined) {
  MdlLines& a = Add({{0, 0, 0}, {1000, 0, 0}});
  MdlGroup group(&settings);
  // The group is tried in either position, as both arguments have to be lines.
  EXPECT_EQ(JoinLines(a, group).code, LineEditCode::NotALine);
  EXPECT_EQ(JoinLines(group, a).code, LineEditCode::NotALine);
  EXPECT_EQ(FindNearestLineEnd(group, {0, 0, 0}).code, LineEditCode::NotALine);
}

TEST_F(LineEditConnectTest, AJoinedLineThatFailsItsBoldReports210) {
  ScopedBoldGenerator generator(settings);
  MdlLines& a = Add({{0, 0, 0}, {1000, 0, 0}});
  MdlLines& b = Add({{2000, 0, 0}, {3000, 0, 0}});
  // The parameters must be set while the generator still works. The join then needs bold strokes
  // for its new line, and only that step fails.
  ASSERT_EQ(a.setBoldParam(BoldWithState(1)), ModelResult::Ok);
  generator->fail = true;
  const LineJoin join = JoinLines(a, b);
  EXPECT_EQ(join.code, LineEditCode::BoldFailed);
  EXPECT_EQ(join.joined, nullptr);
}

TEST_F(LineEditConnectTest, TheNearestEndIsFoundAmongTheOtherLinesOfTheGroup) {
  MdlLines& a = Add({{0, 0, 0}, {1000, 0, 0}});
  Add({{5000, 0, 0}, {9000, 0, 0}});
  MdlLines& near = Add({{3000, 3000, 0}, {1200, 100, 0}});
  const NearestLineEnd found = FindNearestLineEnd(a, {1100, 0, 0});
  ASSERT_EQ(found.code, LineEditCode::Done);
  EXPECT_EQ(found.line, &near);
  EXPECT_TRUE(found.lastPoint);  // the command reverses it before joining
}

TEST_F(LineEditConnectTest, AFirstPointWinsOverAnEquallyNearLastPoint) {
  MdlLines& a = Add({{0, 0, 0}, {1000, 0, 0}});
  MdlLines& first = Add({{5000, 1000, 0}, {5000, -1000, 0}});  // both ends 1000 from the click
  Add({{5000, -1000, 0}, {8000, 0, 0}});
  // Three ends are 1000 µm from the click: both ends of first and the start of the line added
  // after it. The start of the earlier line is taken, so order in the group also settles ties.
  const NearestLineEnd found = FindNearestLineEnd(a, {5000, 0, 0});
  EXPECT_EQ(found.line, &first);
  EXPECT_FALSE(found.lastPoint);
}

TEST_F(LineEditConnectTest, TheChosenLineItselfIsNeverTheCandidate) {
  MdlLines& a = Add({{0, 0, 0}, {1000, 0, 0}});
  // The click is exactly on the line's own end, yet with no sibling there is nothing to join.
  EXPECT_EQ(FindNearestLineEnd(a, {1000, 0, 0}).code, LineEditCode::NoLineToJoin);
  MdlLines& other = Add({{50000, 0, 0}, {60000, 0, 0}});
  // The candidate is 50 mm from the click and is still found, so closeness to the click is no
  // condition at this distance.
  EXPECT_EQ(FindNearestLineEnd(a, {0, 0, 0}).line, &other);
}

TEST_F(LineEditConnectTest, OnlyLinesOfTheSameGroupAreCandidates) {
  MdlLines& a = Add({{0, 0, 0}, {1000, 0, 0}});
  auto group = std::make_unique<MdlGroup>(&settings);
  // This line starts exactly at the click, so only its place in a nested group keeps it from being
  // chosen.
  group->addChild(MakeLine(settings, {{1100, 0, 0}, {2000, 0, 0}}));
  root.addChild(std::move(group));
  EXPECT_EQ(FindNearestLineEnd(a, {1100, 0, 0}).code, LineEditCode::NoLineToJoin);
}

}  // namespace
}  // namespace quillet
