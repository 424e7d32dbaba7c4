// Stroke validation and the removal of repeated points, on both output
// point records.
#include <gtest/gtest.h>

#include <vector>

#include "convlib/strokes/repeated_points.h"
#include "convlib/strokes/stroke_validation.h"
#include "tests/convlib/vec_fixture.h"

namespace farrow::testing {
namespace {

using Points = std::vector<TMcVect>;

// Checks two in-place passes over arrays of attributed points: one keeps well-formed strokes, the
// other collapses runs of points at one position. Both return the number of points kept, so the
// helpers cut the array to that count before a table case compares it. The extended points go to
// the same functions directly, with coordinates that 16 bits cannot hold.
struct CleanupCase {
  const char* name;
  Points input;
  Points expected;
};

// Takes the points by value, because the pass rewrites its array and the case's own input must
// stay as written.
Points Validated(Points points) {
  points.resize(ValidateStrokes(points.data(), points.size()));
  return points;
}

Points WithoutRepeats(Points points) {
  points.resize(RemoveRepeatedPoints(points.data(), points.size()));
  return points;
}

// A second first point inside a stroke is dropped and the stroke goes on. A last point on the
// start's coordinates gains the value 1 in its attribute. A stroke still open when the input ends
// is removed whole, its first point included.
TEST(StrokeValidation, KeepsWellFormedStrokesOnly) {
  const std::vector<CleanupCase> cases = {
      {"two strokes",
       {P(0, 0, kFirst), P(1, 0, kInner), P(2, 0, kLast), P(5, 5, kFirst), P(6, 6, kLast)},
       {P(0, 0, kFirst), P(1, 0, kInner), P(2, 0, kLast), P(5, 5, kFirst), P(6, 6, kLast)}},
      {"closed on its start",
       {P(0, 0, kFirst), P(4, 0, kInner), P(0, 0, kLast)},
       {P(0, 0, kFirst), P(4, 0, kInner), P(0, 0, kLast | 1)}},
      {"a first point inside continues the stroke",
       {P(0, 0, kFirst), P(1, 1, kFirst), P(2, 2, kLast)},
       {P(0, 0, kFirst), P(2, 2, kLast)}},
      {"points outside strokes",
       {P(9, 9, kInner), P(8, 8, kLast), P(7, 7, 0), P(0, 0, kFirst), P(3, 0, kLast)},
       {P(0, 0, kFirst), P(3, 0, kLast)}},
      {"no position inside a stroke",
       {P(0, 0, kFirst), P(7, 7, 0x10), P(3, 0, kLast)},
       {P(0, 0, kFirst), P(3, 0, kLast)}},
      {"open at the end",
       {P(0, 0, kFirst), P(3, 0, kLast), P(5, 5, kFirst), P(6, 6, kInner)},
       {P(0, 0, kFirst), P(3, 0, kLast)}},
      {"other bits kept",
       {P(0, 0, kFirst | 0x10), P(1, 0, kInner | 1), P(2, 0, kLast | 0x20)},
       {P(0, 0, kFirst | 0x10), P(1, 0, kInner | 1), P(2, 0, kLast | 0x20)}},
      {"empty", {}, {}},
  };
  for (const CleanupCase& c : cases) EXPECT_EQ(Validated(c.input), c.expected) << c.name;
}

TEST(StrokeValidation, WorksOnExtendedPoints) {
  std::vector<TMcExtVect> points = {
      {70000, 0, kFirst}, {9, 9, kFirst}, {-70000, 5, kInner}, {70000, 0, kLast}};
  // (9, 9) goes as a first point inside an open stroke, which leaves three of four. The count is
  // asserted because the indexes below depend on it.
  ASSERT_EQ(ValidateStrokes(points.data(), points.size()), 3u);
  EXPECT_EQ(Value(points[1].x), -70000);
  EXPECT_EQ(Value(points[2].attribute), kLast | 1);
}

// Only neighbours are compared, so a closed stroke keeps both ends. A run that reaches the last
// point is written with that point's attribute, so the stroke still ends in kLast. Unlike in
// validation, a first point inside a pending stroke stays.
TEST(RepeatedPoints, RunsInsideAStrokeAreWrittenOnce) {
  const std::vector<CleanupCase> cases = {
      {"inner repeats",
       {P(0, 0, kFirst), P(0, 0, kInner), P(5, 0, kInner), P(5, 0, kInner), P(9, 0, kLast)},
       {P(0, 0, kFirst), P(5, 0, kInner), P(9, 0, kLast)}},
      {"a run ending in the last point",
       {P(0, 0, kFirst), P(5, 0, kInner), P(5, 0, kInner), P(5, 0, kLast)},
       {P(0, 0, kFirst), P(5, 0, kLast)}},
      {"a stroke in one place disappears",
       {P(3, 3, kFirst), P(3, 3, kInner), P(3, 3, kLast), P(0, 0, kFirst), P(1, 0, kLast)},
       {P(0, 0, kFirst), P(1, 0, kLast)}},
      {"last points outside strokes",
       {P(1, 1, kLast), P(0, 0, kFirst), P(1, 0, kLast), P(2, 2, kLast)},
       {P(0, 0, kFirst), P(1, 0, kLast)}},
      {"points outside strokes",
       {P(1, 1, kInner), P(7, 7, 0), P(0, 0, kFirst), P(1, 0, kLast)},
       {P(0, 0, kFirst), P(1, 0, kLast)}},
      {"unfinished at the end",
       {P(0, 0, kFirst), P(1, 0, kLast), P(4, 4, kFirst), P(5, 5, kInner)},
       {P(0, 0, kFirst), P(1, 0, kLast)}},
      {"a repeated point at the very end",
       {P(0, 0, kFirst), P(1, 0, kLast), P(4, 4, kFirst), P(4, 4, kFirst)},
       {P(0, 0, kFirst), P(1, 0, kLast)}},
      {"a first point while a stroke is pending stays",
       {P(0, 0, kFirst), P(2, 0, kFirst), P(3, 0, kLast)},
       {P(0, 0, kFirst), P(2, 0, kFirst), P(3, 0, kLast)}},
      {"a closed stroke keeps its ends",
       {P(0, 0, kFirst), P(4, 0, kInner), P(0, 0, kLast | 1)},
       {P(0, 0, kFirst), P(4, 0, kInner), P(0, 0, kLast | 1)}},
  };
  for (const CleanupCase& c : cases) EXPECT_EQ(WithoutRepeats(c.input), c.expected) << c.name;
}

TEST(RepeatedPoints, WorksOnExtendedPoints) {
  // The first two points form one run, so two of three remain and the former third moves to index
  // 1.
  std::vector<TMcExtVect> points = {{100000, 1, kFirst}, {100000, 1, kInner}, {-100000, 1, kLast}};
  ASSERT_EQ(RemoveRepeatedPoints(points.data(), points.size()), 2u);
  EXPECT_EQ(Value(points[0].x), 100000);
  EXPECT_EQ(Value(points[1].x), -100000);
}

}  // namespace
}  // namespace farrow::testing
