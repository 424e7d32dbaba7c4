// The optimisation modes of parallel bold: 0 keeps the drawing's order,
// 1 reorders the source strokes from the field's lower-left corner, 2 also
// reorders the copies so that the marker runs back and forth across them.
#include <gtest/gtest.h>

#include "tests/editor/geometry/bold/bold_fixture.h"

namespace quillet {
namespace {

using testing::MakeBold;
using testing::ParallelBold;
using Code = BoldMaker::TErrCode;
using Start = std::pair<int32_t, int32_t>;

// A bar far up right, drawn first, and one near the lower-left corner of
// the field (-55000, -55000), drawn second.
const StrokeList kTwoBars{{{40000, 40000, 0}, {50000, 40000, 0}}, {{-50000, -50000, 0}, {-40000, -50000, 0}}};

struct ModeCase {
  uint8_t mode;
  std::vector<Start> starts;  // first point of every copy, in marking order
};

void PrintTo(const ModeCase& c, std::ostream* out) { *out << "mode " << int{c.mode}; }

class BoldOptimisationMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(BoldOptimisationMode, OrdersTheCopies) {
  const auto result = MakeBold(kTwoBars, ParallelBold(3, 200, GetParam().mode));
  ASSERT_TRUE(result.ok());
  std::vector<Start> starts;
  for (const Line& copy : result.strokes) starts.emplace_back(copy.front().x, copy.front().y);
  EXPECT_EQ(starts, GetParam().starts);
}

INSTANTIATE_TEST_SUITE_P(Modes, BoldOptimisationMode,
                         ::testing::Values(ModeCase{0,
                                                    {{40000, 39800},
                                                     {40000, 40000},
                                                     {40000, 40200},
                                                     {-50000, -50200},
                                                     {-50000, -50000},
                                                     {-50000, -49800}}},
                                           ModeCase{1,
                                                    {{-50000, -50200},
                                                     {-50000, -50000},
                                                     {-50000, -49800},
                                                     {40000, 39800},
                                                     {40000, 40000},
                                                     {40000, 40200}}},
                                           // Every second copy is taken from its far end.
                                           ModeCase{2,
                                                    {{-50000, -50200},
                                                     {-40000, -50000},
                                                     {-50000, -49800},
                                                     {40000, 39800},
                                                     {50000, 40000},
                                                     {40000, 40200}}},
                                           // Modes beyond 2 (a damaged file) count as none.
                                           ModeCase{9,
                                                    {{40000, 39800},
                                                     {40000, 40000},
                                                     {40000, 40200},
                                                     {-50000, -50200},
                                                     {-50000, -50000},
                                                     {-50000, -49800}}}));

TEST(BoldOptimisation, OptimisingModesCleanRepeatedPointsBeforeTheCopies) {
  const StrokeList repeated{{{0, 0, 0}, {5000, 0, 0}, {5000, 0, 0}, {5000, 5000, 0}}};
  EXPECT_EQ(MakeBold(repeated, ParallelBold(3, 200, 0)).fault.code, Code::ZeroLength);
  for (const uint8_t mode : {1, 2}) {
    const auto result = MakeBold(repeated, ParallelBold(3, 200, mode));
    ASSERT_TRUE(result.ok()) << int{mode};
    ASSERT_EQ(result.strokes.size(), 3u);
    EXPECT_EQ(result.strokes[0].size(), 3u);
  }
}

TEST(BoldOptimisation, EveryModeStraightensALoneCurvePoint) {
  const StrokeList lone{{{0, 0, 0}, {5000, 1000, 1}, {10000, 0, 0}}};
  for (const uint8_t mode : {0, 1, 2}) {
    const auto result = MakeBold(lone, ParallelBold(3, 200, mode));
    ASSERT_TRUE(result.ok()) << int{mode};
    for (const Line& copy : result.strokes) EXPECT_EQ(copy[1].attribute, kAttributeStraight) << int{mode};
  }
}

}  // namespace
}  // namespace quillet
