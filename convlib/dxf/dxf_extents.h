#pragma once
// A box around points of a drawing: the extents the drawing passes measure,
// and the bounds of fill boundaries.
#include "convlib/dxf/dxf_entity.h"

namespace farrow {

struct TDxfExtents {
  double minX, minY, maxX, maxY;
  bool hasPoints = false;

  TDxfExtents();
  void Widen(const TVect& point) { Widen(TDxfPoint{point.x, point.y}); }
  void Widen(TDxfPoint point);
  void Widen(const TDxfExtents& other);
  bool operator==(const TDxfExtents& other) const;  // bit for bit
};

}  // namespace farrow
