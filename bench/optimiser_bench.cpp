// The optimiser on a full point buffer (131,071 points in about 29,000
// strokes) with every option on, against the plain reference of the tests
// (deletions that shift the buffer, a scan of all ends per reordering
// step). Both must give the same output; the fast benchmark checks that
// before it times anything. The target: at least 20 times faster.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "editor/geometry/optimiser/optimiser.h"
#include "tests/editor/geometry/optimiser/optimiser_samples.h"
#include "tests/editor/geometry/optimiser/reference_optimiser.h"

namespace quillet {
namespace {

// The lower-left corner of a 110 mm field.
constexpr VecPoint kFieldCorner{-55000, -55000, 0};
// The bold rule's reference also tests every marked end against the whole
// output at every step, so it is timed on fewer strokes.
constexpr std::size_t kBoldStrokes = 400;

OptimizeOptions AllOptions() {
  OptimizeOptions options;
  options.deletePoints = true;
  options.reorder = true;
  options.sparse = true;
  options.splinize = true;
  options.sparseLevel = 300;
  options.splineLevel = 500;
  return options;
}

const PointBuffer& FullBuffer() {
  static const PointBuffer buffer = samples::Flattened(samples::FullBufferStrokes(2024));
  return buffer;
}

// Junction-like end properties: a third of the ends carry 1, a tenth 2.
PointBuffer MarkedBuffer(std::size_t strokeCount) {
  StrokeList strokes = samples::FullBufferStrokes(7);
  if (strokes.size() > strokeCount) strokes.resize(strokeCount);
  samples::Draw draw(11);
  for (Line& stroke : strokes) {
    for (VecPoint* end : {&stroke.front(), &stroke.back()}) {
      end->attribute = draw.chance(33) ? 1 : (draw.chance(15) ? 2 : 0);
    }
  }
  return samples::Flattened(strokes);
}

const PointBuffer& BoldBuffer() {
  static const PointBuffer buffer = MarkedBuffer(kBoldStrokes);
  return buffer;
}

const PointBuffer& FullBoldBuffer() {
  static const PointBuffer buffer = MarkedBuffer(kPointBufferCapacity);
  return buffer;
}

const reference::Points& ReferenceOptimised() {
  static const reference::Points points = [] {
    reference::Points p = FullBuffer().points;
    reference::Optimise(p, AllOptions(), kFieldCorner.x, kFieldCorner.y);
    return p;
  }();
  return points;
}

const reference::Points& ReferenceBoldOrdered() {
  static const reference::Points points = [] {
    reference::Points p = BoldBuffer().points;
    reference::Reorder(p, ReorderMode::Bold, kFieldCorner.x, kFieldCorner.y);
    return p;
  }();
  return points;
}

void ReportSize(benchmark::State& state, const PointBuffer& input, std::size_t output) {
  state.counters["points_in"] = static_cast<double>(input.points.size());
  state.counters["points_out"] = static_cast<double>(output);
}

void BM_OptimiseFullBuffer(benchmark::State& state) {
  PointBuffer check = FullBuffer();
  optimise(check, AllOptions(), kFieldCorner);
  if (check.points != ReferenceOptimised()) {
    state.SkipWithError("output differs from the reference");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    PointBuffer buffer = FullBuffer();
    state.ResumeTiming();
    optimise(buffer, AllOptions(), kFieldCorner);
    benchmark::DoNotOptimize(buffer.points.data());
  }
  ReportSize(state, FullBuffer(), check.points.size());
}
BENCHMARK(BM_OptimiseFullBuffer)->Unit(benchmark::kMillisecond);

void BM_OptimiseFullBufferReference(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    reference::Points points = FullBuffer().points;
    state.ResumeTiming();
    reference::Optimise(points, AllOptions(), kFieldCorner.x, kFieldCorner.y);
    benchmark::DoNotOptimize(points.data());
  }
  ReportSize(state, FullBuffer(), ReferenceOptimised().size());
}
BENCHMARK(BM_OptimiseFullBufferReference)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BoldOrder(benchmark::State& state) {
  PointBuffer check = BoldBuffer();
  reorder(check, ReorderMode::Bold, kFieldCorner);
  if (check.points != ReferenceBoldOrdered()) {
    state.SkipWithError("output differs from the reference");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    PointBuffer buffer = BoldBuffer();
    state.ResumeTiming();
    reorder(buffer, ReorderMode::Bold, kFieldCorner);
    benchmark::DoNotOptimize(buffer.points.data());
  }
  ReportSize(state, BoldBuffer(), check.points.size());
}
BENCHMARK(BM_BoldOrder)->Unit(benchmark::kMillisecond);

void BM_BoldOrderReference(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    reference::Points points = BoldBuffer().points;
    state.ResumeTiming();
    reference::Reorder(points, ReorderMode::Bold, kFieldCorner.x, kFieldCorner.y);
    benchmark::DoNotOptimize(points.data());
  }
  ReportSize(state, BoldBuffer(), ReferenceBoldOrdered().size());
}
BENCHMARK(BM_BoldOrderReference)->Unit(benchmark::kMillisecond)->Iterations(3);

// The bold rule alone on a full buffer, for scale (no reference: too slow).
void BM_BoldOrderFullBuffer(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    PointBuffer buffer = FullBoldBuffer();
    state.ResumeTiming();
    reorder(buffer, ReorderMode::Bold, kFieldCorner);
    benchmark::DoNotOptimize(buffer.points.data());
  }
  ReportSize(state, FullBoldBuffer(), FullBoldBuffer().points.size());
}
BENCHMARK(BM_BoldOrderFullBuffer)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillet
