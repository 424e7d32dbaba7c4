#pragma once
// A circular arc given by its centre, radius and start and end angles,
// running counter-clockwise; equal angles make a full circle. Its stroke is
// an open polygon whose interior points are spline control points. It shows
// no box handles: the editing tools drag its start, middle and end points.
#include "editor/model/mdl_shape.h"
#include "editor/model/shape_params.h"

namespace quillet {

// What MdlArc::handleAt finds at its three points.
inline constexpr int kArcStartHandle = 9;
inline constexpr int kArcMiddleHandle = 10;
inline constexpr int kArcEndHandle = 11;

class MdlArc : public MdlShape {
 public:
  // The default radius about (0, 0), both angles 0: a full circle.
  explicit MdlArc(const ModelSettings* settings);

  std::unique_ptr<Model> clone() const override;
  HandleVisibility handleVisibility() const override;  // none
  // kArcStartHandle, kArcMiddleHandle (point n/2 of n) or kArcEndHandle for
  // the point of the stroke within `tolerance`, tested in that order; else -1.
  int handleAt(const VecPoint& point, int32_t tolerance) const override;
  ModelResult move(int32_t dx, int32_t dy) override;
  // Turns both angles about the centre.
  ModelResult rotate(int32_t angle) override;
  // Radius times percent / 100, truncated.
  ModelResult scale(int32_t percent) override;
  // Hands the bold generator the exact arc.
  ModelResult rebuild() override;
  // BadParam (nothing changed) for a radius of zero or less, or a centre
  // outside the editing area.
  ModelResult setArcParam(const ParamArc& param) override;

  const ParamArc& arcParam() const { return param_; }

 private:
  bool centreInsideArea(const ParamArc& param) const;
  int64_t sweep() const;
  int32_t segmentCount(int64_t sweep) const;
  VecPoint pointAtAngle(double angle, uint8_t attribute) const;
  Line outline() const;

  ParamArc param_;
};

}  // namespace quillet
