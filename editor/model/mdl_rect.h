#pragma once
// A rectangle given by its start corner, height, width and tilt. It turns
// about its start corner; its stroke runs through the four corners and back
// to the first.
#include <array>

#include "editor/model/mdl_shape.h"
#include "editor/model/shape_params.h"

namespace quillet {

class MdlRect : public MdlShape {
 public:
  // Sides of the default size at (0, 0), tilted by the machine's default.
  explicit MdlRect(const ModelSettings* settings);

  std::unique_ptr<Model> clone() const override;
  bool updateHandles() override;
  VecPoint anchorPoint() const override;  // corner 0
  ModelResult move(int32_t dx, int32_t dy) override;
  // Turns about the start corner.
  ModelResult rotate(int32_t angle) override;
  // Sides times percent / 100, truncated; the start corner stays.
  ModelResult scale(int32_t percent) override;
  ModelResult rebuild() override;
  // BadParam (nothing changed) for a side of zero or less.
  ModelResult setRectParam(const ParamRect& param) override;

  const ParamRect& rectParam() const { return param_; }
  // Corner 0 = (x, y), 1 = (x, y + h), 2 = (x + w, y + h), 3 = (x + w, y),
  // each turned about corner 0 by the tilt.
  const std::array<VecPoint, 4>& corners() const { return corners_; }

 private:
  void computeCorners();

  ParamRect param_;
  std::array<VecPoint, 4> corners_{};
};

}  // namespace quillet
