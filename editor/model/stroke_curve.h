#pragma once
// The shape of a stroke. Segments are straight, except over runs of interior
// points with the spline attribute: there the stroke follows the cubic
// Lagrange curve through four consecutive points placed at the parameters
// -1, 0, 1 and 2. A lone spline point between straight points has no effect.
#include <array>
#include <cstdint>

#include "editor/model/vec_point.h"

namespace quillet {

using CubicControls = std::array<VecPoint, 4>;

// One piece of a stroke from `from` to `to`: straight, or the part
// [tStart, tEnd) of the cubic through `controls`.
struct StrokeSegment {
  VecPoint from;
  VecPoint to;
  bool curved = false;
  CubicControls controls{};
  double tStart = 0;
  double tEnd = 0;
};

// The weights of the four controls at parameter t: the Lagrange basis on
// the nodes -1, 0, 1 and 2.
std::array<double, 4> CubicWeights(double t);

// The curve point at parameter t, each coordinate truncated toward zero.
VecPoint CubicPoint(const CubicControls& controls, double t);

// A curve drawn through its points: every point but the two ends gets the
// spline attribute.
void MakeCurveThroughPoints(Line& stroke);

// Calls `visit(segment)` for every segment in stroke order; a one-point
// stroke is one straight segment from the point to itself. Stops early when
// `visit` returns true and then returns true.
template <typename Visit>
bool WalkStroke(const Line& stroke, Visit&& visit);

// Whether a sample of the stroke lies within `tolerance` of `point` on both
// axes (strictly): straight segments are sampled every half tolerance, curve
// segments every tolerance along the chord, curve ends exactly.
bool StrokePassesNear(const Line& stroke, const VecPoint& point, int32_t tolerance);

// --- implementation of the walk ---

namespace stroke_curve_detail {
StrokeSegment Straight(const VecPoint& from, const VecPoint& to);
StrokeSegment Curved(const Line& stroke, std::size_t firstControl, const VecPoint& from, std::size_t to,
                     double tStart, double tEnd);
}  // namespace stroke_curve_detail

template <typename Visit>
bool WalkStroke(const Line& stroke, Visit&& visit) {
  using stroke_curve_detail::Curved;
  using stroke_curve_detail::Straight;
  const std::size_t n = stroke.size();
  if (n == 0) return false;
  if (n == 1) return visit(Straight(stroke[0], stroke[0]));
  int run = 0;  // consecutive spline points so far, capped at 2
  for (std::size_t i = 1; i + 1 < n; ++i) {
    const VecPoint& previous = stroke[i - 1];
    StrokeSegment segment;
    if (stroke[i].attribute == kAttributeSpline) {
      if (run == 0) {
        const bool curveStarts = stroke[i + 1].attribute == kAttributeSpline && i + 1 != n - 1;
        segment = curveStarts ? Curved(stroke, i - 1, previous, i, -1.0, 0.0) : Straight(previous, stroke[i]);
      } else {
        segment = Curved(stroke, i - 2, previous, i, 0.0, 1.0);
      }
      run = run < 2 ? run + 1 : 2;
    } else {
      segment = run == 2 ? Curved(stroke, i - 3, previous, i, 1.0, 2.0) : Straight(previous, stroke[i]);
      run = 0;
    }
    if (visit(segment)) return true;
  }
  const std::size_t last = n - 1;
  return visit(run == 2 ? Curved(stroke, last - 3, stroke[last - 1], last, 1.0, 2.0)
                        : Straight(stroke[last - 1], stroke[last]));
}

}  // namespace quillet
