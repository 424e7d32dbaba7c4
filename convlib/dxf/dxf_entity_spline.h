#pragma once
// SPLINE: a B-spline by its knots, control points and weights; fit points
// and tangents are read but not drawn.
#include "convlib/dxf/dxf_spline.h"

namespace farrow {

class TEntitySpline : public TEntity {
 public:
  TEntitySpline() : TEntity(TEntityKind::Spline, "SPLINE") {}
  void Draw(TVectMg& points, const TDrawContext& context) const override;

 protected:
  void ReadGroup(const TDxfGroup& group) override;

 private:
  void ReadControlPoint(const TDxfGroup& group);

  TSplineDefinition spline_;
  int32_t flags_ = 0;
  bool knotsCounted_ = false, pointsCounted_ = false, fitPointsCounted_ = false;
  bool weighted_ = false;  // the weights were allocated with the control points
  std::size_t nextKnot_ = 0, nextWeight_ = 0, nextPoint_ = 0;
};

}  // namespace farrow
