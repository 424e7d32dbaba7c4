/*
 * Reads and draws the entities made of straight segments. ReadGroup stores the points as their
 * groups arrive, and Draw later turns them into at most one stroke, marked first, inner and last
 * by the point attributes.
 */
#include "convlib/dxf_entity_lines.h"

#include "convlib/dxf_clip.h"
#include "convlib/farrow3.h"

namespace farrow {
namespace {

constexpr int16_t kFirst = FARROW3_ATTR_FIRST;
constexpr int16_t kInner = FARROW3_ATTR_INNER;
constexpr int16_t kLast = FARROW3_ATTR_LAST;
constexpr int16_t kClosedLast = FARROW3_ATTR_LAST | FARROW3_ATTR_CLOSED;

void AddLine(TVectMg& points, TDxfPoint from, TDxfPoint to) {
  points.Add(from.x, from.y, kFirst);
  points.Add(to.x, to.y, kLast);
}

}  // namespace

void TEntityLine::ReadGroup(const TDxfGroup& group) {
  if (ReadPointGroup(group, 10, start_) || ReadPointGroup(group, 11, end_)) return;
  // The thickness is checked as a number but not kept; drawing does not use it.
  if (group.code == 39) CheckNumber(group);  // thickness
}

void TEntityLine::Draw(TVectMg& points, const TDrawContext& /*context*/) const { AddLine(points, start_, end_); }

void TEntityRay::ReadGroup(const TDxfGroup& group) {
  if (!ReadPointGroup(group, 10, base_)) ReadPointGroup(group, 11, direction_);
}

void TEntityRay::Draw(TVectMg& points, const TDrawContext& context) const {
  const bool ray = Kind() == TEntityKind::Ray;
  // The entity has no far end, so it is cut to the context's square. When the clip yields no
  // segment, no stroke is added.
  if (const auto segment = ClipLineToSquare(base_, direction_, context.clipHalfSide, ray)) {
    AddLine(points, segment->from, segment->to);
  }
}

void TEntitySolid::ReadGroup(const TDxfGroup& group) {
  for (int corner = 0; corner < 4; ++corner) {
    // Codes 10 to 13 select corners_[0] to corners_[3].
    if (ReadPointGroup(group, 10 + corner, corners_[corner])) return;
  }
  if (group.code == 39) CheckNumber(group);  // thickness
}

// Corners 1, 2, 4 and 3 (left out when it is corner 4: a triangle), back to 1.
void TEntitySolid::Draw(TVectMg& points, const TDrawContext& /*context*/) const {
  points.Add(corners_[0].x, corners_[0].y, kFirst);
  points.Add(corners_[1].x, corners_[1].y, kInner);
  // The fourth corner goes before the third: (0,0), (1,0), (0,1), (1,1) is drawn round the square,
  // where file order would cross itself.
  points.Add(corners_[3].x, corners_[3].y, kInner);
  if (!(corners_[2] == corners_[3])) points.Add(corners_[2].x, corners_[2].y, kInner);
  points.Add(corners_[0].x, corners_[0].y, kClosedLast);
}

}  // namespace farrow
