#pragma once
// What the point-level edits of polylines report, and the one way they
// apply a new stroke: keep the old one, set the new one, and put the old one
// back when the line does not accept the change.
#include <cstdint>

#include "editor/model/mdl_lines.h"

namespace quillet {

// The result codes of the line edits (the factory's failure codes).
enum class LineEditCode : uint8_t {
  Done = 1,
  CannotReverse = 36,
  CannotModifyPoint = 37,
  CannotDeletePoint = 38,
  CannotAddPoint = 39,
  NotALine = 40,
  NeedThreePoints = 41,
  NotOnLine = 42,
  SameLine = 43,
  SplitAtEnd = 44,
  NoSplitPoint = 45,
  NoLineToJoin = 46,
  NoTrimPoint = 47,
  BoldFailed = 210,  // the bold generator has told the user already
  TrimFailed = 241,
};

// The stroke of a line before and after an edit, for the command's undo and
// redo. After a failure `after` equals `before` and the line holds it.
struct StrokeEdit {
  LineEditCode code = LineEditCode::Done;
  Line before;
  Line after;

  bool done() const { return code == LineEditCode::Done; }
};

// The polyline behind `model`, or none for any other kind.
MdlLines* AsLine(Model& model);
const MdlLines* AsLine(const Model& model);

// Sets `stroke` on `line`. When the line answers anything but Ok, its old
// stroke is set again and the code is BoldFailed for a failed bold
// generation, else `failure`.
StrokeEdit ApplyStroke(MdlLines& line, Line stroke, LineEditCode failure);

// A failure that left the line untouched.
StrokeEdit UnchangedStroke(const MdlLines& line, LineEditCode code);

}  // namespace quillet
