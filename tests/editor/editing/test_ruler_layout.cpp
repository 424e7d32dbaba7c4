// The rulers' ticks: millimetres from the canvas centre, coarser below zoom
// 100, and model units from the corner in the lower-left modes.
#include "editor/editing/viewer/ruler_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace quillet {
namespace {

using ::testing::ElementsAre;

// Steps are in micrometres: a tick of 10000 is 10 mm.
struct StepsCase {
  int zoom;
  RulerSteps steps;
};

class RulerStepsByZoom : public ::testing::TestWithParam<StepsCase> {};

// The base steps of 1000, 5000 and 10000 are multiplied by 100 / zoom in whole numbers. Zoom 25
// gives 4 and so 4000, 20000 and 40000, while zoom 75 gives 1 and changes nothing. Above 100 the
// quotient would be 0, yet the steps stay at their base.
TEST_P(RulerStepsByZoom, GrowByTheIntegerQuotientBelowZoomHundred) {
  const RulerSteps steps = RulerStepsAt(OriginMode::Centre, GetParam().zoom);
  EXPECT_EQ(steps.tick, GetParam().steps.tick);
  EXPECT_EQ(steps.middle, GetParam().steps.middle);
  EXPECT_EQ(steps.label, GetParam().steps.label);
}

INSTANTIATE_TEST_SUITE_P(
    Zooms, RulerStepsByZoom,
    ::testing::Values(StepsCase{10, {10000, 50000, 100000}}, StepsCase{25, {4000, 20000, 40000}},
                      StepsCase{50, {2000, 10000, 20000}}, StepsCase{75, {1000, 5000, 10000}},
                      StepsCase{100, {1000, 5000, 10000}}, StepsCase{30000, {1000, 5000, 10000}}));

// Keeps the order of the ticks, which the ElementsAre checks below rely on.
std::vector<std::string> Labels(const std::vector<RulerTick>& ticks) {
  std::vector<std::string> labels;
  for (const RulerTick& tick : ticks) {
    if (!tick.label.empty()) labels.push_back(tick.label);
  }
  return labels;
}

// The result points into the given vector, so it must not outlive it. It is null when no tick sits
// on that exact pixel.
const RulerTick* TickAt(const std::vector<RulerTick>& ticks, int position) {
  for (const RulerTick& tick : ticks) {
    if (tick.position == position) return &tick;
  }
  return nullptr;
}

TEST(RulerLayout, AtZoomTenTicksEveryTenMillimetresAndLabelsEveryHundred) {
  ViewTransform transform;
  transform.SetBaseSize(7540);
  transform.SetZoom(10);  // 755 pixels over 2 m: 3.775 pixels per 10 mm
  const std::vector<RulerTick> ticks = LayOutRuler(transform, 400, 800, false);
  // 1000 mm is 377.5 pixels, so 100 ticks fit on each side of the zero tick.
  ASSERT_EQ(ticks.size(), 2u * 100 + 1);  // the whole +-1000 mm fits in 400 pixels each side
  for (const RulerTick& tick : ticks) {
    // Rounding to a whole pixel moves a tick by up to half a pixel, about 1.32 mm. That stays
    // within the 1.5 allowed and far below the 5 mm at which the nearest multiple of 10 would
    // become ambiguous.
    const double millimetres = (tick.position - 400) / 0.3775;
    const long nearest = std::lround(millimetres / 10) * 10;
    EXPECT_NEAR(millimetres, nearest, 1.5);
    // Multiples of 100 are also multiples of 50, so the long tick has to be tested first.
    const int expected = nearest % 100 == 0 ? kLongTick : nearest % 50 == 0 ? kMiddleTick : kShortTick;
    EXPECT_EQ(tick.length, expected) << nearest;
  }
  EXPECT_THAT(Labels(ticks),
              ::testing::UnorderedElementsAre("0", "100", "-100", "200", "-200", "300", "-300", "400", "-400",
                                              "500", "-500", "600", "-600", "700", "-700", "800", "-800",
                                              "900", "-900", "1000", "-1000"));
  // 100 mm is 37.75 pixels, which rounds to 38 on either side of the origin.
  ASSERT_NE(TickAt(ticks, 400 + 38), nullptr);
  EXPECT_EQ(TickAt(ticks, 400 + 38)->label, "100");
  EXPECT_EQ(TickAt(ticks, 400 - 38)->label, "-100");
}

TEST(RulerLayout, LeftRulerCountsUpwardsAndLeavesOutWhatIsOffTheRuler) {
  ViewTransform transform;
  transform.SetBaseSize(7540);
  transform.SetZoom(50);  // 2 mm ticks, labels every 20 mm at 37.75 pixels
  const std::vector<RulerTick> ticks = LayOutRuler(transform, 10, 60, true);
  // The ruler is 60 pixels long with its origin at 10. The label 20 would fall at 10 - 38 = -28
  // and -40 at about 85, both off the ruler, while -20 lands at 48.
  EXPECT_THAT(Labels(ticks), ElementsAre("0", "-20"));
  EXPECT_EQ(TickAt(ticks, 10)->label, "0");
  EXPECT_EQ(TickAt(ticks, 48)->label, "-20");
  for (const RulerTick& tick : ticks) {
    EXPECT_GE(tick.position, 0);
    EXPECT_LT(tick.position, 60);
  }
}

TEST(RulerLayout, LowerLeftModeCountsUnitsFromTheCorner) {
  ViewTransform transform;
  transform.SetEditSize(1024);
  transform.SetBaseSize(1024);  // 1025 pixels: about one per unit
  transform.SetOriginMode(OriginMode::LowerLeft);
  const std::vector<RulerTick> ticks = LayOutRuler(transform, 5, 2000, false);
  // The ruler has room for 2000 pixels, so it is the edit size of 1024 that ends the row: 1030
  // would lie beyond it.
  EXPECT_EQ(ticks.size(), 103u);  // 0, 10, ... 1020
  EXPECT_THAT(Labels(ticks),
              ElementsAre("0", "100", "200", "300", "400", "500", "600", "700", "800", "900", "1000"));
  // Index 5 is unit 50, halfway between two labels.
  EXPECT_EQ(ticks[5].length, kMiddleTick);
  EXPECT_EQ(ticks[5].position, 5 + 50);
}

}  // namespace
}  // namespace quillet
