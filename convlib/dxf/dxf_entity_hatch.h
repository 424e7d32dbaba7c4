#pragma once
// HATCH: an area given by boundary paths, filled with lines at the caller's
// pitch and direction. Its pattern (name, angle, scale, lines, dashes), the
// solid-fill flag and the seed points are read but not used, and the
// boundary itself is not drawn, though it counts for the drawing's extents.
#include <memory>
#include <vector>

#include "convlib/dxf/dxf_hatch_paths.h"

namespace farrow {

class TEntityHatch : public TEntity {
 public:
  TEntityHatch() : TEntity(TEntityKind::Hatch, "HATCH") {}
  void Fill(TVectMg& points, const TDrawContext& context, TOutputScale scale) const override;
  // Every boundary path's bounds.
  TDxfExtents AreaBounds(const TDrawContext& context) const override;

 protected:
  void ReadGroup(const TDxfGroup& group) override;

 private:
  void StartPath(const TDxfGroup& group);

  int32_t style_ = 0;  // group 75: 0 every path, 1 outermost and external ones, 2 external ones
  int32_t pathCount_ = 0;
  bool pathsCounted_ = false;
  bool pathsEnded_ = false;  // the pattern type (76) was read: no group goes to a path any more
  std::vector<std::unique_ptr<TEntityHatchItem>> paths_;
  TEntityHatchItem* current_ = nullptr;
};

}  // namespace farrow
