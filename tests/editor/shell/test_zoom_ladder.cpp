// The zoom buttons' steps along the ladder of the view menu.
#include "editor/shell/zoom_ladder.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Each case takes one step from a zoom in percent and compares where it lands, with no state kept
// between steps.
struct StepCase {
  int from;
  ZoomStep step;
  int to;
};

class ZoomLadderStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(ZoomLadderStep, MovesAlongTheLadder) {
  EXPECT_EQ(SteppedZoom(GetParam().from, GetParam().step), GetParam().to);
}

// At either end a step stays put, at 10 and at 30000. A zoom that is not on the ladder, such as
// 150 or 0, goes to 100, in whichever direction it is stepped.
INSTANTIATE_TEST_SUITE_P(
    Steps, ZoomLadderStep,
    ::testing::Values(StepCase{75, ZoomStep::In, 100}, StepCase{100, ZoomStep::Out, 75},
                      StepCase{25, ZoomStep::Out, 10}, StepCase{5000, ZoomStep::In, 7500},
                      StepCase{7500, ZoomStep::In, 10000}, StepCase{30000, ZoomStep::In, 30000},
                      StepCase{10, ZoomStep::Out, 10}, StepCase{150, ZoomStep::In, 100},
                      StepCase{150, ZoomStep::Out, 100}, StepCase{0, ZoomStep::Out, 100}));

}  // namespace
}  // namespace quillet
