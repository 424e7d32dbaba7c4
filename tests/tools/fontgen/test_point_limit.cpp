/*
 * Checks how a glyph's points are counted and how LimitPoints keeps the count within a limit. A
 * glyph that fits comes back unchanged, a longer one loses points inside its strokes, and whole
 * strokes go only when their ends alone are too many.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/fontgen/point_limit.h"

namespace fontgen {
namespace {

using quillet::StrokeList;
using quillet::VecPoint;

quillet::Line Straight(int points, int y = 0) {
  quillet::Line line;
  for (int i = 0; i < points; ++i) line.push_back({i, y, 0});
  return line;
}

TEST(PointLimit, CountsADotAsTwoRecordPoints) {
  // The one-point stroke counts as two, so the sum is 5 + 2 + 2 = 9.
  EXPECT_EQ(RecordPointCount({Straight(5), Straight(1), Straight(2)}), 9u);
}

TEST(PointLimit, LeavesAGlyphThatFitsAlone) {
  const StrokeList glyph{Straight(5), Straight(1)};
  EXPECT_EQ(LimitPoints(glyph, 7), glyph);
}

TEST(PointLimit, ThinsInteriorPointsAndKeepsStrokeEnds) {
  const StrokeList thinned = LimitPoints({Straight(101), Straight(51, 1)}, 100);
  EXPECT_LE(RecordPointCount(thinned), 100u);
  ASSERT_EQ(thinned.size(), 2u);
  EXPECT_EQ(thinned[0].front(), (VecPoint{0, 0, 0}));
  EXPECT_EQ(thinned[0].back(), (VecPoint{100, 0, 0}));
  EXPECT_EQ(thinned[1].back(), (VecPoint{50, 1, 0}));
  EXPECT_GT(RecordPointCount(thinned), 50u) << "thinned no more than needed";
}

TEST(PointLimit, DropsTrailingStrokesWhenTheirEndsAloneDoNotFit) {
  // The ends of ten strokes need 20 points. A limit of 7 holds three strokes of two points, 6 in
  // all.
  const StrokeList many(10, Straight(3));
  const StrokeList kept = LimitPoints(many, 7);
  EXPECT_EQ(kept.size(), 3u);
  for (const quillet::Line& line : kept) EXPECT_EQ(line.size(), 2u);
}

}  // namespace
}  // namespace fontgen
