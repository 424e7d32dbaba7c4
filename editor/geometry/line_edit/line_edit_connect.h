#pragma once
// Joining two polylines into one, and finding the line whose end is nearest
// to a click for the join tool. Removing the two lines from their group and
// inserting the joined one is the command's part.
#include <memory>

#include "editor/geometry/line_edit/line_edit_result.h"

namespace quillet {

struct LineJoin {
  LineEditCode code = LineEditCode::Done;
  // Done: a new polyline with A's settings and bold settings holding all
  // points of A followed by all points of B.
  std::unique_ptr<MdlLines> joined;
};

// NotALine when either is not a polyline, SameLine when they are one object,
// BoldFailed when the joined line fails its bold generation.
LineJoin JoinLines(const Model& a, const Model& b);

struct NearestLineEnd {
  LineEditCode code = LineEditCode::Done;
  MdlLines* line = nullptr;  // Done: the polyline found
  bool lastPoint = false;    // its nearest end is its last point: reverse it before joining
};

// Searches the polylines of A's group in group order, A itself excluded,
// comparing each one's first and then its last point with the click
// (truncated distance; a strictly smaller one replaces the candidate).
// NotALine when A is not a polyline, NoLineToJoin when nothing was found.
NearestLineEnd FindNearestLineEnd(const Model& a, const VecPoint& click);

}  // namespace quillet
