/*
 * Both functions accept polylines only and leave the lines they are given unchanged. One builds a
 * new line by appending a second stroke to a copy of the first; the other looks among a line's
 * siblings for the end closest to a click. Because a join runs from the last point of the first
 * line to the first point of the second, the search also reports which end it found.
 */
#include "editor/geometry/line_edit/line_edit_connect.h"

#include <limits>

#include "editor/geometry/line_edit/line_edit_distance.h"
#include "editor/model/mdl_group.h"

namespace quillet {

LineJoin JoinLines(const Model& a, const Model& b) {
  const MdlLines* first = AsLine(a);
  const MdlLines* second = AsLine(b);
  if (!first || !second) return {LineEditCode::NotALine, nullptr};
  if (first == second) return {LineEditCode::SameLine, nullptr};
  Line stroke = first->stroke();
  stroke.insert(stroke.end(), second->stroke().begin(), second->stroke().end());
  auto joined = std::make_unique<MdlLines>(first->settings());
  joined->restoreBold(first->boldParam());
  if (joined->setStroke(std::move(stroke)) == ModelResult::BoldFailed)
    return {LineEditCode::BoldFailed, nullptr};
  return {LineEditCode::Done, std::move(joined)};
}

NearestLineEnd FindNearestLineEnd(const Model& a, const VecPoint& click) {
  if (!AsLine(a)) return {LineEditCode::NotALine, nullptr, false};
  NearestLineEnd nearest{LineEditCode::NoLineToJoin, nullptr, false};
  if (!a.parent()) return nearest;
  int32_t nearestDistance = std::numeric_limits<int32_t>::max();
  const auto consider = [&](MdlLines* line, const VecPoint& end, bool lastPoint) {
    const int32_t distance = TruncatedDistance(end, click);
    // While `nearest.line` is null the first candidate is taken whatever its distance. Later ties
    // keep the earlier end, so a closed line reports its first point.
    if (nearest.line && distance >= nearestDistance) return;
    nearestDistance = distance;
    nearest = {LineEditCode::Done, line, lastPoint};
  };
  for (const auto& child : *a.parent()->children()) {
    MdlLines* line = AsLine(*child);
    // An empty stroke has no front() or back() to measure.
    if (!line || line == &a || line->stroke().empty()) continue;
    consider(line, line->stroke().front(), false);
    consider(line, line->stroke().back(), true);
  }
  return nearest;
}

}  // namespace quillet
