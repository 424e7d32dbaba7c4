#pragma once
// The boundary paths of a HATCH: polylines (vertices with bulges) and paths
// given edge by edge. Each becomes an outline of pieces that fill scan lines
// cross.
#include <memory>
#include <vector>

#include "convlib/dxf/dxf_bulge.h"
#include "convlib/dxf/dxf_hatch_edges.h"
#include "convlib/dxf/dxf_piece_sweep.h"

namespace farrow {

// A boundary path as fill scan lines meet it.
struct TBoundaryOutline {
  std::vector<TScanPiece> pieces;
  TDxfExtents bounds;
  // Scan values outside the open range between the bounds add no crossing
  // (polyline paths).
  bool onlyStrictlyInside = false;
};

// The crossings of one boundary path with scan lines that sweep across it.
class TBoundaryCrossings {
 public:
  TBoundaryCrossings(TBoundaryOutline outline, TScanAxis axis);

  // The path's crossings with the scan line `scan` into `path`, in boundary
  // order and cleaned up (see CleanUpPathCrossings). Scan lines come from
  // the top down (horizontal ones) or from the left (vertical ones). The
  // pieces looked at are charged to `budget`.
  void Crossings(double scan, TWorkBudget& budget, std::vector<TVect>& path);

 private:
  TBoundaryOutline outline_;
  TScanAxis axis_;
  TPieceSweep sweep_;
};

class TEntityHatchItem {
 public:
  explicit TEntityHatchItem(int32_t typeFlag) : typeFlag_(typeFlag) {}
  virtual ~TEntityHatchItem() = default;

  virtual void ReadGroup(const TDxfGroup& group) = 0;
  virtual TBoundaryOutline Outline(TScanAxis axis, TWorkBudget& budget) const = 0;
  // Whether the hatch style (group 75) fills by this path.
  virtual bool UsedWithStyle(int32_t style) const = 0;

 protected:
  int32_t typeFlag_;  // group 92
};

// Bit 1 of the type flag makes a polyline path, otherwise an edge path.
std::unique_ptr<TEntityHatchItem> MakeHatchPath(int32_t typeFlag);

class TEntityHatchPoly : public TEntityHatchItem {
 public:
  using TEntityHatchItem::TEntityHatchItem;
  void ReadGroup(const TDxfGroup& group) override;
  TBoundaryOutline Outline(TScanAxis axis, TWorkBudget& budget) const override;
  bool UsedWithStyle(int32_t /*style*/) const override { return true; }

 private:
  bool hasBulges_ = false;
  bool closed_ = false;
  int32_t count_ = 0;  // declared; vertices declared but not given lie at the origin
  bool counted_ = false;
  std::size_t started_ = 0;  // vertices started by a group 10, declared or not
  std::vector<TBulgeVertex> vertices_;
};

class TEntityHatchData : public TEntityHatchItem {
 public:
  using TEntityHatchItem::TEntityHatchItem;
  void ReadGroup(const TDxfGroup& group) override;
  TBoundaryOutline Outline(TScanAxis axis, TWorkBudget& budget) const override;
  bool UsedWithStyle(int32_t style) const override;

 private:
  int32_t count_ = 0;  // declared; edges beyond it are ignored
  bool counted_ = false;
  std::vector<std::unique_ptr<TEdgeItem>> edges_;
  TEdgeItem* current_ = nullptr;
};

}  // namespace farrow
