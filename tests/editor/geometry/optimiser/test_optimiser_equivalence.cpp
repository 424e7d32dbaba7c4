// The fast optimiser against the plain reference on generated buffers full
// of ties: every entry of the output must be equal.
#include <gtest/gtest.h>

#include <cstdint>

#include "editor/geometry/optimiser/optimiser.h"
#include "tests/editor/geometry/optimiser/optimiser_samples.h"
#include "tests/editor/geometry/optimiser/reference_optimiser.h"

namespace quillet {
namespace {

using samples::Draw;
using samples::Flattened;
using samples::RandomOptions;
using samples::RandomStart;
using samples::TieHeavyStrokes;

// The bold generator's sequence before its own rule: cleanup, nearest-end
// order, cleanup, isolated curve points.
void PrepareLikeBold(PointBuffer& buffer, const VecPoint& start) {
  CleanupPoints(buffer);
  reorder(buffer, ReorderMode::NearestEnd, start);
  CleanupPoints(buffer);
  ClearIsolatedCurvePoints(buffer);
}

void ExpectOptimiseMatches(uint32_t seed, int32_t maxStrokes) {
  SCOPED_TRACE(::testing::Message() << "seed " << seed);
  Draw draw(seed ^ 0x9E3779B9u);
  PointBuffer fast = Flattened(TieHeavyStrokes(seed, maxStrokes));
  reference::Points slow = fast.points;
  const OptimizeOptions options = RandomOptions(draw);
  const VecPoint start = RandomStart(draw);
  ASSERT_EQ(optimise(fast, options, start), OptimiseStatus::Ok);
  reference::Optimise(slow, options, start.x, start.y);
  ASSERT_EQ(fast.points, slow);
}

// Returns whether the bold rule ordered differently from the plain one.
bool ExpectBoldOrderMatches(uint32_t seed, int32_t maxStrokes, bool prepared) {
  SCOPED_TRACE(::testing::Message() << "seed " << seed << (prepared ? " prepared" : " raw"));
  Draw draw(seed ^ 0x85EBCA6Bu);
  PointBuffer fast = Flattened(TieHeavyStrokes(seed, maxStrokes));
  const VecPoint start = RandomStart(draw);
  if (prepared) PrepareLikeBold(fast, start);
  reference::Points slow = fast.points;
  reference::Points plain = fast.points;
  EXPECT_EQ(reorder(fast, ReorderMode::Bold, start), OptimiseStatus::Ok);
  reference::Reorder(slow, ReorderMode::Bold, start.x, start.y);
  EXPECT_EQ(fast.points, slow);
  reference::Reorder(plain, ReorderMode::NearestEnd, start.x, start.y);
  return plain != slow;
}

TEST(OptimiserEquivalence, OptimiseMatchesTheReferenceOnSmallBuffers) {
  for (uint32_t seed = 1; seed <= 3000; ++seed) ExpectOptimiseMatches(seed, 60);
}

// Buffers of hundreds of strokes reach deep into the end index.
TEST(OptimiserEquivalence, OptimiseMatchesTheReferenceOnLargeBuffers) {
  for (uint32_t seed = 1; seed <= 40; ++seed) ExpectOptimiseMatches(seed * 104729u, 2000);
}

TEST(OptimiserEquivalence, BoldOrderMatchesTheReference) {
  int differsFromPlainOrder = 0;
  for (uint32_t seed = 1; seed <= 1500; ++seed) {
    differsFromPlainOrder += ExpectBoldOrderMatches(seed, 40, false);
    differsFromPlainOrder += ExpectBoldOrderMatches(seed, 40, true);
    if (HasFailure()) return;
  }
  // The comparison only means something if the bold rules change the order often.
  EXPECT_GT(differsFromPlainOrder, 600);
}

TEST(OptimiserEquivalence, BoldOrderMatchesTheReferenceOnLargeBuffers) {
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    ExpectBoldOrderMatches(seed * 15485863u, 300, seed % 2 == 0);
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace quillet
