#include "editor/editing/tools/snapping.h"

#include <algorithm>
#include <cstdlib>

#include "editor/model/units.h"

namespace quillet {
namespace {

// The multiple of `step` nearest to `value`; a tie goes to the larger one.
int64_t NearestMultiple(int64_t value, int64_t step) {
  const int64_t twice = 2 * value + step;
  int64_t quotient = twice / (2 * step);
  if (twice % (2 * step) != 0 && twice < 0) --quotient;  // floor division
  return quotient * step;
}

// The largest multiple of `step` that is not above `limit`.
int64_t LastMultiple(int64_t limit, int64_t step) { return std::max<int64_t>(0, limit) / step * step; }

}  // namespace

void Snapping::Configure(int32_t pitch, int32_t angleStep) {
  pitch_ = pitch;
  angleStep_ = angleStep;
}

int32_t Snapping::SnapCoordinate(int32_t value) const {
  if (!gridActive()) return value;
  const int64_t last = LastMultiple(editSize_, pitch_);
  return static_cast<int32_t>(std::clamp(NearestMultiple(value, pitch_), -last, last));
}

int32_t Snapping::SnapAngle(int32_t angle) const {
  if (!enabled_ || angleStep_ <= 0) return angle;
  const int64_t last = LastMultiple(kFullTurn, angleStep_);
  return static_cast<int32_t>(std::clamp(NearestMultiple(angle, angleStep_), -last, last));
}

DragOffset Snapping::SnapDrag(const VecPoint& reference, DragOffset offset) const {
  if (!gridActive()) return offset;
  // |d| < pitch / 5 on both axes, compared in integers.
  if (5 * std::llabs(offset.dx) < pitch_ && 5 * std::llabs(offset.dy) < pitch_) return {};
  const int32_t x = SnapCoordinate(AddSaturating(reference.x, offset.dx));
  const int32_t y = SnapCoordinate(AddSaturating(reference.y, offset.dy));
  return {static_cast<int32_t>(static_cast<int64_t>(x) - reference.x),
          static_cast<int32_t>(static_cast<int64_t>(y) - reference.y)};
}

}  // namespace quillet
