/*
 * Gives the line edits their common type check and their set-or-restore step, so that a failed
 * edit reports equal strokes before and after.
 */
#include "editor/geometry/line_edit/line_edit_result.h"

#include <utility>

namespace quillet {

MdlLines* AsLine(Model& model) { return dynamic_cast<MdlLines*>(&model); }
const MdlLines* AsLine(const Model& model) { return dynamic_cast<const MdlLines*>(&model); }

StrokeEdit ApplyStroke(MdlLines& line, Line stroke, LineEditCode failure) {
  StrokeEdit edit;
  // Both copies must be taken before setStroke: it replaces the line's old stroke, and `stroke` is
  // moved from.
  edit.before = line.stroke();
  edit.after = stroke;
  const ModelResult result = line.setStroke(std::move(stroke));
  if (result == ModelResult::Ok) return edit;
  line.setStroke(edit.before);
  edit.after = edit.before;
  edit.code = result == ModelResult::BoldFailed ? LineEditCode::BoldFailed : failure;
  return edit;
}

StrokeEdit UnchangedStroke(const MdlLines& line, LineEditCode code) {
  return {code, line.stroke(), line.stroke()};
}

}  // namespace quillet
