/*
 * Checks that a group passes moves, turns, scalings and bold settings on to its children, and that
 * it sums up their state in return. Geometry is worked out from the group's common bounding box,
 * so children keep their arrangement, and queries such as hit tests and handle visibility also
 * reach into nested groups. The tests add lines through AddLine, which hands ownership to the
 * group and keeps a raw pointer for looking at the child afterwards. An operation that ends in
 * OutOfArea still leaves the children changed.
 */
#include "editor/model/mdl_group.h"

#include <gtest/gtest.h>

#include "tests/editor/model/model_fixture.h"

namespace quillet {
namespace {

using testing::DefaultModelSettings;
using testing::MakeLine;

// A leaf that refuses bold, as text in outline fonts does.
class UnboldableLeaf : public MdlLines {
 public:
  using MdlLines::MdlLines;
  bool canBold() const override { return false; }
  ModelResult setBoldParam(const ParamBold& param) override {
    // Only state 1 is refused. Other states answer Ok, but nothing is stored in the leaf.
    return param.state() == 1 ? ModelResult::BoldUnsupported : ModelResult::Ok;
  }
};

// A leaf of some other kind than a line.
class PlainLeaf : public Model {
 public:
  using Model::Model;
  // Passes on the settings pointer only; a name or other state is not copied.
  std::unique_ptr<Model> clone() const override { return std::make_unique<PlainLeaf>(settings_); }
};

class MdlGroupTest : public ::testing::Test {
 protected:
  // The raw pointer is taken before the move, which empties the unique_ptr. It stays usable only
  // while the child exists, so a test must not dereference it once the child is deleted.
  MdlLines* AddLine(MdlGroup& group, Line stroke) {
    auto line = MakeLine(settings, std::move(stroke));
    MdlLines* raw = line.get();
    group.addChild(std::move(line));
    return raw;
  }

  // As a fixture member it outlives the groups that the test bodies create on its address.
  ModelSettings settings = DefaultModelSettings();
};

TEST_F(MdlGroupTest, ChildrenKeepOrderParentAndHandleMode) {
  MdlGroup group(&settings);
  // Set before any child is added, so the check on rawB below shows that a child takes over the
  // mode on joining.
  group.setHandleMode(true);
  MdlLines* a = AddLine(group, {{0, 0, 0}, {1, 1, 0}});
  MdlLines* c = AddLine(group, {{2, 2, 0}, {3, 3, 0}});
  auto b = MakeLine(settings, {{4, 4, 0}, {5, 5, 0}});
  MdlLines* rawB = b.get();
  group.insertChild(std::move(b), 1);
  auto d = MakeLine(settings, {{6, 6, 0}, {7, 7, 0}});
  // Index -1 appends: a, b and c hold 0 to 2 in a group of four, which leaves 3 for this one.
  group.insertChild(std::move(d), -1);
  ASSERT_EQ(group.children()->size(), 4u);
  EXPECT_EQ(group.indexOfChild(a), 0);
  EXPECT_EQ(group.indexOfChild(rawB), 1);
  EXPECT_EQ(group.indexOfChild(c), 2);
  EXPECT_EQ(rawB->parent(), &group);
  EXPECT_TRUE(rawB->handleMode());

  RemovedChild removed = group.removeChild(rawB);
  EXPECT_EQ(removed.index, 1);
  EXPECT_EQ(removed.child->parent(), nullptr);
  // The child has already left the group, which is reported as index -1.
  EXPECT_EQ(group.removeChild(rawB).index, -1);
  EXPECT_TRUE(group.deleteChild(c));
  EXPECT_FALSE(group.deleteChild(c));
  ModelPtrList released = group.clearChildren();
  // Four children less b and c leaves a and d, handed back without a parent.
  EXPECT_EQ(released.size(), 2u);
  EXPECT_EQ(released.front()->parent(), nullptr);
  EXPECT_TRUE(group.children()->empty());
}

TEST_F(MdlGroupTest, RotatingTurnsEveryChildAboutTheGroupsCorner) {
  MdlGroup group(&settings);
  MdlLines* left = AddLine(group, {{1000, 1000, 0}, {2000, 1000, 0}});
  MdlLines* right = AddLine(group, {{5000, 3000, 0}, {6000, 3000, 0}});
  EXPECT_EQ(group.rotate(90000), ModelResult::Ok);
  // About (1000, 1000), the group's corner, not each line's own.
  EXPECT_EQ(left->stroke(), (Line{{1000, 1000, 0}, {1000, 2000, 0}}));
  // The start lies (4000, 2000) from the corner; a quarter turn makes that (-2000, 4000), so it
  // lands on (-1000, 5000).
  EXPECT_EQ(right->stroke(), (Line{{-1000, 5000, 0}, {-1000, 6000, 0}}));
  EXPECT_EQ(group.boundingBox(), (BoundingBox{-1000, 1000, 1000, 6000}));
  EXPECT_EQ(group.scale(50), ModelResult::Ok);
  // The fixed point is now the corner of the turned box, (-1000, 1000). The heights above it, 4000
  // and 5000, halve to 2000 and 2500.
  EXPECT_EQ(right->stroke(), (Line{{-1000, 3000, 0}, {-1000, 3500, 0}}));
}

TEST_F(MdlGroupTest, MovesEveryChildAndReportsAnyThatLeftTheArea) {
  MdlGroup group(&settings);
  MdlLines* inner = AddLine(group, {{0, 0, 0}, {10, 0, 0}});
  MdlLines* outer = AddLine(group, {{999000, 0, 0}, {999990, 0, 0}});
  // The outer line ends at 999990 + 20 = 1000010, past the border at 1000000. The move is kept,
  // and the other child is moved as well.
  EXPECT_EQ(group.move(20, 0), ModelResult::OutOfArea);
  EXPECT_EQ(inner->stroke().front().x, 20);
  EXPECT_EQ(outer->stroke().back().x, 1000010);
  MdlGroup empty(&settings);
  // Without children there is no bounding box and so no corner to turn about. Rebuilding nothing,
  // by contrast, succeeds.
  EXPECT_EQ(empty.rotate(1000), ModelResult::NotApplicable);
  EXPECT_EQ(empty.rebuild(), ModelResult::Ok);
  EXPECT_FALSE(empty.boundingBox());
}

TEST_F(MdlGroupTest, HitTestsReachEveryChild) {
  MdlGroup root(&settings);
  auto inner = std::make_unique<MdlGroup>(&settings);
  AddLine(*inner, {{5000, 5000, 0}, {6000, 5000, 0}});
  MdlLines* first = AddLine(root, {{0, 0, 0}, {100, 0, 0}});
  Model* innerRaw = inner.get();
  root.addChild(std::move(inner));
  EXPECT_EQ(root.childAt({50, 3, 0}, 10), first);
  EXPECT_EQ(root.childAt({5500, 3, 0}, 10), nullptr);
  // The answer is the direct child of the root, here the inner group, not the line inside it that
  // was hit.
  EXPECT_EQ(root.childAt({5500, 5003, 0}, 10), innerRaw);
  EXPECT_TRUE(root.hitTestRect({5400, 4000, 0}, {5600, 6000, 0}) == false);  // no point strictly inside
  // Widened to the left, the rectangle now holds the end point (5000, 5000).
  EXPECT_TRUE(root.hitTestRect({4000, 4000, 0}, {5600, 6000, 0}));
  EXPECT_EQ(MarkingPointCount(root), 4u);
}

TEST_F(MdlGroupTest, HandlesShowOnlyWhenEveryLeafIsALine) {
  MdlGroup group(&settings);
  EXPECT_TRUE(group.handleVisibility()[0]);  // an empty group counts as lines only
  auto inner = std::make_unique<MdlGroup>(&settings);
  AddLine(*inner, {{0, 0, 0}, {1, 1, 0}});
  group.addChild(std::move(inner));
  EXPECT_TRUE(group.handleVisibility()[7]);
  group.addChild(std::make_unique<PlainLeaf>(&settings));
  // A single leaf that is not a line hides all handles, even though the nested line is still
  // there.
  EXPECT_EQ(group.handleVisibility(), HandleVisibility{});
}

TEST_F(MdlGroupTest, ScaleByHandleKeepsTheOppositeSide) {
  MdlGroup group(&settings);
  MdlLines* line = AddLine(group, {{1000, 1000, 0}, {3000, 2000, 0}});
  // Handle 4 is the top right corner: dragging it right by the width doubles
  // the width about the left side.
  EXPECT_EQ(group.scaleByHandle(4, 2000, 0), ModelResult::Ok);
  // The width grows from 2000 to 4000, a factor of 2 about x = 1000, so 3000 becomes 5000. With dy
  // 0 the heights stay.
  EXPECT_EQ(line->stroke(), (Line{{1000, 1000, 0}, {5000, 2000, 0}}));
  // Handle 0 is the bottom left corner: dragging it left by 4000 (dx -4000,
  // negated for a left handle) doubles the width about the right side.
  EXPECT_EQ(group.scaleByHandle(0, -4000, 0), ModelResult::Ok);
  // The width grows from 4000 to 8000 about x = 5000, so the left end goes to 5000 - 8000 = -3000.
  EXPECT_EQ(line->stroke(), (Line{{-3000, 1000, 0}, {5000, 2000, 0}}));
}

TEST_F(MdlGroupTest, RebuildStopsAtTheFirstChildThatFails) {
  MdlGroup group(&settings);
  AddLine(group, {{0, 0, 0}, {10, 0, 0}});
  MdlLines* outside = AddLine(group, {{0, 0, 0}, {10, 0, 0}});
  // Puts the second child past the border at 1000000 while the first stays inside, so the group's
  // result has to come from the second.
  outside->setStroke({{0, 0, 0}, {2000000, 0, 0}});
  EXPECT_EQ(group.rebuild(), ModelResult::OutOfArea);
}

TEST_F(MdlGroupTest, MixedBoldStateSetsEveryChild) {
  MdlGroup group(&settings);
  MdlLines* a = AddLine(group, {{0, 0, 0}, {10, 0, 0}});
  MdlLines* b = AddLine(group, {{0, 0, 0}, {10, 10, 0}});
  ParamBold mixed = group.boldParam();
  mixed.setState(2);
  mixed.lineCount = 5;
  // State 2 marks a mixed setting, yet the block is still written to both children, line count
  // included.
  EXPECT_EQ(group.setBoldParam(mixed), ModelResult::Ok);
  EXPECT_EQ(int{a->boldParam().lineCount}, 5);
  EXPECT_EQ(b->boldParam().state(), 2);
}

TEST_F(MdlGroupTest, AGroupWithAnUnboldableChildRefusesBoldAndKeepsItsSettings) {
  MdlGroup group(&settings);
  MdlLines* line = AddLine(group, {{0, 0, 0}, {10, 0, 0}});
  group.addChild(std::make_unique<UnboldableLeaf>(&settings));
  const ParamBold before = group.boldParam();
  ParamBold on = before;
  on.setState(1);
  EXPECT_EQ(group.setBoldParam(on), ModelResult::BoldUnsupported);
  EXPECT_EQ(group.boldParam(), before);
  // The line stands before the refusing leaf, so its state 0 shows that the refusal leaves no
  // child half set.
  EXPECT_EQ(line->boldParam().state(), 0);
}

TEST_F(MdlGroupTest, BoldSummaryIsCommonOrMixed) {
  MdlGroup group(&settings);
  MdlLines* a = AddLine(group, {{0, 0, 0}, {10, 0, 0}});
  MdlLines* b = AddLine(group, {{0, 0, 0}, {10, 10, 0}});
  ParamBold on = a->boldParam();
  on.setState(1);
  on.lineCount = 3;
  a->setBoldParam(on);
  b->setBoldParam(on);
  EXPECT_EQ(group.boldSummary(), on);
  ParamBold other = on;
  other.interval = 999;
  b->setBoldParam(other);
  ParamBold expected = on;
  expected.setState(2);
  // Only the interval differs between the children. The summary keeps the values of the first
  // child and marks the difference with state 2.
  EXPECT_EQ(group.boldSummary(), expected);
  // Spiral settings do not matter for parallel lines, and vice versa.
  other = on;
  other.spiralWidth = 1234;
  b->setBoldParam(other);
  EXPECT_EQ(group.boldSummary().state(), 1);
}

TEST_F(MdlGroupTest, CloneCopiesTheWholeSubtree) {
  MdlGroup group(&settings);
  group.setName(u"logo");
  group.parameterBlock[19] = 7;
  auto inner = std::make_unique<MdlGroup>(&settings);
  AddLine(*inner, {{0, 0, 0}, {10, 0, 0}});
  group.addChild(std::move(inner));
  AddLine(group, {{5, 5, 0}, {6, 6, 0}});
  const std::unique_ptr<Model> copy = group.clone();
  auto* copied = dynamic_cast<MdlGroup*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->name(), u"logo");
  EXPECT_EQ(copied->parameterBlock[19], 7);
  ASSERT_EQ(copied->children()->size(), 2u);
  EXPECT_NE(copied->children()->front().get(), group.children()->front().get());
  // The copied children must point to the new group; a parent left at the original would tie the
  // two trees together.
  EXPECT_EQ(copied->children()->front()->parent(), copied);
  // Two points from the nested line and two from the direct one.
  EXPECT_EQ(MarkingPointCount(*copied), 4u);
  EXPECT_EQ(copied->boundingBox(), group.boundingBox());
}

}  // namespace
}  // namespace quillet
