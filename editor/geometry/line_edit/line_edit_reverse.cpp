/*
 * Reverses a copy of the stroke and lets ApplyStroke set it, so the old order is still at hand if
 * the line refuses.
 */
#include "editor/geometry/line_edit/line_edit_reverse.h"

#include <algorithm>

namespace quillet {

StrokeEdit ReverseLine(Model& model) {
  MdlLines* line = AsLine(model);
  if (!line) return {LineEditCode::NotALine, {}, {}};
  Line stroke = line->stroke();
  std::reverse(stroke.begin(), stroke.end());
  return ApplyStroke(*line, std::move(stroke), LineEditCode::CannotReverse);
}

}  // namespace quillet
