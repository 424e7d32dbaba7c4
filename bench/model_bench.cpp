// The document operations a click or a selection runs over a large logo:
// 10,000 objects with 131,072 marking points in 100 groups of 100.
#include <benchmark/benchmark.h>

#include <memory>

#include "tests/editor/model/model_fixture.h"

#include "editor/model/mdl_group.h"
#include "editor/model/mdl_lines.h"

namespace quillet {
namespace {

constexpr int kGroups = 100;
constexpr int kLinesPerGroup = 100;
constexpr int kTotalPoints = 131072;
constexpr int32_t kClickTolerance = 500;  // about three pixels at true size

const ModelSettings& Settings() {
  static const ModelSettings settings = testing::DefaultModelSettings();
  return settings;
}

// Polylines of 13 or 14 points spread over the field, every third point a
// spline control point, so both segment kinds are walked.
Line MakeStroke(int index, int points) {
  Line stroke;
  const int32_t baseX = -900000 + (index % 100) * 18000;
  const int32_t baseY = -900000 + (index / 100) * 18000;
  for (int k = 0; k < points; ++k) {
    const bool interior = k > 0 && k + 1 < points;
    const uint8_t attribute = interior && k % 3 == 1 ? kAttributeSpline : kAttributeStraight;
    stroke.push_back({baseX + k * 1000, baseY + (k % 2) * 4000, attribute});
  }
  return stroke;
}

std::unique_ptr<MdlGroup> MakeDocument() {
  auto root = std::make_unique<MdlGroup>(&Settings());
  constexpr int kObjects = kGroups * kLinesPerGroup;
  int remaining = kTotalPoints;
  for (int g = 0; g < kGroups; ++g) {
    auto group = std::make_unique<MdlGroup>(&Settings());
    for (int l = 0; l < kLinesPerGroup; ++l) {
      const int index = g * kLinesPerGroup + l;
      const int points = remaining / (kObjects - index);
      remaining -= points;
      auto line = std::make_unique<MdlLines>(&Settings());
      line->setStroke(MakeStroke(index, points));
      group->addChild(std::move(line));
    }
    root->addChild(std::move(group));
  }
  return root;
}

const MdlGroup& Document() {
  static const std::unique_ptr<MdlGroup> document = MakeDocument();
  return *document;
}

// A click on empty space: every object is tested and none hits.
void BM_HitTestMiss(benchmark::State& state) {
  const MdlGroup& document = Document();
  for (auto _ : state) benchmark::DoNotOptimize(document.childAt({950000, 950000, 0}, kClickTolerance));
  state.counters["points"] = static_cast<double>(MarkingPointCount(document));
}
BENCHMARK(BM_HitTestMiss)->Unit(benchmark::kMillisecond);

// A click on the last object of the document.
void BM_HitTestLastObject(benchmark::State& state) {
  const MdlGroup& document = Document();
  const Line last = MakeStroke(kGroups * kLinesPerGroup - 1, 13);
  const VecPoint target{last[5].x, last[5].y, 0};
  for (auto _ : state) benchmark::DoNotOptimize(document.childAt(target, kClickTolerance));
}
BENCHMARK(BM_HitTestLastObject)->Unit(benchmark::kMillisecond);

void BM_RubberBandSelection(benchmark::State& state) {
  const MdlGroup& document = Document();
  for (auto _ : state) {
    int selected = 0;
    for (const auto& group : *document.children())
      selected += group->hitTestRect({0, 0, 0}, {500000, 500000, 0});
    benchmark::DoNotOptimize(selected);
  }
}
BENCHMARK(BM_RubberBandSelection)->Unit(benchmark::kMillisecond);

void BM_BoundingBox(benchmark::State& state) {
  const MdlGroup& document = Document();
  for (auto _ : state) benchmark::DoNotOptimize(document.boundingBox());
}
BENCHMARK(BM_BoundingBox)->Unit(benchmark::kMillisecond);

void BM_Clone(benchmark::State& state) {
  const MdlGroup& document = Document();
  for (auto _ : state) benchmark::DoNotOptimize(document.clone());
}
BENCHMARK(BM_Clone)->Unit(benchmark::kMillisecond);

// Rebuilding the whole tree: marking strokes and the area check of every point.
void BM_RebuildWithAreaCheck(benchmark::State& state) {
  const std::unique_ptr<Model> copy = Document().clone();
  for (auto _ : state) benchmark::DoNotOptimize(copy->rebuild());
}
BENCHMARK(BM_RebuildWithAreaCheck)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillet
