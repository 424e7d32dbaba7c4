#pragma once
// Straight entities: LINE, RAY and XLINE (cut to the marking field).
#include "convlib/dxf/dxf_entity.h"

namespace farrow {

class TEntityLine : public TEntity {
 public:
  TEntityLine() : TEntity(TEntityKind::Line, "LINE") {}
  void Draw(TVectMg& points, const TDrawContext& context) const override;

 protected:
  void ReadGroup(const TDxfGroup& group) override;

 private:
  TDxfPoint start_, end_;
};

// RAY (from its base point on) and XLINE (both ways), cut to the square of
// the marking field around the drawing's origin.
class TEntityRay : public TEntity {
 public:
  explicit TEntityRay(bool bothWays)
      : TEntity(bothWays ? TEntityKind::XLine : TEntityKind::Ray, bothWays ? "XLINE" : "RAY") {}
  void Draw(TVectMg& points, const TDrawContext& context) const override;

 protected:
  void ReadGroup(const TDxfGroup& group) override;

 private:
  TDxfPoint base_;
  TDxfPoint direction_{1, 0};
};

}  // namespace farrow
