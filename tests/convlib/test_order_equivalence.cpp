// The indexed ordering and joining against the plain quadratic reference:
// random stroke sets built to hit the tie rules (shared ends, equal
// distances, flagged junctions, 16-bit extremes) must come out identical,
// point for point, in every order with and without joining.
#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <vector>

#include "convlib/strokes/conv_status.h"
#include "convlib/strokes/stroke_order.h"
#include "tests/convlib/reference_stroke_order.h"
#include "tests/convlib/vec_fixture.h"

namespace farrow::testing {
namespace {

using Points = std::vector<TMcVect>;

// Where coordinates come from.
enum class Spread { Grid, Pool, Wide };

class StrokeGenerator {
 public:
  explicit StrokeGenerator(uint32_t seed) : rng_(seed) {}

  Points Make(int maxStrokes, Spread spread) {
    spread_ = spread;
    pool_.clear();
    for (int i = 0; i < 12; ++i) pool_.push_back(WidePoint());
    Points points;
    const int strokes = Uniform(0, maxStrokes);
    for (int s = 0; s < strokes; ++s) {
      const bool fill = Chance(0.1);
      // Now and then a stroke that starts as a fill line and goes on as an
      // ordinary one: its structure is broken for the ordering.
      const bool mixed = !fill && Chance(0.02);
      const int length = Uniform(2, 4);
      for (int k = 0; k < length; ++k) {
        const int position = k == 0 ? 1 : k + 1 == length ? 3 : 2;
        uint8_t attribute = static_cast<uint8_t>(position << 2);
        if (fill || (mixed && k == 0)) {
          attribute |= 0x10 | (position == 2 ? 0 : 1);
        } else {
          if (Chance(0.3)) attribute |= static_cast<uint8_t>(Uniform(1, 3));
          if (Chance(0.1)) attribute |= 0x20;
        }
        const auto [x, y] = NextPoint();
        points.push_back(P(x, y, attribute));
      }
    }
    return points;
  }

 private:
  int Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  std::pair<int16_t, int16_t> WidePoint() {
    static const int16_t kExtremes[] = {-32768, -32767, -16384, 0, 16383, 32766, 32767};
    auto one = [&]() -> int16_t {
      return Chance(0.5) ? kExtremes[Uniform(0, 6)] : static_cast<int16_t>(Uniform(-32768, 32767));
    };
    return {one(), one()};
  }

  std::pair<int16_t, int16_t> NextPoint() {
    switch (spread_) {
      case Spread::Grid: return {static_cast<int16_t>(Uniform(-3, 3)), static_cast<int16_t>(Uniform(-3, 3))};
      case Spread::Pool: return pool_[Uniform(0, static_cast<int>(pool_.size()) - 1)];
      case Spread::Wide: return WidePoint();
    }
    return {0, 0};
  }

  std::mt19937 rng_;
  Spread spread_ = Spread::Grid;
  std::vector<std::pair<int16_t, int16_t>> pool_;
};

struct Outcome {
  Points points;
  std::optional<int32_t> status;
};

Outcome Indexed(Points points, OrderType order, bool join) {
  try {
    points.resize(OrderAndJoinStrokes(points.data(), points.size(), order, join));
    return {points, std::nullopt};
  } catch (const TConvError& error) {
    return {{}, error.status};
  }
}

Outcome Plain(const Points& points, int order, bool join) {
  try {
    return {ReferenceOrderAndJoin(points, order, join), std::nullopt};
  } catch (const TConvError& error) {
    return {{}, error.status};
  }
}

void ExpectSameAsReference(const Points& input, const char* what) {
  for (int order = 0; order <= 5; ++order) {
    for (bool join : {false, true}) {
      const Outcome expected = Plain(input, order, join);
      const Outcome actual = Indexed(input, static_cast<OrderType>(order), join);
      ASSERT_EQ(actual.status, expected.status) << what << ", order " << order << ", join " << join;
      ASSERT_EQ(actual.points, expected.points)
          << what << ", order " << order << ", join " << join << ", " << input.size() << " points";
    }
  }
}

TEST(OrderEquivalence, SmallSetsWithManyTies) {
  StrokeGenerator generator(20240611);
  for (int i = 0; i < 3000; ++i) ExpectSameAsReference(generator.Make(12, Spread::Grid), "grid");
}

TEST(OrderEquivalence, SharedEndsAndSixteenBitExtremes) {
  StrokeGenerator generator(7);
  for (int i = 0; i < 2000; ++i)
    ExpectSameAsReference(generator.Make(12, i % 2 ? Spread::Pool : Spread::Wide), "pool/wide");
}

TEST(OrderEquivalence, LargerSets) {
  StrokeGenerator generator(99);
  for (int i = 0; i < 60; ++i) {
    const Spread spread = i % 3 == 0 ? Spread::Grid : i % 3 == 1 ? Spread::Pool : Spread::Wide;
    ExpectSameAsReference(generator.Make(400, spread), "larger");
  }
}

// The comparisons above would prove little if most inputs were refused as
// broken: most must really reach the ordering.
TEST(OrderEquivalence, TheGeneratorMostlyMakesOrderableInput) {
  StrokeGenerator generator(5);
  int ordered = 0;
  for (int i = 0; i < 200; ++i) {
    if (!Indexed(generator.Make(12, Spread::Grid), OrderType::Nearest, true).status) ++ordered;
  }
  EXPECT_GT(ordered, 150);
}

}  // namespace
}  // namespace farrow::testing
