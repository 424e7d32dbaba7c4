// The factory's point-level and line-level edits of polylines.
#include <utility>

#include "editor/commands/cmd_connect_line.h"
#include "editor/commands/cmd_cut_line.h"
#include "editor/commands/cmd_mod_line.h"
#include "editor/commands/command_factory.h"
#include "editor/commands/macro_builder.h"
#include "editor/geometry/line_edit/line_edit_connect.h"
#include "editor/geometry/line_edit/line_edit_points.h"
#include "editor/geometry/line_edit/line_edit_reverse.h"
#include "editor/geometry/line_edit/line_edit_trim.h"

namespace quillet {
namespace {

// The numeric value of the edit code becomes the outcome's code as it stands, so the line edit
// codes share one byte-wide number range with the factory's other failure codes and must not take
// the value of kCodeSuccess.
CommandOutcome Failure(LineEditCode code) { return CommandOutcome::Failure(static_cast<uint8_t>(code)); }

// Records an edit of `line`, which is then the object to select.
CommandOutcome Recorded(Model& line, StrokeEdit edit, std::vector<Model*>& results) {
  // The outcome is settled before the results change, and they are cleared on failure too, so a
  // failed edit never leaves the objects of an earlier command up for selection.
  CommandOutcome outcome = RecordLineEdit(line, std::move(edit)).Outcome();
  results.clear();
  if (outcome.succeeded()) results.push_back(&line);
  return outcome;
}

}  // namespace

CommandOutcome CommandFactory::AddLinePoint(Model& line, const VecPoint& click, int32_t tolerance) {
  return Recorded(line, AddPointOnLine(line, click, tolerance), results_);
}

CommandOutcome CommandFactory::DeleteLinePoint(Model& line, std::size_t index) {
  return Recorded(line, DeletePoint(line, index), results_);
}

CommandOutcome CommandFactory::ModifyLinePoint(Model& line, std::size_t index, const VecPoint& point) {
  return Recorded(line, ModifyPoint(line, index, point), results_);
}

CommandOutcome CommandFactory::SetLinePointAttribute(Model& line, std::size_t index, uint8_t attribute) {
  return Recorded(line, SetPointAttribute(line, index, attribute), results_);
}

CommandOutcome CommandFactory::ReverseLines(const std::vector<Model*>& selection) {
  results_.clear();
  std::vector<Model*> lines;
  for (Model* object : selection) {
    if (AsLine(*object)) lines.push_back(object);
  }
  // An empty selection and one without any line both end here, so no macro without children is
  // ever recorded.
  if (lines.empty()) return Failure(LineEditCode::NotALine);
  CommandOutcome outcome =
      BuildMacro(lines, [](Model* line) { return RecordLineEdit(*line, ReverseLine(*line)).Outcome(); });
  // The whole selection is handed back, including the objects that were skipped because they are
  // not lines, so reversing does not shrink what the user had selected.
  if (outcome.succeeded()) SetResults(selection);
  return outcome;
}

CommandOutcome CommandFactory::TrimLine(Model& line, const Model& root, const VecPoint& click) {
  return Recorded(line, TrimLineEnd(line, root, click), results_);
}

CommandOutcome CommandFactory::CutLine(Model& line, const VecPoint& click) {
  results_.clear();
  Creation<CmdCutLine> cut = CmdCutLine::Perform(line, click);
  // The first half has to be read while the creation still holds its command, because Outcome() on
  // the last line consumes the creation.
  if (cut.succeeded()) SetResults({&cut.command().firstHalf()});
  return std::move(cut).Outcome();
}

CommandOutcome CommandFactory::ConnectLines(Model& first, Model& second) {
  results_.clear();
  Creation<CmdConnectLine> join = CmdConnectLine::Perform(first, second);
  if (join.succeeded()) SetResults({&join.command().joined()});
  return std::move(join).Outcome();
}

// Joins the line to the nearest end found for the click, as one undo step. If that end is the
// other line's last point, the other line is reversed first, which brings the end to its front
// before the join runs.
CommandOutcome CommandFactory::ConnectNearestLine(Model& line, const VecPoint& click) {
  results_.clear();
  const NearestLineEnd nearest = FindNearestLineEnd(line, click);
  if (nearest.code != LineEditCode::Done) return Failure(nearest.code);
  MacroBuilder macro;
  if (nearest.lastPoint) macro.Add(RecordLineEdit(*nearest.line, ReverseLine(*nearest.line)).Outcome());
  Model* joined = nullptr;
  // The join is tried only on a document in which the reversal, if needed, has worked. If the join
  // itself fails, adding its outcome makes the macro undo the reversal, and `joined` stays null
  // but is never used, since Finish() then reports the failure.
  if (!macro.failed()) {
    Creation<CmdConnectLine> join = CmdConnectLine::Perform(line, *nearest.line);
    if (join.succeeded()) joined = &join.command().joined();
    macro.Add(std::move(join).Outcome());
  }
  CommandOutcome outcome = std::move(macro).Finish();
  if (outcome.succeeded()) SetResults({joined});
  return outcome;
}

}  // namespace quillet
