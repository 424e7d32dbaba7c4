#pragma once
// Edits of single points of a polyline: add a point on a segment, delete,
// move or re-attribute a point. Each works on the line's source stroke and
// applies the result with setStroke (line_edit_result.h); any object that is
// not a polyline gives NotALine.
#include <cstddef>
#include <cstdint>

#include "editor/geometry/line_edit/line_edit_result.h"

namespace quillet {

// Inserts the click position itself before P(i) of the first segment
// P(i−1)→P(i) that passes the click. A segment is sampled at
// m = max(1, ⌊length / tolerance⌋) points P(i−1) + (P(i) − P(i−1))·k/m,
// k = 0..m−1 (truncated), and passes when a sample lies within `tolerance`
// on both axes, bounds included. The new point is a spline point when both
// ends of its segment are, else straight. NotOnLine when no segment passes;
// CannotAddPoint when the line refuses the new stroke.
StrokeEdit AddPointOnLine(Model& model, const VecPoint& click, int32_t tolerance);

// Removes the point at `index`; the others keep their attributes.
// NeedThreePoints for a line of fewer than three points; CannotDeletePoint
// for an index outside the stroke or a refused stroke.
StrokeEdit DeletePoint(Model& model, std::size_t index);

// Sets x, y and attribute of the point at `index`. CannotModifyPoint for an
// index outside the stroke or a refused stroke.
StrokeEdit ModifyPoint(Model& model, std::size_t index, const VecPoint& point);

// Sets only the attribute of the point at `index`; codes as ModifyPoint.
StrokeEdit SetPointAttribute(Model& model, std::size_t index, uint8_t attribute);

}  // namespace quillet
