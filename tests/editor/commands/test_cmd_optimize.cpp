// Optimising the document's stroke order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "editor/commands/command_codes.h"
#include "tests/editor/commands/command_fixture.h"

namespace quillet {
namespace {

using testing::ChildOrderOf;
using testing::CommandTest;
using ::testing::ElementsAre;
using testing::Stroke;

class OptimizeTest : public CommandTest {};

// A group of two touching lines plus a rectangle goes in, and two plain polylines directly under
// the root come out. The group level disappears, and the rectangle becomes a polyline too.
TEST_F(OptimizeTest, TheDocumentBecomesOptimisedPolylinesAndUndoBringsTheObjectsBack) {
  MdlGroup* group = AddGroup(root, u"g");
  AddLine(*group, Stroke({{0, 0, 0}, {1000, 0, 0}}), u"first");
  AddLine(*group, Stroke({{1000, 0, 0}, {1000, 1000, 0}}), u"continues");
  MdlRect* rect = AddRect(root, ParamRect{5000, 5000, 100, 100, 0}, u"r");
  // Pointers are kept beside the document text, because undo has to bring back the same objects
  // and not equal copies.
  const std::vector<Model*> originals = ChildOrderOf(root);
  const std::string before = Document();

  OptimizeOptions options;
  options.sparse = false;
  std::unique_ptr<Command> command = Succeeded(factory.Optimize(root, options));
  ASSERT_EQ(root.children()->size(), 2u) << "the two touching lines are joined";
  for (const auto& child : *root.children()) EXPECT_NE(dynamic_cast<MdlLines*>(child.get()), nullptr);
  EXPECT_THAT(static_cast<MdlLines&>(*root.children()->front()).stroke(),
              ElementsAre(VecPoint{0, 0, 0}, VecPoint{1000, 0, 0}, VecPoint{1000, 1000, 0}));
  const std::vector<Model*> optimised = ChildOrderOf(root);

  ExpectUndoRedo(*command, before, Document());
  EXPECT_EQ(ChildOrderOf(root), originals);
  EXPECT_EQ(rect->parent(), &root);
  // ExpectUndoRedo ends with the command undone, as the checks above rely on, so one more redo is
  // needed to see the same optimised objects return.
  command->redo();
  EXPECT_EQ(ChildOrderOf(root), optimised);
  // Destroyed while done: the command owns the original group and rectangle.
}

TEST_F(OptimizeTest, MorePointsThanTheBufferHoldsReport220) {
  Line many;
  // Lays the points out in rows of 1000, so no two coincide: i = 1234 gives x = 234, y = 1, and
  // the last row is y = 139.
  for (int32_t i = 0; i < 140000; ++i) many.push_back({i % 1000, i / 1000, 0});
  AddLine(std::move(many), u"dense");
  const std::string before = Document();
  EXPECT_EQ(factory.Optimize(root, OptimizeOptions{}).code(), kCodeTooManyPoints);
  EXPECT_EQ(Document(), before);
}

}  // namespace
}  // namespace quillet
