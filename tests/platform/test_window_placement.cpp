/*
 * Checks where a dialog is placed: centred over the main form, then moved to stay on the given
 * screen. Each table row gives the three input rectangles and the expected one, and a single
 * parameterised test compares them whole, so a change in the dialog's size would fail as well.
 */
#include "platform/window_placement.h"

#include <gtest/gtest.h>

#include <ostream>

namespace platform {

// Stands outside the unnamed namespace because Rect belongs to platform, and argument-dependent
// lookup would not find an overload hidden inside.
void PrintTo(const Rect& r, std::ostream* os) {
  *os << "{" << r.left << ", " << r.top << ", " << r.width << " x " << r.height << "}";
}

namespace {

struct PlacementCase {
  const char* label;
  Rect mainForm;
  Rect dialog;  // only the size counts
  Rect screen;
  Rect expected;
};

void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.label; }

class PlaceDialogTable : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlaceDialogTable, CentresAndKeepsOnScreen) {
  const PlacementCase& c = GetParam();
  EXPECT_EQ(PlaceDialog(c.dialog, c.mainForm, c.screen), c.expected);
}

constexpr Rect kScreen{0, 0, 1920, 1080};

// Centring gives 100 + (800 - 200) / 2 = 400 in the first row. Sideways, 1700 + 50 = 1750 would
// end at 2050, so the dialog moves to 1920 - 300 = 1620; the left edge is applied last and wins
// for a dialog wider than the screen. Below, 30 units stay free: a top of 1000 would end at 1100,
// so it becomes 1080 - 30 - 100 = 950. The top is not clamped: 1050 - 1200 = -150. On the second
// screen the edges count from its own origin: 1920 + 1920 - 400 = 3440.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlaceDialogTable,
    ::testing::Values(
        PlacementCase{"Centred", {100, 100, 800, 600}, {0, 0, 200, 100}, kScreen, {400, 350, 200, 100}},
        PlacementCase{
            "OddDifferenceTruncates", {0, 0, 801, 601}, {0, 0, 200, 100}, kScreen, {300, 250, 200, 100}},
        PlacementCase{"PositionOfDialogIgnored",
                      {100, 100, 800, 600},
                      {999, 999, 200, 100},
                      kScreen,
                      {400, 350, 200, 100}},
        PlacementCase{
            "ExactlyAtRightEdge", {1520, 100, 400, 100}, {0, 0, 400, 100}, kScreen, {1520, 100, 400, 100}},
        PlacementCase{"RightOverhangMovedLeft",
                      {1700, 100, 400, 300},
                      {0, 0, 300, 100},
                      kScreen,
                      {1620, 200, 300, 100}},
        PlacementCase{
            "LeftOfScreenClamped", {-500, 100, 400, 300}, {0, 0, 300, 100}, kScreen, {0, 200, 300, 100}},
        PlacementCase{"WiderThanScreenStartsAtLeftEdge",
                      {0, 0, 1920, 1080},
                      {0, 0, 2000, 100},
                      kScreen,
                      {0, 490, 2000, 100}},
        PlacementCase{
            "BottomGapKeptExactly", {100, 850, 400, 300}, {0, 0, 300, 100}, kScreen, {150, 950, 300, 100}},
        PlacementCase{
            "BottomTooCloseMovedUp", {100, 900, 400, 300}, {0, 0, 300, 100}, kScreen, {150, 950, 300, 100}},
        PlacementCase{"TallerThanScreenGoesOffTop",
                      {0, 0, 800, 1000},
                      {0, 0, 300, 1200},
                      kScreen,
                      {250, -150, 300, 1200}},
        PlacementCase{"SecondScreenRightAndBottom",
                      {3500, 900, 600, 400},
                      {0, 0, 400, 300},
                      {1920, 0, 1920, 1200},
                      {3440, 870, 400, 300}},
        PlacementCase{"SecondScreenLeftEdge",
                      {1700, 100, 400, 300},
                      {0, 0, 600, 100},
                      {1920, 0, 1920, 1200},
                      {1920, 200, 600, 100}}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace platform
