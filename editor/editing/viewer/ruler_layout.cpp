/*
 * Lays out ruler ticks by walking model distances in fixed steps and turning each into a pixel.
 * The origin mode and zoom first choose the steps; a builder then places each tick, drops those
 * off the ruler and labels the long ones. The centred mode walks outwards once and adds both
 * sides, while the other modes walk from zero up to the edit size.
 */
#include "editor/editing/viewer/ruler_layout.h"

namespace quillet {
namespace {

constexpr int32_t kMicrometresPerMillimetre = 1000;

int LengthAt(int64_t value, const RulerSteps& steps) {
  // Multiples of the label step are also multiples of the middle step, so the longest must be
  // tested first: 10000 divides by 5000 too.
  if (value % steps.label == 0) return kLongTick;
  if (value % steps.middle == 0) return kMiddleTick;
  return kShortTick;
}

class RulerBuilder {
 public:
  RulerBuilder(const ViewTransform& transform, int origin, int extent, bool upwards)
      : transform_(transform), origin_(origin), extent_(extent), direction_(upwards ? -1 : 1) {}

  // A tick for the model distance `value` from the origin, `sign` giving
  // its side; a long one is labelled with `shown` and the sign.
  void Add(int64_t value, int sign, const RulerSteps& steps, int64_t shown) {
    // The two signs multiply: with the origin at 300, a distance of 40 pixels on the positive side
    // lands at 260 on an upwards ruler and at 340 otherwise.
    const int position = origin_ + direction_ * sign * transform_.ModelLengthToPixels(value);
    if (position < 0 || position >= extent_) return;
    const int length = LengthAt(value, steps);
    std::string label;
    if (length == kLongTick) label = (sign < 0 ? "-" : "") + std::to_string(shown);
    ticks_.push_back({position, length, std::move(label)});
  }

  std::vector<RulerTick> Take() { return std::move(ticks_); }

 private:
  const ViewTransform& transform_;
  int origin_;
  int extent_;
  int direction_;
  std::vector<RulerTick> ticks_;
};

}  // namespace

RulerSteps RulerStepsAt(OriginMode mode, int zoom) {
  if (mode != OriginMode::Centre) return {10, 50, 100};
  RulerSteps steps{1000, 5000, 10000};
  if (zoom < 100 && zoom > 0) {
    // Whole division, so steps widen only in whole multiples: zoom 30 gives factor 3 and ticks
    // every 3000, while zoom 60 gives factor 1 and changes nothing. The test above keeps zero out
    // of the division.
    const int32_t factor = 100 / zoom;
    steps = {steps.tick * factor, steps.middle * factor, steps.label * factor};
  }
  return steps;
}

std::vector<RulerTick> LayOutRuler(const ViewTransform& transform, int origin, int extent, bool upwards) {
  const RulerSteps steps = RulerStepsAt(transform.originMode(), transform.zoom());
  RulerBuilder ruler(transform, origin, extent, upwards);
  if (transform.originMode() != OriginMode::Centre) {
    for (int64_t value = 0; value <= transform.editSize(); value += steps.tick)
      ruler.Add(value, 1, steps, value);
    return ruler.Take();
  }
  const int64_t half = transform.editSize() / 2;
  for (int64_t distance = 0; distance <= half; distance += steps.tick) {
    const int64_t millimetres = distance / kMicrometresPerMillimetre;
    ruler.Add(distance, 1, steps, millimetres);
    // Distance 0 is the same pixel on both sides; adding it again would give a second tick
    // labelled -0.
    if (distance != 0) ruler.Add(distance, -1, steps, millimetres);
  }
  return ruler.Take();
}

}  // namespace quillet
