/*
 * Changes one point of a polyline at a time. Each edit checks the object type and its index or
 * click, alters a copy of the stroke, and hands that copy to ApplyStroke, which sets it or
 * restores the old one. Adding a point first has to find the clicked segment, which is done by
 * sampling along the segments in stroke order.
 */
#include "editor/geometry/line_edit/line_edit_points.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "editor/model/units.h"

namespace quillet {
namespace {

// This is a square test, not a circular one; the 64-bit differences keep distant coordinates from
// overflowing.
bool WithinInclusive(const VecPoint& sample, const VecPoint& click, int64_t tolerance) {
  return std::llabs(static_cast<long long>(sample.x) - click.x) <= tolerance &&
         std::llabs(static_cast<long long>(sample.y) - click.y) <= tolerance;
}

// Whether a sample of the segment lies within `tolerance` of the click.
// Only samples whose coordinate on the segment's longer axis lies within
// reach of the click can pass, so just those few are computed: a long
// segment costs no more than a short one.
bool SegmentPassesClick(const VecPoint& from, const VecPoint& to, const VecPoint& click, int32_t tolerance) {
  // For a segment from (0, 0) to (1000, 0), tolerance 100 and a click at (450, 50), there are 10
  // steps. The bounds 3.49 and 5.51 widen to k = 3..6; the sample at 300 is too far away, the one
  // at 400 passes.
  const double dx = static_cast<double>(to.x) - from.x, dy = static_cast<double>(to.y) - from.y;
  // At least one step and a divisor of at least 1 keep very short segments and a zero tolerance
  // from dividing by zero.
  const double steps = std::max(1.0, std::floor(std::hypot(dx, dy) / std::max(tolerance, 1)));
  const bool alongX = std::fabs(dx) >= std::fabs(dy);
  const double start = alongX ? from.x : from.y, delta = alongX ? dx : dy;
  const double target = alongX ? click.x : click.y;
  double lowK = 0, highK = steps - 1;
  // A zero delta on the longer axis means that both ends coincide; steps is then 1 and the start
  // point is the only sample.
  if (delta != 0) {
    // One more µm of reach covers the truncation of the samples.
    const double a = (target - tolerance - 1 - start) / delta * steps;
    const double b = (target + tolerance + 1 - start) / delta * steps;
    // On a segment running towards smaller coordinates `a` is the larger bound, hence min and max.
    // A click out of reach leaves lowK above highK and the loop does not run.
    lowK = std::max(lowK, std::floor(std::min(a, b)));
    highK = std::min(highK, std::ceil(std::max(a, b)));
  }
  for (double k = lowK; k <= highK; ++k) {
    const VecPoint sample{TruncateTowardZero(from.x + dx * k / steps),
                          TruncateTowardZero(from.y + dy * k / steps)};
    if (WithinInclusive(sample, click, tolerance)) return true;
  }
  return false;
}

// The index i of the first segment P(i−1)→P(i) that passes the click.
std::optional<std::size_t> SegmentUnderClick(const Line& stroke, const VecPoint& click, int32_t tolerance) {
  // Starting at 1 makes strokes of no or one point yield no segment. Where segments cross or meet,
  // the earlier one wins, even if a later one is closer.
  for (std::size_t i = 1; i < stroke.size(); ++i) {
    if (SegmentPassesClick(stroke[i - 1], stroke[i], click, tolerance)) return i;
  }
  return std::nullopt;
}

}  // namespace

StrokeEdit AddPointOnLine(Model& model, const VecPoint& click, int32_t tolerance) {
  MdlLines* line = AsLine(model);
  if (!line) return {LineEditCode::NotALine, {}, {}};
  const std::optional<std::size_t> segment = SegmentUnderClick(line->stroke(), click, tolerance);
  if (!segment) return UnchangedStroke(*line, LineEditCode::NotOnLine);
  Line stroke = line->stroke();
  const bool spline =
      stroke[*segment - 1].attribute == kAttributeSpline && stroke[*segment].attribute == kAttributeSpline;
  InsertPoint(stroke, *segment, {click.x, click.y, spline ? kAttributeSpline : kAttributeStraight});
  return ApplyStroke(*line, std::move(stroke), LineEditCode::CannotAddPoint);
}

StrokeEdit DeletePoint(Model& model, std::size_t index) {
  MdlLines* line = AsLine(model);
  if (!line) return {LineEditCode::NotALine, {}, {}};
  // The size is checked before the index, so a two-point line reports NeedThreePoints even for an
  // index out of range. A deletion therefore leaves at least two points.
  if (line->stroke().size() < 3) return UnchangedStroke(*line, LineEditCode::NeedThreePoints);
  if (index >= line->stroke().size()) return UnchangedStroke(*line, LineEditCode::CannotDeletePoint);
  Line stroke = line->stroke();
  stroke.erase(stroke.begin() + static_cast<std::ptrdiff_t>(index));
  return ApplyStroke(*line, std::move(stroke), LineEditCode::CannotDeletePoint);
}

StrokeEdit ModifyPoint(Model& model, std::size_t index, const VecPoint& point) {
  MdlLines* line = AsLine(model);
  if (!line) return {LineEditCode::NotALine, {}, {}};
  if (index >= line->stroke().size()) return UnchangedStroke(*line, LineEditCode::CannotModifyPoint);
  Line stroke = line->stroke();
  stroke[index] = point;
  return ApplyStroke(*line, std::move(stroke), LineEditCode::CannotModifyPoint);
}

StrokeEdit SetPointAttribute(Model& model, std::size_t index, uint8_t attribute) {
  const MdlLines* line = AsLine(model);
  if (!line) return {LineEditCode::NotALine, {}, {}};
  // The index is checked here as well as in ModifyPoint because the point is read before that
  // call.
  if (index >= line->stroke().size()) return UnchangedStroke(*line, LineEditCode::CannotModifyPoint);
  VecPoint point = line->stroke()[index];
  point.attribute = attribute;
  return ModifyPoint(model, index, point);
}

}  // namespace quillet
