/*
 * Collects a hatch's boundary paths from DXF groups and works out where fill scan lines cross
 * them. MakeHatchPath picks the reader by type flag, ReadGroup takes the path's groups in file
 * order, and Outline turns what was kept into bounded pieces. TBoundaryCrossings takes over such
 * an outline and is asked for one scan line after another, in sweep order.
 */
#include "convlib/dxf/dxf_hatch_paths.h"

#include <algorithm>

#include "convlib/dxf/dxf_crossing_cleanup.h"

namespace farrow {
namespace {

constexpr int32_t kPolylinePath = 2;
constexpr int32_t kExternalPath = 1;
constexpr int32_t kOutermostPath = 16;
constexpr int32_t kStyleOutermost = 1;
constexpr int32_t kStyleExternal = 2;

// The axis must be the one later given to TBoundaryCrossings, whose sweep compares the pieces'
// extents across it with the scan values.
TBoundaryOutline BoundedOutline(std::vector<TScanPiece> pieces, TScanAxis axis) {
  TBoundaryOutline outline;
  outline.pieces = std::move(pieces);
  for (TScanPiece& piece : outline.pieces) Bound(piece, axis, outline.bounds);
  return outline;
}

// The segment from `from` to `to`: the arc its bulge makes, or straight.
TScanPiece PolylinePiece(const TBulgeVertex& from, const TBulgeVertex& to, bool hasBulges) {
  if (hasBulges) {
    if (const std::optional<TBulgeArc> bulge = BulgeArcOf(from.point, to.point, from.bulge)) {
      // The end points are the vertices themselves, not worked out from the angles, so
      // neighbouring pieces carry identical coordinates where they join.
      return TScanPiece::Arc({.centre = bulge->centre,
                              .u = {bulge->radius, 0},
                              .v = {0, bulge->radius},
                              .start = bulge->startAngle,
                              .sweep = bulge->included,
                              .first = from.point,
                              .last = to.point});
    }
  }
  return TScanPiece::Segment(from.point, to.point);
}

}  // namespace

// The sweep is built from the member, since the parameter has been moved from by then; outline_
// must therefore stay declared before sweep_.
TBoundaryCrossings::TBoundaryCrossings(TBoundaryOutline outline, TScanAxis axis)
    : outline_(std::move(outline)),
      axis_(axis),
      sweep_(outline_.pieces, axis.axis == TFillAxis::Horizontal) {}

void TBoundaryCrossings::Crossings(double scan, TWorkBudget& budget, std::vector<TVect>& path) {
  path.clear();
  const TDxfExtents& bounds = outline_.bounds;
  if (!bounds.hasPoints) return;
  const double low = axis_.Across({bounds.minX, bounds.minY});
  const double high = axis_.Across({bounds.maxX, bounds.maxY});
  const std::vector<std::size_t>& met = sweep_.At(outline_.pieces, scan);
  // Negated ranges also reject a NaN scan value. With bounds 0 to 10, scan 10 leaves a polyline
  // path empty but may still cross an edge path.
  if (outline_.onlyStrictlyInside ? !(scan > low && scan < high) : !(scan >= low && scan <= high)) return;
  budget.Spend(met.size());
  for (const std::size_t index : met) AddCrossings(outline_.pieces[index], scan, axis_, path);
  CleanUpPathCrossings(path);
}

std::unique_ptr<TEntityHatchItem> MakeHatchPath(int32_t typeFlag) {
  if ((typeFlag & kPolylinePath) != 0) return std::make_unique<TEntityHatchPoly>(typeFlag);
  return std::make_unique<TEntityHatchData>(typeFlag);
}

void TEntityHatchPoly::ReadGroup(const TDxfGroup& group) {
  switch (group.code) {
    case 92:
      typeFlag_ = DxfInteger(group.value);
      vertices_.clear();
      started_ = 0;
      break;
    case 72: hasBulges_ = DxfInteger(group.value) != 0; break;
    case 73: closed_ = DxfInteger(group.value) != 0; break;
    case 93:
      if (!counted_) count_ = std::max(DxfInteger(group.value), 0), counted_ = true;
      break;
    case 10: {
      const double x = DxfNumber(group.value);
      // started_ also counts surplus vertices. With two declared, a third group 10 raises it to 3
      // while two stay stored, so the test below drops its 20 and 42 instead of overwriting the
      // second vertex.
      if (++started_ <= DeclaredCount(count_)) vertices_.push_back({{x, 0}, 0, 0});
      break;
    }
    case 20:
    case 42: {
      const double value = DxfNumber(group.value);
      // Only the vertex started last, when it is one of the declared ones.
      if (started_ == 0 || started_ > vertices_.size()) break;
      (group.code == 20 ? vertices_.back().point.y : vertices_.back().bulge) = value;
      break;
    }
    default: break;
  }
}

TBoundaryOutline TEntityHatchPoly::Outline(TScanAxis axis, TWorkBudget& budget) const {
  // A copy, so the added vertex does not stay in the path when another outline is made. With five
  // declared and three given, four vertices result: three pieces, or four when closed.
  std::vector<TBulgeVertex> vertices = vertices_;
  // Declared vertices never given lie at the origin; past the first, each
  // repeats the one before, which adds nothing a scan line could count.
  if (vertices.size() < DeclaredCount(count_)) vertices.push_back({});
  budget.Spend(vertices.size());
  std::vector<TScanPiece> pieces;
  for (std::size_t i = 1; i < vertices.size(); ++i) {
    pieces.push_back(PolylinePiece(vertices[i - 1], vertices[i], hasBulges_));
  }
  if (closed_ && vertices.size() > 1)
    pieces.push_back(PolylinePiece(vertices.back(), vertices.front(), hasBulges_));
  TBoundaryOutline outline = BoundedOutline(std::move(pieces), axis);
  outline.onlyStrictlyInside = true;
  return outline;
}

void TEntityHatchData::ReadGroup(const TDxfGroup& group) {
  switch (group.code) {
    case 92: CheckInteger(group); break;
    case 93:
      if (!counted_) count_ = std::max(DxfInteger(group.value), 0), counted_ = true;
      break;
    case 72: {
      std::unique_ptr<TEdgeItem> edge = MakeEdge(DxfInteger(group.value));
      // Cleared first, so that the groups of an edge beyond the declared count are dropped rather
      // than read into the edge before it.
      current_ = nullptr;
      if (edges_.size() < DeclaredCount(count_)) {
        edges_.push_back(std::move(edge));
        current_ = edges_.back().get();
      }
      break;
    }
    default:
      if (current_ != nullptr) current_->ReadGroup(group);
      break;
  }
}

TBoundaryOutline TEntityHatchData::Outline(TScanAxis axis, TWorkBudget& budget) const {
  budget.Spend(edges_.size());
  std::vector<TScanPiece> pieces;
  for (const auto& edge : edges_) edge->AppendPieces(budget, pieces);
  return BoundedOutline(std::move(pieces), axis);
}

bool TEntityHatchData::UsedWithStyle(int32_t style) const {
  switch (style) {
    // A path flagged 16 alone is used with style 1 but not with style 2.
    case kStyleOutermost: return (typeFlag_ & (kExternalPath | kOutermostPath)) != 0;
    case kStyleExternal: return (typeFlag_ & kExternalPath) != 0;
    default: return true;
  }
}

}  // namespace farrow
