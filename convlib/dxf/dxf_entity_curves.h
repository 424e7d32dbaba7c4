#pragma once
// Circular and elliptic entities: ARC, CIRCLE and ELLIPSE, flattened by the
// curve rule of the output scale.
#include "convlib/dxf/dxf_entity.h"

namespace farrow {

// Entities drawn at the output scale; measured with the default flattening.
class TScaledEntity : public TEntity {
 public:
  using TEntity::TEntity;
  void Draw(TVectMg& points, const TDrawContext& context) const final { DrawScaled(points, context, {}); }
};

class TEntityArc : public TScaledEntity {
 public:
  TEntityArc() : TScaledEntity(TEntityKind::Arc, "ARC") {}
  void DrawScaled(TVectMg& points, const TDrawContext& context, TOutputScale scale) const override;

 protected:
  TEntityArc(TEntityKind kind, std::string_view typeName) : TScaledEntity(kind, typeName) {}
  void ReadGroup(const TDxfGroup& group) override;
  void DrawArc(TVectMg& points, const TDrawContext& context, TOutputScale scale, double startDegrees,
               double endDegrees) const;

 private:
  TDxfPoint centre_;
  double radius_ = 0;
  double startAngle_ = 0;  // degrees
  double endAngle_ = 360;
};

// A full turn, whatever angles it carries.
class TEntityCircle : public TEntityArc {
 public:
  TEntityCircle() : TEntityArc(TEntityKind::Circle, "CIRCLE") {}
  void DrawScaled(TVectMg& points, const TDrawContext& context, TOutputScale scale) const override;
};

class TEntityEllipse : public TScaledEntity {
 public:
  TEntityEllipse() : TScaledEntity(TEntityKind::Ellipse, "ELLIPSE") {}
  void DrawScaled(TVectMg& points, const TDrawContext& context, TOutputScale scale) const override;

 protected:
  void ReadGroup(const TDxfGroup& group) override;

 private:
  TDxfPoint centre_;
  TDxfPoint majorAxis_;  // end of the major axis, from the centre
  double ratio_ = 1.0;   // minor / major
  double startParameter_ = 0;
  double endParameter_ = 6.283185307179586;
};

}  // namespace farrow
