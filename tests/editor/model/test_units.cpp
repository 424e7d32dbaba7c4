/*
 * Checks the integer arithmetic behind angles, lengths and points: rounding, truncation, angle
 * wrapping, percentage scaling and affine transforms. Where a result would leave the int32 range,
 * the expected value is the nearest limit and not a wrapped number.
 */
#include "editor/model/units.h"

#include <gtest/gtest.h>

#include <limits>

#include "editor/model/affine.h"

namespace quillet {
namespace {

TEST(Units, RoundsHalvesAwayFromZeroAndSaturates) {
  EXPECT_EQ(RoundHalfAwayFromZero(2.5), 3);
  EXPECT_EQ(RoundHalfAwayFromZero(-2.5), -3);
  EXPECT_EQ(RoundHalfAwayFromZero(2.4999), 2);
  EXPECT_EQ(RoundHalfAwayFromZero(-0.4), 0);
  EXPECT_EQ(RoundHalfAwayFromZero(1e12), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(RoundHalfAwayFromZero(-1e12), std::numeric_limits<int32_t>::min());
  EXPECT_EQ(TruncateTowardZero(-2.9), -2);
  EXPECT_EQ(TruncateTowardZero(2.9), 2);
}

// Angles count thousandths of a degree. Both ends of the range stay as they are, so 180000 and
// -180000 are not folded into one value. One step past an end moves by a full turn: 180001 -
// 360000 = -179999.
TEST(Units, NormalisesAnglesIntoTheCanonicalRange) {
  const std::pair<int64_t, int32_t> cases[] = {
      {0, 0},      {180000, 180000}, {-180000, -180000}, {180001, -179999}, {-180001, 179999},
      {360000, 0}, {450000, 90000},  {-450000, -90000},  {719999, -1},      {3600000000LL, 0},
  };
  for (const auto& [angle, expected] : cases) EXPECT_EQ(NormaliseAngle(angle), expected) << angle;
}

TEST(Units, ScalesAndAddsWithoutOverflow) {
  EXPECT_EQ(ScaleTruncated(2000000, 200), 4000000);
  EXPECT_EQ(ScaleTruncated(5001, 50), 2500);
  EXPECT_EQ(ScaleTruncated(-5001, 50), -2500);
  // The product 2000000000 * 200 needs more than 32 bits before the division by 100, and the
  // quotient 4000000000 is then clamped.
  EXPECT_EQ(ScaleTruncated(2000000000, 200), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(AddSaturating(2000000000, 2000000000), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(AddSaturating(-5, 3), -2);
}

TEST(Affine, RotatesAboutACentreAndRoundsHalfAwayFromZero) {
  // Relative to the centre the point is (1000, 0); a quarter turn makes that (0, 1000), and adding
  // the centre back gives (1000, 2000). The third value passes through untouched.
  const VecPoint p = Affine::RotationAbout(90000, 1000, 1000).Apply({2000, 1000, 3});
  EXPECT_EQ(p, (VecPoint{1000, 2000, 3}));
  // 0.5 µm in either direction rounds away from zero.
  EXPECT_EQ(Affine::Scaling(0.5, 0.5).Apply({3, -3, 0}), (VecPoint{2, -2, 0}));
  const Affine composed = Affine::Translation(10, 0) * Affine::Scaling(2, 2);
  EXPECT_EQ(composed.Apply({5, 5, 0}), (VecPoint{20, 10, 0}));  // scale first, then translate
}

}  // namespace
}  // namespace quillet
