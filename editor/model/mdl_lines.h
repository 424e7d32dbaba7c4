#pragma once
// A polyline or curve: exactly one source stroke, whose interior points may
// be spline control points. Its construction points show when selected, and
// its eight handles only while the handle mode is on and it has more than
// two points.
#include "editor/model/model.h"

namespace quillet {

class MdlLines : public Model {
 public:
  explicit MdlLines(const ModelSettings* settings);

  std::unique_ptr<Model> clone() const override;
  std::optional<PointHit> pointNear(const VecPoint& point, int32_t tolerance) const override;
  PointIndexHit pointIndexNear(const VecPoint& point, int32_t tolerance) const override;
  std::optional<VecPoint> pointAt(int index) const override;
  HandleVisibility handleVisibility() const override;
  int handleAt(const VecPoint& point, int32_t tolerance) const override;
  bool handleMode() const override;
  ModelResult transform(const Affine& matrix) override;
  ModelResult move(int32_t dx, int32_t dy) override;
  ModelResult rotate(int32_t angle) override;
  ModelResult rotateAbout(int32_t angle, int32_t cx, int32_t cy) override;
  ModelResult scale(int32_t percent) override;
  ModelResult scaleAbout(int32_t percent, int32_t cx, int32_t cy) override;
  ModelResult rebuild() override;
  ModelResult setBoldParam(const ParamBold& param) override;

  // Bold settings of a new line: off, lines and interval from the machine.
  void applyDefaults();

  // Replaces the source with `stroke` and rebuilds: every geometric change
  // of a line goes through here.
  ModelResult setStroke(Line stroke);
  const Line& stroke() const;

 private:
  // The stroke through `matrix`, then setStroke.
  ModelResult transformed(const Affine& matrix);
};

}  // namespace quillet
