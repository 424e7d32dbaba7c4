#pragma once
// The seam between objects and the bold generator: an object whose bold state
// is on hands its source strokes (and its exact figure where it has one) to
// the generator of its settings (ModelSettings::boldGenerator) and marks
// what comes back.
#include <optional>

#include "editor/model/model_settings.h"
#include "editor/model/params.h"
#include "editor/model/vec_point.h"

namespace quillet {

// The exact figure behind a polygon, which lets the generator draw true
// offset curves: a circle (start = tilt, end = tilt + 360000) or an arc.
struct ExactArc {
  int32_t centreX = 0;
  int32_t centreY = 0;
  int32_t radius = 0;
  int32_t startAngle = 0;
  int32_t endAngle = 0;
};

class BoldGenerator {
 public:
  virtual ~BoldGenerator() = default;
  // The bold strokes of `source`, or nullopt when generation failed (the
  // generator has reported the fault then).
  virtual std::optional<StrokeList> Generate(const StrokeList& source, const ParamBold& bold,
                                             const ModelSettings& settings,
                                             const std::optional<ExactArc>& figure) = 0;
};

}  // namespace quillet
