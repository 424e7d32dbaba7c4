#pragma once
// Trimming a polyline's end back to the nearest crossing with the rest of
// the document.
#include "editor/geometry/line_edit/line_edit_result.h"

namespace quillet {

// Picks the end nearer to the click (the first end when its truncated
// distance is smaller, else the last) and moves that end point E back along
// its end segment to the nearest crossing with the marking strokes of the
// other objects of `root` (line_edit_crossings.h); the moved point gets
// attribute 0. NoTrimPoint when there is no crossing or it is E's
// neighbour; TrimFailed (or BoldFailed) when the line refuses the stroke.
StrokeEdit TrimLineEnd(Model& model, const Model& root, const VecPoint& click);

}  // namespace quillet
