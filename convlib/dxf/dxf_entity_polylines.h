#pragma once
// Polylines: LWPOLYLINE with its vertices inline, POLYLINE followed by its
// VERTEX entities and a SEQEND.
#include <vector>

#include "convlib/dxf/dxf_bulge.h"
#include "convlib/dxf/dxf_entity_curves.h"

namespace farrow {

class TEntityLWPolyline : public TScaledEntity {
 public:
  TEntityLWPolyline() : TScaledEntity(TEntityKind::LwPolyline, "LWPOLYLINE") {}
  void DrawScaled(TVectMg& points, const TDrawContext& context, TOutputScale scale) const override;

 protected:
  void ReadGroup(const TDxfGroup& group) override;

 private:
  // The declared vertex count; only the vertices read are stored, the
  // others lie at the origin.
  int32_t count_ = 0;
  bool counted_ = false;
  std::size_t next_ = 0;  // the vertex the next coordinates go to
  std::vector<TBulgeVertex> vertices_;
  int32_t flags_ = 0;
};

class TEntityPolyline : public TScaledEntity {
 public:
  TEntityPolyline() : TScaledEntity(TEntityKind::Polyline, "POLYLINE") {}
  void DrawScaled(TVectMg& points, const TDrawContext& context, TOutputScale scale) const override;

 protected:
  void ReadGroup(const TDxfGroup& group) override;

 private:
  int32_t flags_ = 0;
};

class TEntityVertex : public TEntity {
 public:
  TEntityVertex() : TEntity(TEntityKind::Vertex, "VERTEX") {}
  TBulgeVertex Vertex() const { return {location_, bulge_, 0}; }
  int32_t Flags() const { return flags_; }

 protected:
  void ReadGroup(const TDxfGroup& group) override;

 private:
  TDxfPoint location_;
  double bulge_ = 0;
  int32_t flags_ = 0;
};

class TEntitySeqend : public TEntity {
 public:
  TEntitySeqend() : TEntity(TEntityKind::Seqend, "SEQEND") {}
};

}  // namespace farrow
