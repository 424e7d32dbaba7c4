/*
 * Shortens one end of a polyline by choosing the end from the click, asking NearestCrossing for
 * the cut position, and replacing just that end point through ApplyStroke.
 */
#include "editor/geometry/line_edit/line_edit_trim.h"

#include <optional>

#include "editor/geometry/line_edit/line_edit_crossings.h"
#include "editor/geometry/line_edit/line_edit_distance.h"

namespace quillet {

StrokeEdit TrimLineEnd(Model& model, const Model& root, const VecPoint& click) {
  MdlLines* line = AsLine(model);
  if (!line) return {LineEditCode::NotALine, {}, {}};
  const Line& old = line->stroke();
  if (old.size() < 2) return UnchangedStroke(*line, LineEditCode::NoTrimPoint);
  // Equal distances choose the last end, as on a closed line.
  const bool firstEnd = TruncatedDistance(click, old.front()) < TruncatedDistance(click, old.back());
  const std::size_t end = firstEnd ? 0 : old.size() - 1;
  const VecPoint& neighbour = old[firstEnd ? 1 : old.size() - 2];
  // The line itself is passed as the object to skip, so its own segments do not count as
  // crossings.
  const std::optional<VecPoint> crossing = NearestCrossing(old[end], neighbour, root, line);
  // Moving the end onto its neighbour would leave an end segment of zero length.
  if (!crossing || (crossing->x == neighbour.x && crossing->y == neighbour.y)) {
    return UnchangedStroke(*line, LineEditCode::NoTrimPoint);
  }
  Line stroke = old;
  stroke[end] = {crossing->x, crossing->y, kAttributeStraight};
  return ApplyStroke(*line, std::move(stroke), LineEditCode::TrimFailed);
}

}  // namespace quillet
