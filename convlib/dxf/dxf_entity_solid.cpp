#include "convlib/dxf/dxf_entity_solid.h"

#include "convlib/dxf/dxf_fill_lines.h"
#include "convlib/farrow3.h"

namespace farrow {
namespace {

// The two crossings a scan line fills between when it meets three: one of
// them is a corner on the scan line, met by both sides there.
void KeepTwoOfThree(std::vector<TVect>& crossings) {
  if (Coincide(crossings[0], crossings[1])) crossings[1] = crossings[2];
  crossings.resize(2);
}

// A scan line through corners meets both sides at each of them; each
// corner counts once.
void KeepOneOfEachPlace(std::vector<TVect>& crossings) {
  std::size_t kept = 0;
  for (const TVect& crossing : crossings) {
    if (kept == 0 || !Coincide(crossings[kept - 1], crossing)) crossings[kept++] = crossing;
  }
  crossings.resize(kept);
}

}  // namespace

void TEntitySolid::ReadGroup(const TDxfGroup& group) {
  for (int corner = 0; corner < 4; ++corner) {
    if (ReadPointGroup(group, 10 + corner, corners_[corner])) return;
  }
  if (group.code == 39) CheckNumber(group);  // thickness
}

std::vector<TDxfPoint> TEntitySolid::Outline() const {
  std::vector<TDxfPoint> outline{corners_[0], corners_[1], corners_[3]};
  if (!IsTriangle()) outline.push_back(corners_[2]);
  return outline;
}

// The outline, back to corner 1.
void TEntitySolid::Draw(TVectMg& points, const TDrawContext& /*context*/) const {
  const std::vector<TDxfPoint> outline = Outline();
  points.Add(outline[0].x, outline[0].y, FARROW3_ATTR_FIRST);
  for (std::size_t i = 1; i < outline.size(); ++i) points.Add(outline[i].x, outline[i].y, FARROW3_ATTR_INNER);
  points.Add(outline[0].x, outline[0].y, FARROW3_ATTR_LAST | FARROW3_ATTR_CLOSED);
}

// Every scan line over the corners' box, alternating its direction from
// one scan line to the next whether it meets the outline or not.
void TEntitySolid::Fill(TVectMg& points, const TDrawContext& context, TOutputScale scale) const {
  const double pitch = DrawingPitch(context.fill, scale);
  if (pitch == 0) return;
  const TScanAxis axis{context.fill.axis};
  const std::vector<TDxfPoint> outline = Outline();
  TDxfExtents bounds;
  for (const TDxfPoint& corner : corners_) bounds.Widen(corner);
  std::vector<TVect> crossings;
  bool forward = true;
  ForEachScanLine(bounds, pitch, axis, *context.budget, [&](double scan) {
    crossings.clear();
    for (std::size_t i = 0; i < outline.size(); ++i) {
      AddCrossings(TScanPiece::Segment(outline[i], outline[(i + 1) % outline.size()]), scan, axis, crossings);
    }
    std::erase_if(crossings, [](const TVect& crossing) { return crossing.attribute == kCrossingAlong; });
    SortAlongScanLine(crossings, axis, forward);
    forward = !forward;
    if (crossings.size() == 3) {
      KeepTwoOfThree(crossings);
    } else {
      KeepOneOfEachPlace(crossings);
    }
    AddFillLinesInPairs(points, crossings);
  });
}

}  // namespace farrow
