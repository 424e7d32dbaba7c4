// Converting objects to plain polylines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "editor/commands/command_codes.h"
#include "editor/geometry/bold/bold_maker_generator.h"
#include "tests/editor/commands/command_fixture.h"
#include "tests/editor/geometry/bold/bold_fixture.h"

namespace quillet {
namespace {

using testing::ChildNames;
using testing::CommandTest;
using ::testing::ElementsAre;
using testing::Stroke;

// The document's objects with the real bold generator.
class ToLinesTest : public CommandTest {
 protected:
  // Has to run before setBoldParam, because the strokes are made by whichever generator the
  // settings hold at that moment.
  void UseBoldMaker() { settings.boldGenerator = std::make_shared<BoldMakerGenerator>(nullptr); }
};

TEST_F(ToLinesTest, AGroupOfTwoBoldLinesGivesOneLinePerBoldStrokeInTheParent) {
  UseBoldMaker();
  Named(root, u"before");
  MdlGroup* outer = AddGroup(root, u"outer");
  MdlGroup* inner = AddGroup(*outer, u"inner");
  MdlLines* first = AddLine(*inner, Stroke({{0, 0, 0}, {10000, 0, 0}}), u"first");
  MdlLines* second = AddLine(*outer, Stroke({{0, 5000, 0}, {0, 15000, 0}}), u"second");
  ASSERT_EQ(first->setBoldParam(testing::ParallelBold(3, 200)), ModelResult::Ok);
  ASSERT_EQ(second->setBoldParam(testing::ParallelBold(2, 400)), ModelResult::Ok);
  // The first line yields 3 strokes and the second 2, which fixes the numbers below: 5 new lines,
  // and 7 children of the root with "before" and "after".
  ASSERT_EQ(first->markingStrokes().size(), 3u);
  ASSERT_EQ(second->markingStrokes().size(), 2u);
  Named(root, u"after");
  const std::string before = Document();

  std::unique_ptr<Command> command = Succeeded(factory.ToLines({outer}));
  ASSERT_EQ(root.children()->size(), 7u);
  EXPECT_EQ(ChildNames(root).front(), "before");
  EXPECT_EQ(ChildNames(root).back(), "after");
  ASSERT_EQ(factory.resultObjects().size(), 5u);
  std::vector<Line> strokes;
  for (Model* made : factory.resultObjects()) {
    auto* line = dynamic_cast<MdlLines*>(made);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->parent(), &root);
    EXPECT_EQ(line->boldParam().state(), 0) << "plain lines with the default settings";
    strokes.push_back(line->stroke());
  }
  // The originals can still be read after the conversion because the done command owns the outer
  // group with everything in it. Their strokes are joined in tree order, the inner group's line
  // first, and the new lines must follow that order.
  const StrokeList expected = [&] {
    StrokeList all = first->markingStrokes();
    all.insert(all.end(), second->markingStrokes().begin(), second->markingStrokes().end());
    return all;
  }();
  EXPECT_EQ(strokes, expected);
  // The first new line takes the index the outer group had, right behind "before".
  EXPECT_EQ(root.indexOfChild(factory.resultObjects().front()), 1);

  ExpectUndoRedo(*command, before, Document());
  // The command is undone at this point, so the outer group itself is back in its old place.
  EXPECT_EQ(root.indexOfChild(outer), 1);
  // Destroyed while undone: the command owns the five new lines.
}

TEST_F(ToLinesTest, ASelectionConvertsEveryObjectInPlace) {
  MdlRect* rect = AddRect(root, ParamRect{0, 0, 100, 100, 0}, u"r");
  Named(root, u"m");
  MdlCircle* circle = AddCircle(root, ParamCircle{0, 0, 1000, 1000, 0}, u"c");
  std::unique_ptr<Command> command = Succeeded(factory.ToLines({rect, circle}));
  // Each shape is replaced by one unnamed line at its own index, and "m", which was not selected,
  // keeps its place between them.
  EXPECT_THAT(ChildNames(root), ElementsAre("", "m", ""));
  EXPECT_EQ(factory.resultObjects().size(), 2u);
  // Destroyed while done: the command owns the rectangle and the ellipse.
}

// Converted lines go into the parent of the object they replace, and the root has none.
TEST_F(ToLinesTest, TheRootCannotBeConverted) { EXPECT_EQ(factory.ToLines({&root}).code(), kCodeNotFound); }

}  // namespace
}  // namespace quillet
