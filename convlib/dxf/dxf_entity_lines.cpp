/*
 * Reads LINE, RAY and XLINE and adds each as a run of two points, one marked as first and one as
 * last. A LINE uses its own ends, while the other two get theirs from the clipping square.
 */
#include "convlib/dxf/dxf_entity_lines.h"

#include "convlib/dxf/dxf_clip.h"
#include "convlib/farrow3.h"

namespace farrow {
namespace {

constexpr int16_t kFirst = FARROW3_ATTR_FIRST;
constexpr int16_t kLast = FARROW3_ATTR_LAST;

void AddLine(TVectMg& points, TDxfPoint from, TDxfPoint to) {
  points.Add(from.x, from.y, kFirst);
  points.Add(to.x, to.y, kLast);
}

}  // namespace

void TEntityLine::ReadGroup(const TDxfGroup& group) {
  if (ReadPointGroup(group, 10, start_) || ReadPointGroup(group, 11, end_)) return;
  if (group.code == 39) CheckNumber(group);  // thickness
}

void TEntityLine::Draw(TVectMg& points, const TDrawContext& /*context*/) const {
  AddLine(points, start_, end_);
}

void TEntityRay::ReadGroup(const TDxfGroup& group) {
  if (!ReadPointGroup(group, 10, base_)) ReadPointGroup(group, 11, direction_);
}

void TEntityRay::Draw(TVectMg& points, const TDrawContext& context) const {
  const bool ray = Kind() == TEntityKind::Ray;
  // When clipping yields no segment, no point is added, so a run is never left half open.
  if (const auto segment = ClipLineToSquare(base_, direction_, context.clipHalfSide, ray)) {
    AddLine(points, segment->from, segment->to);
  }
}

}  // namespace farrow
