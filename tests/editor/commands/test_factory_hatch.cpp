// Hatching a closed area of the document.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "editor/geometry/raster/fill_progress.h"
#include "tests/editor/commands/command_fixture.h"

namespace quillet {
namespace {

using testing::CommandTest;
using ::testing::ElementsAre;

// Adds a square to the document, hatches from a point and checks the group that HatchArea appends,
// or the code it returns when there is nothing to fill. The progress object is a fixture member
// because each call needs one to report to.
class HatchTest : public CommandTest {
 protected:
  ParamHatch Hatch() const {
    ParamHatch hatch;
    hatch.interval = 1000;
    return hatch;
  }
  SilentFillProgress progress;
};

TEST_F(HatchTest, TheHatchGroupIsAppendedToTheRoot) {
  AddRect(root, ParamRect{0, 0, 10000, 10000, 0}, u"square");
  const std::string before = Document();
  std::unique_ptr<Command> command =
      Succeeded(factory.HatchArea({5000, 5000, 0}, Hatch(), root, progress, u"Hatching"));
  ASSERT_EQ(root.children()->size(), 2u);
  auto* group = dynamic_cast<MdlGroup*>(root.children()->back().get());
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->name(), u"Hatching");
  EXPECT_THAT(factory.resultObjects(), ElementsAre(group));
  // A side of 10000 at an interval of 1000 has room for nine inner lines. The lower bound of eight
  // leaves open where the first line falls.
  EXPECT_GE(group->children()->size(), 8u);
  ExpectUndoRedo(*command, before, Document());
}

TEST_F(HatchTest, FailuresReportTheFillsCodes) {
  AddRect(root, ParamRect{0, 0, 10000, 10000, 0}, u"square");
  const std::string before = Document();
  // This point is on the limit of the editing area and gives 199. The next one is well within the
  // area but outside the square and gives 121.
  EXPECT_EQ(factory.HatchArea({settings.HalfEditSize(), 0, 0}, Hatch(), root, progress, u"Hatching").code(),
            199);
  EXPECT_EQ(factory.HatchArea({20000, 20000, 0}, Hatch(), root, progress, u"Hatching").code(), 121);
  // Neither failed call may leave a group or any other change behind.
  EXPECT_EQ(Document(), before);
}

}  // namespace
}  // namespace quillet
