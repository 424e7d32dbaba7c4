// A plot file of about 100,000 points converted through the library's
// export, end to end: reading, interpreting (with user scaling), placing and
// post-processing. Once in file order, once in nearest-neighbour order with
// joining, which is what the conversion program asks for when it optimises.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "convlib/farrow3.h"

namespace {

constexpr int kStrokes = 2000;
constexpr int kPointsPerStroke = 50;

// Rings of 50 points on a grid of 50 x 40 cells in user units 0..1000,
// every other ring drawn in relative mode; every ring closes on its start.
std::string MakePlot() {
  // IP and SC together map 1000 user units to 16000 plotter units, 16 to one.
  std::string plot = "IN;SP1;IP0,0,16000,16000;SC0,1000,0,1000;";
  char number[64];
  for (int s = 0; s < kStrokes; ++s) {
    // Ring 123 is in column 23 of row 2: centre (470, 60), radius 4 + 3 = 7. Radii reach at most
    // 8, so rings 20 and 25 apart do not touch, and all of them stay within 0..1000.
    const double cx = 10 + 20 * (s % 50), cy = 10 + 25 * (s / 50);
    const double radius = 4 + s % 5;
    auto at = [&](int k) {
      // Dividing by 49 rather than 50 makes the last point, k = 49, a full turn and so the start
      // again.
      const double angle = 2 * std::numbers::pi * k / (kPointsPerStroke - 1);
      return std::pair{cx + radius * std::cos(angle), cy + radius * std::sin(angle)};
    };
    const auto [x0, y0] = at(0);
    // PA is needed for each ring because an odd ring leaves relative mode on. PD has no
    // terminator: in absolute rings the coordinates follow it directly, while relative rings
    // append ";PR" and give them to that instead.
    std::snprintf(number, sizeof number, "PA;PU%.3f,%.3f;PD", x0, y0);
    plot += number;
    const bool relative = s % 2 == 1;
    if (relative) plot += ";PR";
    double x = x0, y = y0;
    for (int k = 1; k < kPointsPerStroke; ++k) {
      const auto [nx, ny] = at(k);
      if (relative) {
        // Offsets are taken between unrounded points and then rounded to three decimals, so over
        // 49 steps a relative ring can drift from its start by up to about 0.025 user units.
        std::snprintf(number, sizeof number, "%s%.3f,%.3f", k == 1 ? "" : ",", nx - x, ny - y);
      } else {
        std::snprintf(number, sizeof number, "%s%.3f,%.3f", k == 1 ? "" : ",", nx, ny);
      }
      plot += number;
      x = nx, y = ny;
    }
    plot += ";PU;\n";
  }
  return plot + "SP0;";
}

class PlotFile {
 public:
  PlotFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "farrow-hpgl-bench-XXXXXX").native();
    // mkdtemp replaces the X characters in place, so `pattern` holds the real folder name
    // afterwards.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    path_ = folder_ / "rings.plt";
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before anything converts it.
    std::ofstream(path_, std::ios::binary) << MakePlot();
  }
  ~PlotFile() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path folder_, path_;
};

TMcParam ParamFor(const std::filesystem::path& path, int32_t order, bool join) {
  TMcParam param;
  // Fields not set below stay zero, and the copy of the path, one byte short of the array, keeps
  // its terminating zero from here.
  std::memset(&param, 0, sizeof param);
  std::strncpy(param.path, path.c_str(), sizeof param.path - 1);
  param.spotSize = 180;
  param.workSize = 110000;
  param.areaPixel = 55000;
  param.sizeX = param.sizeY = 100000;
  param.ratioType = FARROW3_RATIO_BY_WIDTH;
  param.originType = FARROW3_ORIGIN_CENTRE;
  param.orderType = order;
  param.joinHpgl = join ? 1 : 0;
  return param;
}

void Convert(benchmark::State& state, int32_t order, bool join) {
  // Made once, before the first timed loop, and shared by both benchmarks; the folder goes when
  // the program exits normally.
  static const PlotFile file;
  const TMcParam param = ParamFor(file.path(), order, join);
  static std::vector<TMcExtVect> extended(FARROW3_MAX_POINTS);
  TMcResult result;
  int32_t extCount = 0;
  for (auto _ : state) {
    const int32_t status = MultiConvertExt(&param, &result, extended.data(), &extCount);
    if (status != FARROW3_STATUS_OK) {
      state.SkipWithError("the conversion failed");
      return;
    }
    benchmark::DoNotOptimize(result.count);
  }
  state.counters["points"] = extCount;
  // kIsRate divides the points of all iterations by the measured time.
  state.counters["points/s"] =
      benchmark::Counter(static_cast<double>(extCount) * state.iterations(), benchmark::Counter::kIsRate);
}

void BM_HpglFileOrder(benchmark::State& state) { Convert(state, FARROW3_ORDER_FILE, false); }
void BM_HpglNearestJoined(benchmark::State& state) { Convert(state, FARROW3_ORDER_NEAREST, true); }

BENCHMARK(BM_HpglFileOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HpglNearestJoined)->Unit(benchmark::kMillisecond);

}  // namespace
