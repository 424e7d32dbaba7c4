#pragma once
// Shared by the bold tests: bold settings of either method, the maker run
// on strokes, a fault reporter that records the faults it is handed, and
// points as tuples so that failed comparisons print readable values.
#include <cmath>
#include <cstdint>
#include <ostream>
#include <tuple>
#include <vector>

#include "editor/geometry/bold/bold_fault.h"
#include "editor/geometry/bold/bold_maker.h"
#include "tests/editor/model/model_fixture.h"

namespace quillet {

inline void PrintTo(const BoldMaker::FaultPosition& p, std::ostream* out) {
  *out << "(" << p.x << ", " << p.y << ")";
}

}  // namespace quillet

namespace quillet::testing {

// (x, y, attribute)
using BoldPoint = std::tuple<int32_t, int32_t, int>;

inline std::vector<BoldPoint> Points(const Line& stroke) {
  std::vector<BoldPoint> points;
  for (const VecPoint& p : stroke) points.emplace_back(p.x, p.y, p.attribute);
  return points;
}

inline ParamBold ParallelBold(int16_t lineCount, int16_t interval, uint8_t optimiseMode = 0,
                              bool junction = false) {
  ParamBold bold;
  bold.setState(1);
  bold.lineCount = lineCount;
  bold.interval = interval;
  bold.method = 0;
  bold.setOptimiseMode(optimiseMode);
  if (junction) bold.flags |= 0x04;
  return bold;
}

inline ParamBold SpiralBold(int16_t width, int16_t period, bool adjust = false) {
  ParamBold bold;
  bold.setState(1);
  bold.method = 1;
  bold.spiralWidth = width;
  bold.spiralPeriod = period;
  bold.spiralAdjust = adjust ? 1 : 0;
  return bold;
}

inline BoldMaker::Result MakeBold(const StrokeList& source, const ParamBold& bold,
                                  const std::optional<ExactArc>& figure = std::nullopt) {
  static const ModelSettings settings = DefaultModelSettings();
  return BoldMaker(settings).make(source, bold, figure);
}

inline double DistanceFrom(const VecPoint& p, double cx, double cy) { return std::hypot(p.x - cx, p.y - cy); }

class RecordingFaultReporter : public BoldFaultReporter {
 public:
  void Report(const BoldFault& fault) override { faults.push_back(fault); }

  std::vector<BoldFault> faults;
};

}  // namespace quillet::testing
