#pragma once
// SOLID: a triangle or quadrilateral by its corners, outlined in the first
// pass and filled with lines at the caller's pitch.
#include <vector>

#include "convlib/dxf/dxf_entity.h"

namespace farrow {

class TEntitySolid : public TEntity {
 public:
  TEntitySolid() : TEntity(TEntityKind::Solid, "SOLID") {}
  void Draw(TVectMg& points, const TDrawContext& context) const override;
  void Fill(TVectMg& points, const TDrawContext& context, TOutputScale scale) const override;

 protected:
  void ReadGroup(const TDxfGroup& group) override;

 private:
  bool IsTriangle() const { return corners_[2] == corners_[3]; }
  // Corners 1, 2, 4 and 3 (left out when it is corner 4).
  std::vector<TDxfPoint> Outline() const;

  TDxfPoint corners_[4];
};

}  // namespace farrow
