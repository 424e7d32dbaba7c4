/*
 * Decides whether a point lies close to a stroke, and supplies the cubic arithmetic for that.
 * StrokePassesNear lets WalkStroke cut the stroke into segments, built by Straight and Curved, and
 * passes each to the straight or the curve test. Both tests first try to rule a segment out by a
 * box and then compare samples, so a hit is decided against discrete points, not the exact line.
 */
#include "editor/model/stroke_curve.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "editor/model/units.h"

namespace quillet {
namespace stroke_curve_detail {

StrokeSegment Straight(const VecPoint& from, const VecPoint& to) {
  StrokeSegment segment;
  segment.from = from;
  segment.to = to;
  return segment;
}

// Reads four points from firstControl on without a bounds check, so the caller must make sure they
// exist. In a stroke P0..P4 with P1..P3 splined, the piece P1 to P2 uses P0..P3 over t 0 to 1, and
// the last piece P3 to P4 uses P1..P4 over 1 to 2.
StrokeSegment Curved(const Line& stroke, std::size_t firstControl, const VecPoint& from, std::size_t to,
                     double tStart, double tEnd) {
  StrokeSegment segment;
  segment.from = from;
  segment.to = stroke[to];
  segment.curved = true;
  for (std::size_t k = 0; k < 4; ++k) segment.controls[k] = stroke[firstControl + k];
  segment.tStart = tStart;
  segment.tEnd = tEnd;
  return segment;
}

}  // namespace stroke_curve_detail

namespace {

double Distance(const VecPoint& a, const VecPoint& b) {
  return std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y);
}

// Whether `point` can be within `tolerance` of anything between `low` and
// `high` (an inclusive box): lets whole segments be skipped unsampled.
bool InReach(int64_t low, int64_t high, int64_t value, int64_t reach) {
  return value > low - reach && value < high + reach;
}

bool StraightSegmentNear(const StrokeSegment& s, const VecPoint& point, int32_t tolerance) {
  if (!InReach(std::min(s.from.x, s.to.x), std::max(s.from.x, s.to.x), point.x, tolerance) ||
      !InReach(std::min(s.from.y, s.to.y), std::max(s.from.y, s.to.y), point.y, tolerance)) {
    return false;  // every sample lies inside the segment's box
  }
  const double length = Distance(s.from, s.to);
  // At least one step, so that a zero-length segment still tests its point. Length 1000 with
  // tolerance 300 gives floor(6.67) = 6 samples, about 167 apart.
  const auto steps = std::max<int64_t>(1, static_cast<int64_t>(std::floor(2.0 * length / tolerance)));
  const double dx = static_cast<double>(s.to.x) - s.from.x;
  const double dy = static_cast<double>(s.to.y) - s.from.y;
  for (int64_t k = 0; k < steps; ++k) {
    const double f = static_cast<double>(k) / static_cast<double>(steps);
    const VecPoint sample{TruncateTowardZero(s.from.x + dx * f), TruncateTowardZero(s.from.y + dy * f)};
    if (WithinTolerance(sample, point, tolerance)) return true;
  }
  return false;
}

// The cubic never leaves the box of its controls widened by the box's own
// size on every side (its weights over [-1, 2] are bounded well inside that).
bool CurveCanReach(const CubicControls& controls, const VecPoint& point, int32_t tolerance) {
  int64_t minX = controls[0].x, maxX = controls[0].x, minY = controls[0].y, maxY = controls[0].y;
  for (const VecPoint& c : controls) {
    minX = std::min<int64_t>(minX, c.x);
    maxX = std::max<int64_t>(maxX, c.x);
    minY = std::min<int64_t>(minY, c.y);
    maxY = std::max<int64_t>(maxY, c.y);
  }
  // One more unit covers the truncation of curve points.
  return InReach(minX, maxX, point.x, tolerance + (maxX - minX) + 1) &&
         InReach(minY, maxY, point.y, tolerance + (maxY - minY) + 1);
}

bool CurveSegmentNear(const StrokeSegment& s, const VecPoint& point, int32_t tolerance) {
  if (CurveCanReach(s.controls, point, tolerance)) {
    const auto steps =
        std::max<int64_t>(1, static_cast<int64_t>(std::floor(Distance(s.from, s.to) / tolerance)));
    const double step = 1.0 / static_cast<double>(steps);
    for (int64_t k = 0;; ++k) {
      // Each curved piece spans one unit of t, so a step is 1/steps whatever tStart is.
      // Multiplying by k avoids the drift of repeated addition.
      const double t = s.tStart + static_cast<double>(k) * step;
      if (t >= s.tEnd) break;
      if (WithinTolerance(CubicPoint(s.controls, t), point, tolerance)) return true;
    }
  }
  return WithinTolerance(s.to, point, tolerance);
}

}  // namespace

void MakeCurveThroughPoints(Line& stroke) {
  // The form i + 1 < size() keeps an empty stroke from wrapping around. Three points still run
  // straight, since their one interior point is a lone spline point.
  for (std::size_t i = 1; i + 1 < stroke.size(); ++i) stroke[i].attribute = kAttributeSpline;
}

// At t = 0.5 the weights are -0.0625, 0.5625, 0.5625 and -0.0625. They sum to 1, but the negative
// ones let the curve leave the box of its controls: 0, 1000, 1000, 0 gives 1125.
std::array<double, 4> CubicWeights(double t) {
  return {-t * (t - 1) * (t - 2) / 6, (t + 1) * (t - 1) * (t - 2) / 2, -(t + 1) * t * (t - 2) / 2,
          (t + 1) * t * (t - 1) / 6};
}

VecPoint CubicPoint(const CubicControls& p, double t) {
  const auto [wm1, w0, w1, w2] = CubicWeights(t);
  const double x = wm1 * p[0].x + w0 * p[1].x + w1 * p[2].x + w2 * p[3].x;
  const double y = wm1 * p[0].y + w0 * p[1].y + w1 * p[2].y + w2 * p[3].y;
  return VecPoint{TruncateTowardZero(x), TruncateTowardZero(y), 0};
}

bool StrokePassesNear(const Line& stroke, const VecPoint& point, int32_t tolerance) {
  // Both segment tests divide by the tolerance to get their step count.
  if (tolerance <= 0) return false;
  return WalkStroke(stroke, [&](const StrokeSegment& segment) {
    return segment.curved ? CurveSegmentNear(segment, point, tolerance)
                          : StraightSegmentNear(segment, point, tolerance);
  });
}

}  // namespace quillet
