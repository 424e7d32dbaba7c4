// Bold generation of one large stroke: 5,000 points made bold with the
// parallel method at its most lines (20 copies, 100,000 points) and with the
// spiral method, along straight segments and along a curve of spline points.
#include <benchmark/benchmark.h>

#include <cmath>

#include "editor/geometry/bold/bold_maker.h"
#include "editor/model/units.h"
#include "tests/editor/model/model_fixture.h"

namespace quillet {
namespace {

constexpr int kPoints = 5000;

const ModelSettings& Settings() {
  static const ModelSettings settings = testing::DefaultModelSettings();
  return settings;
}

// A wave across the field: 5,000 points 200 µm apart in x, ±4 mm in y, so
// every corner is mild and every segment longer than a third of a period.
StrokeList Wave(uint8_t interiorAttribute) {
  Line stroke;
  for (int k = 0; k < kPoints; ++k) {
    const double x = -500000 + 200.0 * k;
    const double y = 4000 * std::sin(k * 2 * kPi / 100);
    const bool interior = k > 0 && k + 1 < kPoints;
    stroke.push_back(
        {RoundHalfAwayFromZero(x), RoundHalfAwayFromZero(y), interior ? interiorAttribute : uint8_t{0}});
  }
  return {stroke};
}

ParamBold Bold(uint8_t method) {
  ParamBold bold;
  bold.setState(1);
  bold.method = method;
  bold.lineCount = 20;
  bold.interval = 100;
  bold.spiralWidth = 600;
  bold.spiralPeriod = 450;
  return bold;
}

void Run(benchmark::State& state, const StrokeList& source, const ParamBold& bold) {
  const BoldMaker maker(Settings());
  std::size_t points = 0;
  for (auto _ : state) {
    BoldMaker::Result result = maker.make(source, bold, std::nullopt);
    if (!result.ok()) state.SkipWithError("bold generation failed");
    points = PointCount(result.strokes);
    benchmark::DoNotOptimize(result);
  }
  state.counters["points"] = static_cast<double>(points);
}

void BM_ParallelBold20Lines(benchmark::State& state) { Run(state, Wave(kAttributeStraight), Bold(0)); }
void BM_SpiralBoldPolyline(benchmark::State& state) { Run(state, Wave(kAttributeStraight), Bold(1)); }
void BM_SpiralBoldCurve(benchmark::State& state) { Run(state, Wave(kAttributeSpline), Bold(1)); }

BENCHMARK(BM_ParallelBold20Lines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpiralBoldPolyline)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpiralBoldCurve)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillet
