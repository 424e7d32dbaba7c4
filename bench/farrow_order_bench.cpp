// Nearest-neighbour order (and file-order joining) of 30,000 output strokes:
// the library's indexed version against the plain quadratic reference it
// must match. The target is a speed-up of at least 20 times on the
// nearest-neighbour order, with identical output (checked before timing).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "convlib/strokes/stroke_order.h"
#include "tests/convlib/reference_stroke_order.h"

namespace farrow {
namespace {

constexpr int kStrokes = 30000;

// Short strokes spread over the whole field; with `chained`, every other
// stroke starts where an earlier one ended, so joins are found.
std::vector<TMcVect> MakeStrokes(bool chained) {
  std::mt19937 rng(12345);
  std::uniform_int_distribution<int> anywhere(-30000, 30000), step(-300, 300), length(2, 4);
  std::vector<TMcVect> points;
  TMcVect lastEnd{0, 0, 0};
  for (int s = 0; s < kStrokes; ++s) {
    const int count = length(rng);
    int x = anywhere(rng), y = anywhere(rng);
    if (chained && s % 2 == 1) x = lastEnd.x, y = lastEnd.y;
    for (int k = 0; k < count; ++k) {
      const uint8_t position = k == 0           ? FARROW3_ATTR_FIRST
                               : k + 1 == count ? FARROW3_ATTR_LAST
                                                : FARROW3_ATTR_INNER;
      points.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y), position});
      x = std::clamp(x + step(rng), -32768, 32767);
      y = std::clamp(y + step(rng), -32768, 32767);
    }
    lastEnd = points.back();
  }
  return points;
}

std::vector<TMcVect> Indexed(std::vector<TMcVect> points, OrderType order, bool join) {
  points.resize(OrderAndJoinStrokes(points.data(), points.size(), order, join));
  return points;
}

bool Same(const std::vector<TMcVect>& a, const std::vector<TMcVect>& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](const TMcVect& p, const TMcVect& q) {
           return p.x == q.x && p.y == q.y && p.attribute == q.attribute;
         });
}

template <bool kReference>
void Run(benchmark::State& state, OrderType order, bool join, bool chained) {
  const std::vector<TMcVect> input = MakeStrokes(chained);
  static bool checked[6][2][2] = {};
  bool& done = checked[static_cast<int>(order)][join][chained];
  if (!done) {
    if (!Same(Indexed(input, order, join),
              testing::ReferenceOrderAndJoin(input, static_cast<int>(order), join))) {
      state.SkipWithError("indexed and reference output differ");
      return;
    }
    done = true;
  }
  for (auto _ : state) {
    if constexpr (kReference) {
      benchmark::DoNotOptimize(testing::ReferenceOrderAndJoin(input, static_cast<int>(order), join));
    } else {
      benchmark::DoNotOptimize(Indexed(input, order, join));
    }
  }
  state.counters["strokes"] = kStrokes;
}

void BM_NearestIndexed(benchmark::State& state) { Run<false>(state, OrderType::Nearest, false, false); }
void BM_NearestReference(benchmark::State& state) { Run<true>(state, OrderType::Nearest, false, false); }
void BM_FileOrderJoinIndexed(benchmark::State& state) { Run<false>(state, OrderType::File, true, true); }
void BM_FileOrderJoinReference(benchmark::State& state) { Run<true>(state, OrderType::File, true, true); }

BENCHMARK(BM_NearestIndexed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NearestReference)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FileOrderJoinIndexed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FileOrderJoinReference)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace farrow
