#include "editor/geometry/bold/bold_spiral_curve.h"

#include <algorithm>
#include <cmath>

#include "editor/model/stroke_curve.h"

namespace quillet::bold {
namespace {

double Distance(const VecPoint& a, const VecPoint& b) { return Length(ToVec(b) - ToVec(a)); }

// A segment that would need more samples than this is over 100,000 periods
// long: its loops could never fit the buffer, and the writer's budget ends
// it within the first part of its samples anyway.
constexpr double kMaxSamples = 1 << 20;

double SampleCount(const StrokeSegment& segment, double period) {
  const double n = std::round(10 * Distance(segment.from, segment.to) / period);
  return n < 3 ? 2 : std::min(n, kMaxSamples);
}

VecPoint SampleAt(const StrokeSegment& segment, double fraction) {
  if (segment.curved) {
    return CubicPoint(segment.controls, segment.tStart + (segment.tEnd - segment.tStart) * fraction);
  }
  const Vec2 p = ToVec(segment.from) + fraction * (ToVec(segment.to) - ToVec(segment.from));
  return {TruncateTowardZero(p.x), TruncateTowardZero(p.y), 0};
}

class CurvePieces {
 public:
  CurvePieces(const VecPoint& start, double period, SpiralWriter& writer)
      : period_(period), writer_(writer), cut_(start), previous_(start) {}

  // False once the writer's budget is spent.
  bool Segment(const StrokeSegment& segment) {
    const double n = SampleCount(segment, period_);
    for (double q = 1; q <= n; ++q) {
      const VecPoint sample = q == n ? segment.to : SampleAt(segment, q / n);
      summed_ += Distance(previous_, sample);
      previous_ = sample;
      if (summed_ >= period_) {
        if (!writer_.Straight(ToVec(cut_), ToVec(sample))) return false;
        cut_ = sample;
        summed_ = 0;
      }
    }
    return true;
  }

  bool Finish(const VecPoint& end) {
    if (cut_.x == end.x && cut_.y == end.y) return true;
    return writer_.Straight(ToVec(cut_), ToVec(end));
  }

 private:
  double period_;
  SpiralWriter& writer_;
  VecPoint cut_;
  VecPoint previous_;
  double summed_ = 0;
};

}  // namespace

bool SpiralCurveRun(const Line& run, double period, SpiralWriter& writer) {
  CurvePieces pieces(run.front(), period, writer);
  bool ok = true;
  WalkStroke(run, [&](const StrokeSegment& segment) {
    ok = pieces.Segment(segment);
    return !ok;
  });
  return ok && pieces.Finish(run.back());
}

}  // namespace quillet::bold
