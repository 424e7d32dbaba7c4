// Ordering and joining of output strokes, case by case: the tie rules of
// the nearest-neighbour order, the directional orders, the join look and
// its early stop.
#include <gtest/gtest.h>

#include <vector>

#include "convlib/strokes/conv_status.h"
#include "convlib/strokes/stroke_order.h"
#include "tests/convlib/vec_fixture.h"

namespace farrow::testing {
namespace {

using Points = std::vector<TMcVect>;

Points Ordered(Points points, OrderType order, bool join) {
  points.resize(OrderAndJoinStrokes(points.data(), points.size(), order, join));
  return points;
}

Points Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t firstFlags = 0, uint8_t lastFlags = 0) {
  return {P(x1, y1, kFirst | firstFlags), P(x2, y2, kLast | lastFlags)};
}

Points Cat(std::initializer_list<Points> parts) {
  Points all;
  for (const Points& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST(NearestOrder, TheEarlierStrokeWinsATieAndItsFirstPointWinsOverItsLast) {
  // Both strokes start 5 from the centre: the first in the file is taken,
  // from its first point although its last point is as near.
  const Points input = Cat({Line(0, 5, 5, 0), Line(3, 4, 40, 40)});
  EXPECT_EQ(Ordered(input, OrderType::Nearest, false), input);
}

TEST(NearestOrder, APickedStrokeSwapsPlacesWithTheOneStandingThere) {
  // S2 is nearest; S0 then moves to S2's place, behind S1, so S1 wins the
  // tie that follows although S0 came first in the file.
  const Points s0 = Line(2, 10, 2, 20), s1 = Line(2, -10, 2, -20), s2 = Line(1, 0, 2, 0);
  EXPECT_EQ(Ordered(Cat({s0, s1, s2}), OrderType::Nearest, false), Cat({s2, s1, s0}));
}

TEST(NearestOrder, AStrokeIsWrittenFromItsNearerEnd) {
  EXPECT_EQ(Ordered(Cat({Line(50, 0, 3, 0, 1, 0)}), OrderType::Nearest, false),
            (Points{P(3, 0, kFirst), P(50, 0, kLast | 1)}));
}

TEST(NearestOrder, TouchingStrokesAreJoinedUnlessBothJunctionPointsCarryFlags) {
  const Points joined = Ordered(Cat({Line(0, 0, 10, 0, 0, 1), Line(20, 0, 10, 0)}), OrderType::Nearest, true);
  EXPECT_EQ(joined, (Points{P(0, 0, kFirst), P(10, 0, kInner), P(20, 0, kLast)}));

  const Points flagged = Cat({Line(0, 0, 10, 0, 0, 1), Line(10, 0, 20, 0, 1, 0)});
  EXPECT_EQ(Ordered(flagged, OrderType::Nearest, true), flagged);
  // Without joining the touching strokes stay apart.
  EXPECT_EQ(Ordered(Cat({Line(0, 0, 10, 0), Line(10, 0, 20, 0)}), OrderType::Nearest, false).size(), 4u);
}

TEST(NearestOrder, EndsBeyondTheSixteenBitDifferenceCountAsFarthest) {
  // After the first stroke the position is x = -32768. The end at x = 1000
  // is 33768 away along x, beyond the 16-bit difference: it counts as
  // farthest and loses to an end that is really farther (20000, 30000).
  const Points a = Line(0, 0, -32768, 0), b = Line(1000, 0, 1000, 1), c = Line(-12768, 30000, -12768, 30001);
  EXPECT_EQ(Ordered(Cat({a, b, c}), OrderType::Nearest, false), Cat({a, c, Line(1000, 1, 1000, 0)}));
}

TEST(DirectionalOrder, StrokesAreSortedByExtentAndWrittenFromTheStartingSide) {
  const Points a = Line(50, 0, 40, 5), b = Line(10, 0, 30, 0), c = Line(10, 9, 0, 9);
  struct Case {
    OrderType order;
    Points expected;
  };
  const std::vector<Case> cases = {
      {OrderType::LeftToRight, Cat({Line(0, 9, 10, 9), b, Line(40, 5, 50, 0)})},
      {OrderType::RightToLeft, Cat({a, Line(30, 0, 10, 0), c})},
      {OrderType::TopToBottom, Cat({c, Line(40, 5, 50, 0), b})},
      {OrderType::BottomToTop, Cat({a, b, c})},  // a and b tie at 0: file order kept
  };
  for (const Case& k : cases) {
    EXPECT_EQ(Ordered(Cat({a, b, c}), k.order, false), k.expected) << static_cast<int>(k.order);
  }
}

TEST(DirectionalOrder, TheKeyIsTheExtentOfAllPoints) {
  // The inner point makes the second stroke reach furthest right.
  const Points low = Line(10, 0, 20, 0);
  const Points high = {P(0, 5, kFirst), P(90, 5, kInner), P(5, 5, kLast)};
  const Points output = Ordered(Cat({low, high}), OrderType::RightToLeft, false);
  // `high` first, written from its right end (x 5 against 0).
  EXPECT_EQ(output.front(), P(5, 5, kFirst));
}

TEST(Joining, AStrokeEndingOnTheChainIsJoinedBackwards) {
  const Points output =
      Ordered(Cat({Line(0, 0, 10, 0), {P(20, 0, kFirst | 1), P(15, 3, kInner | 1), P(10, 0, kLast)}}),
              OrderType::File, true);
  EXPECT_EQ(output, (Points{P(0, 0, kFirst), P(10, 0, kInner), P(15, 3, kInner | 1), P(20, 0, kLast | 1)}));
}

TEST(Joining, FileOrderLooksAgainFromTheFirstStrokeNotWritten) {
  const Points s0 = Line(0, 0, 1, 0), s1 = Line(5, 5, 6, 6), s2 = Line(2, 0, 3, 0), s3 = Line(1, 0, 2, 0);
  EXPECT_EQ(Ordered(Cat({s0, s1, s2, s3}), OrderType::File, true),
            (Points{P(0, 0, kFirst), P(1, 0, kInner), P(2, 0, kInner), P(3, 0, kLast), P(5, 5, kFirst),
                    P(6, 6, kLast)}));
}

TEST(Joining, DirectionalOrdersLookOnFromTheJoinedStroke) {
  // Right to left: a (key 100), b (90), c (80). c joins a; b, before c in
  // the order, is not looked at again although it ends on the chain.
  const Points a = Line(100, 0, 80, 0), b = Line(90, 5, 70, 0), c = Line(80, 0, 70, 0);
  EXPECT_EQ(
      Ordered(Cat({a, b, c}), OrderType::RightToLeft, true),
      (Points{P(100, 0, kFirst), P(80, 0, kInner), P(70, 0, kLast), P(90, 5, kFirst), P(70, 0, kLast)}));
}

TEST(Joining, DirectionalLookStopsAtAStrokeWhollyBeyondTheChainEnd) {
  // Right to left from a chain ending at x = 50: b reaches x = 60 with an
  // inner point but both its ends lie left of 50, so the look stops there
  // and c, which starts on the chain's end, is not joined.
  const Points a = Line(100, 0, 50, 0);
  const Points b = {P(40, 5, kFirst), P(60, 9, kInner), P(45, 5, kLast)};
  const Points c = Line(50, 0, 30, 0);
  const Points output = Ordered(Cat({a, b, c}), OrderType::RightToLeft, true);
  EXPECT_EQ(output, Cat({a, Points{P(45, 5, kFirst), P(60, 9, kInner), P(40, 5, kLast)}, c}));
}

TEST(Joining, FillLinePointsComeFirstAndAreNeverJoined) {
  const Points fill = {P(0, 0, 0x15), P(9, 0, 0x1D)};
  const Points output = Ordered(Cat({Line(100, 0, 9, 0), fill, Line(9, 0, 50, 50)}), OrderType::File, true);
  EXPECT_EQ(output, Cat({fill, Points{P(100, 0, kFirst), P(9, 0, kInner), P(50, 50, kLast)}}));
}

TEST(Joining, BrokenStrokeStructureIsRaised) {
  for (const Points& broken :
       {Points{P(0, 0, kFirst), P(1, 0, kFirst), P(2, 0, kLast), P(3, 0, kLast)},
        Points{P(0, 0, kLast), P(1, 0, kFirst)}, Points{P(0, 0, kFirst), P(1, 0, kInner)},
        // a fill-line start whose stroke ends as an ordinary point
        Points{P(0, 0, 0x15), P(1, 0, kLast)}}) {
    Points copy = broken;
    try {
      OrderAndJoinStrokes(copy.data(), copy.size(), OrderType::File, true);
      ADD_FAILURE() << "no status raised for " << broken.size() << " points";
    } catch (const TConvError& error) {
      EXPECT_EQ(error.status, FARROW3_STATUS_BROKEN_STROKES);
    }
  }
}

}  // namespace
}  // namespace farrow::testing
