/*
 * Turns a sweep into a number of points, from the output size of the radius where that is small
 * and from ten-degree steps otherwise.
 */
#include "convlib/dxf/dxf_curve_rule.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "convlib/strokes/conv_status.h"
#include "convlib/strokes/rounding.h"

namespace farrow {

int TCurveRule::Points(double sweep, double radius, TOutputScale scale) const {
  const double smaller = std::min(scale.sy, scale.sx);
  double count = 0;
  double minimum = 4;
  // With spot 0.25, scale 1 and radius 1, a full turn takes 4 * 6 = 24 segments, so 25 points.
  // From a radius of six spots on, ten-degree steps apply.
  if (smaller > 0 && 6 * spot > smaller * radius) {
    // Six segments a full turn for every spot size of output radius.
    count = std::ceil(smaller * radius / spot) * 6 * sweep / (2 * std::numbers::pi) + 1;
    if (!extended) minimum = 2;
  } else {
    count = sweep * (180 / std::numbers::pi) / 10 + 1;
  }
  count = std::floor(RoundToThousandth(count) + 0.5);
  if (!(count >= minimum)) count = minimum;  // NaN too
  if (count > static_cast<double>(TVectMg::kMaxPoints)) RaiseStatus(FARROW3_STATUS_TOO_MANY_POINTS);
  return static_cast<int>(count);
}

}  // namespace farrow
