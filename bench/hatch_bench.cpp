// The hatch fill end to end on a closed circle of 100 mm at a 50 µm
// interval: both rasterisations of 5305 × 5305 pixels, both flood fills and
// the scan into about 2000 segments. Time per fill, and the process's peak
// resident memory against what it held at start-up (the raster is about
// 27 MiB; the flood fill's seed stack and the segments' polylines come on
// top).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "bench/peak_rss.h"
#include "editor/geometry/hatch/hatch_fill.h"
#include "editor/model/mdl_circle.h"
#include "editor/model/mdl_lines.h"
#include "editor/model/shape_params.h"
#include "editor/model/units.h"
#include "tests/editor/model/model_fixture.h"

namespace quillet {
namespace {

constexpr int32_t kRadius = 50000;    // 100 mm across
constexpr int32_t kInterval = 50;     // µm
constexpr int kPolygonCorners = 628;  // a straight segment every 0.5 mm

const ModelSettings& Settings() {
  static const ModelSettings settings = testing::DefaultModelSettings();
  return settings;
}

using bench::PeakRssMiB;

// Taken while the program starts, before any benchmark runs.
const double kStartRssMiB = PeakRssMiB();

std::unique_ptr<MdlGroup> CircleDocument() {
  auto root = std::make_unique<MdlGroup>(&Settings());
  auto circle = std::make_unique<MdlCircle>(&Settings());
  circle->setCircleParam({0, 0, kRadius, kRadius, 0});
  root->addChild(std::move(circle));
  return root;
}

std::unique_ptr<MdlGroup> PolygonDocument() {
  Line stroke;
  for (int i = 0; i <= kPolygonCorners; ++i) {
    const double angle = 2 * kPi * i / kPolygonCorners;
    stroke.push_back({RoundHalfAwayFromZero(kRadius * std::cos(angle)),
                      RoundHalfAwayFromZero(kRadius * std::sin(angle)), 0});
  }
  auto root = std::make_unique<MdlGroup>(&Settings());
  root->addChild(testing::MakeLine(Settings(), std::move(stroke)));
  return root;
}

void RunHatch(benchmark::State& state, const MdlGroup& document) {
  ParamHatch hatch;
  hatch.flags = 1;
  hatch.interval = kInterval;
  hatch.margin = 0;
  SilentFillProgress progress;
  std::size_t segments = 0;
  for (auto _ : state) {
    const HatchFillResult result = HatchFill({0, 0, 0}, hatch, document, Settings(), progress);
    if (result.code != HatchFillCode::Done) {
      state.SkipWithError("hatch fill failed");
      return;
    }
    segments = result.group->children()->size();
  }
  state.counters["segments"] = static_cast<double>(segments);
  state.counters["start_rss_MiB"] = kStartRssMiB;
  state.counters["peak_rss_MiB"] = PeakRssMiB();
}

void BM_HatchCircle100mmAt50um(benchmark::State& state) { RunHatch(state, *CircleDocument()); }
BENCHMARK(BM_HatchCircle100mmAt50um)->Unit(benchmark::kMillisecond);

void BM_HatchPolygon100mmAt50um(benchmark::State& state) { RunHatch(state, *PolygonDocument()); }
BENCHMARK(BM_HatchPolygon100mmAt50um)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quillet
