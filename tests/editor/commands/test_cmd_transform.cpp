// Moving, rotating and scaling a selection through the factory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "editor/commands/command_codes.h"
#include "tests/editor/commands/command_fixture.h"
#include "tests/editor/model/font_fixture.h"

namespace quillet {
namespace {

using testing::CommandTest;
using ::testing::ElementsAre;
using testing::Stroke;

class TransformTest : public CommandTest {
 protected:
  // The editing area is centred on the origin, so x runs from -Edge() to Edge().
  int32_t Edge() const { return settings.HalfEditSize(); }
};

TEST_F(TransformTest, MovingThreeObjectsOfWhichTheThirdLeavesTheAreaMovesNone) {
  MdlLines* a = AddLine(Stroke({{0, 0, 0}, {1000, 0, 0}}), u"a");
  MdlRect* b = AddRect(root, ParamRect{0, 0, 1000, 1000, 0}, u"b");
  AddLine(Stroke({{Edge() - 1000, 0, 0}, {Edge() - 500, 0, 0}}), u"c");
  const std::string before = Document();
  // The third line ends at Edge() - 500, and a move by 800 would take it to Edge() + 300. The
  // first two fit, so they must be back in place when the failure is returned.
  CommandOutcome outcome = factory.MoveModels({a, b, root.children()->back().get()}, 800, 0);
  EXPECT_EQ(outcome.code(), kCodeMovedOutOfArea);
  EXPECT_EQ(Document(), before);
}

TEST_F(TransformTest, MovingASelectionUndoesAndRedoes) {
  MdlLines* a = AddLine(Stroke({{0, 0, 0}, {1000, 0, 0}}), u"a");
  MdlCircle* b = AddCircle(root, ParamCircle{5000, 5000, 1000, 1000, 0}, u"b");
  const std::string before = Document();
  std::unique_ptr<Command> command = Succeeded(factory.MoveModels({a, b}, 100, -200));
  EXPECT_EQ(a->stroke().front(), (VecPoint{100, -200, 0}));
  EXPECT_EQ(b->circleParam().centreX, 5100);
  // A move changes the objects themselves, so the results are the originals and not clones as with
  // rotation.
  EXPECT_THAT(factory.resultObjects(), ElementsAre(a, b));
  ExpectUndoRedo(*command, before, Document());
}

// A text refuses a position outside the area without changing; the other
// members of its group moved and must come back, the text must not.
TEST_F(TransformTest, AFailedGroupMoveLeavesEveryMemberWhereItWas) {
  KxFont font = testing::MakeFontSet(1, {});
  MdlGroup* group = AddGroup(root, u"g");
  AddLine(*group, Stroke({{0, 0, 0}, {1000, 0, 0}}), u"line");
  auto text = std::make_unique<MdlKxFont>(&settings);
  text->setMarkerFont(&font);
  ParamFont param = text->fontParam();
  // The text is accepted at 100 short of the edge, and the later move by 500 would put it at
  // Edge() + 400.
  param.x = Edge() - 100;
  ASSERT_EQ(text->setFontParam(param), ModelResult::Ok);
  Append(*group, std::move(text), u"text");
  const std::string before = Document();
  const int32_t textX = param.x;

  EXPECT_EQ(factory.MoveModels({group}, 500, 0).code(), kCodeMovedOutOfArea);
  EXPECT_EQ(Document(), before);
  // A rollback that also moved the text back would leave it at Edge() - 600, so the position is
  // checked by itself.
  EXPECT_EQ(static_cast<MdlKxFont&>(*group->children()->back()).fontParam().x, textX);
}

TEST_F(TransformTest, RotatingThreeObjectsWhoseSecondLeavesTheAreaRotatesNone) {
  MdlLines* a = AddLine(Stroke({{0, 0, 0}, {1000, 0, 0}}), u"a");
  // Turning about its start corner by 90° takes this rectangle past the left edge.
  MdlRect* b = AddRect(root, ParamRect{-Edge() + 10, 0, 100, 5000, 0}, u"b");
  MdlLines* c = AddLine(Stroke({{0, 100, 0}, {1000, 100, 0}}), u"c");
  const std::string before = Document();
  // Angles are in thousandths of a degree, so 90000 is a quarter turn. The rectangle starts 10
  // inside the left edge and is 5000 high, and the turn lays that height out to the left, 4990
  // past the edge.
  CommandOutcome outcome = factory.RotateModels({a, b, c}, 90000);
  EXPECT_EQ(outcome.code(), kCodeCannotRotate);
  EXPECT_EQ(Document(), before);
  // Equal document text could also come from clones, so the pointers are compared as well.
  EXPECT_EQ(root.children()->at(0).get(), a) << "the originals stay in the tree";
  EXPECT_EQ(root.children()->at(1).get(), b);
  EXPECT_TRUE(factory.resultObjects().empty());
}

TEST_F(TransformTest, RotationReplacesEachObjectByARotatedClone) {
  MdlLines* a = AddLine(Stroke({{0, 0, 0}, {1000, 0, 0}}), u"a");
  MdlRect* b = AddRect(root, ParamRect{0, 0, 100, 200, 0}, u"b");
  const std::string before = Document();
  std::unique_ptr<Command> command = Succeeded(factory.RotateModels({a, b}, 90000));
  const std::vector<Model*> clones = factory.resultObjects();
  ASSERT_EQ(clones.size(), 2u);
  // Each clone stands at the index of its original.
  EXPECT_THAT(testing::ChildOrderOf(root), ElementsAre(clones[0], clones[1]));
  // The end point (1000, 0) turned by 90 degrees about the start (0, 0) lands on (0, 1000).
  EXPECT_EQ(static_cast<MdlLines*>(clones[0])->stroke().back(), (VecPoint{0, 1000, 0}));
  EXPECT_EQ(static_cast<MdlRect*>(clones[1])->rectParam().tilt, 90000);
  EXPECT_EQ(b->rectParam().tilt, 0) << "the original is kept unchanged for undo";
  ExpectUndoRedo(*command, before, Document());
  EXPECT_EQ(root.children()->at(0).get(), a);
  command->redo();
  // Redo puts the first clone back and does not make a new one, so pointers taken from
  // resultObjects() remain valid through undo and redo.
  EXPECT_EQ(root.children()->at(0).get(), clones[0]);
}

TEST_F(TransformTest, EqualPercentagesScaleAboutTheObjectsOwnCorner) {
  MdlLines* line = AddLine(Stroke({{1000, 1000, 0}, {3000, 2000, 0}}), u"l");
  const std::string before = Document();
  std::unique_ptr<Command> command = Succeeded(factory.ScaleModel(*line, 50, 50));
  auto& scaled = static_cast<MdlLines&>(*factory.resultObjects().front());
  EXPECT_NE(&scaled, line);
  // The corner (1000, 1000) stays fixed and distances from it are halved: x = 1000 + 2000 / 2 =
  // 2000 and y = 1000 + 1000 / 2 = 1500.
  EXPECT_THAT(scaled.stroke(), ElementsAre(VecPoint{1000, 1000, 0}, VecPoint{2000, 1500, 0}));
  ExpectUndoRedo(*command, before, Document());
}

TEST_F(TransformTest, UnequalPercentagesScaleAboutTheOrigin) {
  MdlLines* line = AddLine(Stroke({{1000, 1000, 0}, {3000, 2000, 0}}), u"l");
  std::unique_ptr<Command> command = Succeeded(factory.ScaleModel(*line, 200, 50));
  auto& scaled = static_cast<MdlLines&>(*factory.resultObjects().front());
  // Coordinates are multiplied directly, so the start moves too: (1000, 1000) becomes (2000, 500)
  // and (3000, 2000) becomes (6000, 1000).
  EXPECT_THAT(scaled.stroke(), ElementsAre(VecPoint{2000, 500, 0}, VecPoint{6000, 1000, 0}));
}

TEST_F(TransformTest, ScalingFailures) {
  MdlGroup* empty = AddGroup(root, u"empty");
  MdlRect* rect = AddRect(root, ParamRect{0, 0, 100, 200, 0}, u"r");
  MdlLines* big = AddLine(Stroke({{0, 0, 0}, {Edge() / 2, 0, 0}}), u"big");
  const std::string before = Document();
  // A group without children has no extent, so there is no corner to scale about.
  EXPECT_EQ(factory.ScaleModel(*empty, 150, 150).code(), kCodeNoBoundingBox);
  EXPECT_EQ(factory.ScaleModel(*rect, 150, 120).code(), kCodeCannotScale) << "shapes take no matrix";
  // The line starts at the origin and is Edge() / 2 long, so 300 percent would take its end to one
  // and a half times Edge().
  EXPECT_EQ(factory.ScaleModel(*big, 300, 300).code(), kCodeCannotScale) << "out of area";
  EXPECT_EQ(Document(), before);
}

}  // namespace
}  // namespace quillet
