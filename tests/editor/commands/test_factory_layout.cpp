// Centring a selection on a reference point.
#include <gtest/gtest.h>

#include "editor/commands/command_codes.h"
#include "tests/editor/commands/command_fixture.h"

namespace quillet {
namespace {

using testing::CommandTest;
using testing::Stroke;

// Centres a selection on a reference point with factory.Center and checks how far the objects
// moved. Lines are shifted by the offset of their united box, while a single ellipse has its
// centre set directly. The axes argument limits the move to one direction, and a selection with an
// empty object is refused as a whole.
class CenterTest : public CommandTest {};

struct CenterCase {
  CenterAxes axes;
  VecPoint firstStart;  // where the first line starts afterwards
};

class CenterAxesTest : public CenterTest, public ::testing::WithParamInterface<CenterCase> {};

// Two lines spanning x 1000..4001 and y 1000..2001 centred on (100, 200):
// dx = 100 + 3001/2 - 4001 = -2401, dy = 200 + round-half-up(1001/2) - 2001 = -1300.
TEST_P(CenterAxesTest, MovesTheUnitedBoxCentreOntoTheReference) {
  MdlLines* a = AddLine(Stroke({{1000, 1000, 0}, {2000, 2001, 0}}));
  MdlLines* b = AddLine(Stroke({{3000, 1500, 0}, {4001, 1500, 0}}));
  const std::string before = Document();
  std::unique_ptr<Command> command = Succeeded(factory.Center({a, b}, {100, 200, 0}, GetParam().axes));
  // One point is enough to read the shift: 1000 - 2401 = -1401 in x and 1000 - 1300 = -300 in y.
  EXPECT_EQ(a->stroke().front(), GetParam().firstStart);
  ExpectUndoRedo(*command, before, Document());
}

// With a single axis the other coordinate has to keep its old value of 1000.
INSTANTIATE_TEST_SUITE_P(Axes, CenterAxesTest,
                         ::testing::Values(CenterCase{CenterAxes::Both, {-1401, -300, 0}},
                                           CenterCase{CenterAxes::Horizontal, {-1401, 1000, 0}},
                                           CenterCase{CenterAxes::Vertical, {1000, -300, 0}}));

TEST_F(CenterTest, ASingleEllipseGetsItsCentreThroughItsParameters) {
  MdlCircle* circle = AddCircle(root, ParamCircle{5000, 6000, 1000, 2000, 30000});
  std::unique_ptr<Command> command = Succeeded(factory.Center({circle}, {10, 20, 0}, CenterAxes::Horizontal));
  // Only x takes the reference value. The y of 20 is ignored, and radii and rotation stay as they
  // were.
  EXPECT_EQ(circle->circleParam(), (ParamCircle{10, 6000, 1000, 2000, 30000}));
  command->undo();
  EXPECT_EQ(circle->circleParam(), (ParamCircle{5000, 6000, 1000, 2000, 30000}));
}

TEST_F(CenterTest, AnObjectWithoutExtentReports83) {
  MdlLines* a = AddLine(Stroke({{1000, 1000, 0}, {2000, 2000, 0}}));
  // A group without children has no box to centre.
  MdlGroup* empty = AddGroup(root);
  const std::string before = Document();
  EXPECT_EQ(factory.Center({a, empty}, {0, 0, 0}, CenterAxes::Both).code(), kCodeEmptyObject);
  // The line on its own could have been moved, but one empty object stops the whole call before
  // anything changes.
  EXPECT_EQ(Document(), before);
}

}  // namespace
}  // namespace quillet
