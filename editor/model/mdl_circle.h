#pragma once
// An ellipse given by its centre, two radii and a tilt. Its stroke is a
// closed polygon whose interior points are spline control points, so the
// marker traces a smooth curve from few points.
#include <optional>

#include "editor/model/bold_generator.h"
#include "editor/model/mdl_shape.h"
#include "editor/model/shape_params.h"

namespace quillet {

class MdlCircle : public MdlShape {
 public:
  // Radii of the default size about (0, 0), tilted by the machine's default.
  explicit MdlCircle(const ModelSettings* settings);

  std::unique_ptr<Model> clone() const override;
  // The box of the untilted ellipse, turned about the centre by the tilt.
  bool updateHandles() override;
  ModelResult move(int32_t dx, int32_t dy) override;
  // Turns about the centre.
  ModelResult rotate(int32_t angle) override;
  // Radii times percent / 100, truncated; the centre stays.
  ModelResult scale(int32_t percent) override;
  // An ellipse with equal radii hands the bold generator its exact circle.
  ModelResult rebuild() override;
  // BadParam (nothing changed) for a radius below 1.
  ModelResult setCircleParam(const ParamCircle& param) override;

  const ParamCircle& circleParam() const { return param_; }

 private:
  int32_t segmentCount() const;
  Line outline() const;
  std::optional<ExactArc> exactFigure() const;

  ParamCircle param_;
};

}  // namespace quillet
