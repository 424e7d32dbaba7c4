// Order, grouping and ungrouping of objects through the factory.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "editor/commands/command_codes.h"
#include "tests/editor/commands/command_fixture.h"

namespace quillet {
namespace {

using testing::ChildNames;
using testing::CommandTest;
using ::testing::ElementsAre;

class StructureTest : public CommandTest {
 protected:
  // Each test starts with four named objects under the root, a to d at indices 0 to 3. Index 0 is
  // the top of the order and index 3 the bottom.
  void SetUp() override {
    for (const char16_t* name : {u"a", u"b", u"c", u"d"}) Named(root, name);
  }
  // Looks the object up at the time of the call. After a command has changed the order the same
  // index can name another object, so tests that need one particular object take its pointer
  // first.
  Model& Child(int index) { return *root.children()->at(static_cast<std::size_t>(index)); }
};

// One step from the a, b, c, d start. For a refused step `after` repeats that starting order.
struct OrderCase {
  int index;
  OrderStep step;
  uint8_t code;  // kCodeSuccess: moved
  std::vector<std::string> after;
};

class OrderTest : public StructureTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(OrderTest, StepsOnePlaceOrRefusesAtTheEnds) {
  const OrderCase& c = GetParam();
  const std::string before = Document();
  CommandOutcome outcome = factory.ModelOrder(Child(c.index), c.step);
  ASSERT_EQ(outcome.code(), c.code);
  EXPECT_EQ(ChildNames(root), c.after);
  // A refused step must leave no result objects behind, since the factory's list is read after
  // each call.
  if (!outcome.succeeded()) {
    EXPECT_EQ(Document(), before);
    EXPECT_TRUE(factory.resultObjects().empty());
    return;
  }
  std::unique_ptr<Command> command = outcome.TakeCommand();
  const std::string after = Document();
  ExpectUndoRedo(*command, before, after);
}

// Up lowers the index and Down raises it: c at index 2 going Up changes places with b, while d at
// 3 cannot go Down.
INSTANTIATE_TEST_SUITE_P(
    Cases, OrderTest,
    ::testing::Values(OrderCase{3, OrderStep::Down, kCodeAlreadyAtBottom, {"a", "b", "c", "d"}},
                      OrderCase{0, OrderStep::Up, kCodeAlreadyOnTop, {"a", "b", "c", "d"}},
                      OrderCase{2, OrderStep::Up, kCodeSuccess, {"a", "c", "b", "d"}},
                      OrderCase{0, OrderStep::Down, kCodeSuccess, {"b", "a", "c", "d"}}));

// The root has no parent, so there is no list of siblings in which to move it.
TEST_F(StructureTest, OrderOfAnObjectWithoutParentIsNotFound) {
  EXPECT_EQ(factory.ModelOrder(root, OrderStep::Up).code(), kCodeNotFound);
}

TEST_F(StructureTest, GroupingInsertsAtTheSmallestIndexInSelectionOrder) {
  const std::string before = Document();
  Model* d = &Child(3);
  Model* b = &Child(1);
  // The objects stand at indices 3 and 1. The group takes the smaller one, 1, while its children
  // keep the selection order d, b.
  std::unique_ptr<Command> command = Succeeded(factory.GroupModels({d, b}));
  ASSERT_EQ(factory.resultObjects().size(), 1u);
  auto* group = dynamic_cast<MdlGroup*>(factory.resultObjects().front());
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(root.indexOfChild(group), 1);
  EXPECT_THAT(ChildNames(*group), ElementsAre("d", "b"));
  // The new group has no name, so it shows up as an empty string.
  EXPECT_THAT(ChildNames(root), ElementsAre("a", "", "c"));
  EXPECT_EQ(d->parent(), group);

  const std::string after = Document();
  ExpectUndoRedo(*command, before, after);
  EXPECT_EQ(d->parent(), &root);
  // The group can still be read here because the undone command keeps it alive outside the tree.
  EXPECT_EQ(group->children()->size(), 0u) << "the undone group holds none of the objects";
  // Destroyed while undone: the command owns the group alone.
}

TEST_F(StructureTest, GroupingDestroyedWhileDoneLeavesTheGroupInTheTree) {
  { std::unique_ptr<Command> command = Succeeded(factory.GroupModels({&Child(0), &Child(2)})); }
  // The command is already gone, yet the group with a and c stands at index 0: once done, the tree
  // owns the group.
  EXPECT_THAT(ChildNames(root), ElementsAre("", "b", "d"));
  EXPECT_EQ(root.children()->front()->children()->size(), 2u);
}

TEST_F(StructureTest, GroupingNeedsOneParentForAllObjects) {
  MdlGroup* inner = AddGroup(root, u"g");
  MdlLines* nested = Named(*inner, u"n");
  const std::string before = Document();
  // Three selections share one code: objects with different parents, the same object twice, and
  // nothing at all.
  EXPECT_EQ(factory.GroupModels({&Child(0), nested}).code(), kCodeNotFound);
  EXPECT_EQ(factory.GroupModels({&Child(0), &Child(0)}).code(), kCodeNotFound);
  EXPECT_EQ(factory.GroupModels({}).code(), kCodeNotFound);
  EXPECT_EQ(Document(), before);
}

TEST_F(StructureTest, UngroupingPutsTheChildrenWhereTheGroupStood) {
  Model* b = &Child(1);
  Model* c = &Child(2);
  std::unique_ptr<Command> grouping = Succeeded(factory.GroupModels({b, c}));
  Model* group = factory.resultObjects().front();
  // Named outside any command and before the snapshot, so the undone ungrouping must bring the
  // group back with this name.
  group->setName(u"g");
  const std::string grouped = Document();

  std::unique_ptr<Command> ungrouping = Succeeded(factory.UngroupModels({group}));
  EXPECT_THAT(ChildNames(root), ElementsAre("a", "b", "c", "d"));
  EXPECT_THAT(factory.resultObjects(), ElementsAre(b, c));
  ExpectUndoRedo(*ungrouping, grouped, Document());
  // ExpectUndoRedo has left the ungrouping undone, so the same group is back at index 1 and holds
  // b again.
  EXPECT_EQ(root.indexOfChild(group), 1);
  EXPECT_EQ(b->parent(), group);
  ungrouping->redo();
  EXPECT_THAT(ChildNames(root), ElementsAre("a", "b", "c", "d"));
  EXPECT_EQ(b->parent(), &root);
  // Destroyed while done: the command owns the empty group.
}

TEST_F(StructureTest, UngroupingASelectionWithALineRollsTheGroupsBack) {
  std::unique_ptr<Command> grouping = Succeeded(factory.GroupModels({&Child(0), &Child(1)}));
  Model* group = factory.resultObjects().front();
  const std::string before = Document();
  // After the grouping the root holds the group, c and d, so Child(1) is c, a line. The group
  // comes first in the selection and must be whole again after c is refused.
  CommandOutcome outcome = factory.UngroupModels({group, &Child(1)});
  EXPECT_EQ(outcome.code(), kCodeNotAGroup);
  EXPECT_EQ(Document(), before);
  EXPECT_TRUE(factory.resultObjects().empty());
  // The root fails with a different code from the line's, having no parent to receive its
  // children.
  EXPECT_EQ(factory.UngroupModels({&root}).code(), kCodeNotFound);
}

}  // namespace
}  // namespace quillet
