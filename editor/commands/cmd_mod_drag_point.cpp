/*
 * Turns one handle drag into an undoable command by finding the object's kind at run time. Perform
 * sends groups to DragGroup and other objects to DragLeaf; both hand the change to another command
 * and translate a refusal into the kind's own code. The finished command wraps that inner one and
 * passes undo and redo on to it.
 */
#include "editor/commands/cmd_mod_drag_point.h"

#include <optional>
#include <utility>

#include "editor/commands/clone_replacement.h"
#include "editor/commands/cmd_mod_line.h"
#include "editor/commands/cmd_mod_param_block.h"
#include "editor/commands/command_codes.h"
#include "editor/model/mdl_arc.h"
#include "editor/model/mdl_circle.h"
#include "editor/model/mdl_font.h"
#include "editor/model/mdl_group.h"
#include "editor/model/mdl_lines.h"
#include "editor/model/mdl_rect.h"

namespace quillet {
namespace {

using DragCreation = Creation<CmdModDragPoint>;

// A new parameter block through the kind's traits, or the kind's "other"
// code when the handle does not apply.
template <typename Traits>
CommandOutcome DragBlock(Model& object, const std::optional<typename Traits::State>& dragged,
                         const DragCodes& codes) {
  // No value means the drag gave no new state for this handle; nothing has been set on the object
  // at this point.
  if (!dragged) return CommandOutcome::Failure(codes.other);
  return SetParamBlock<Traits>(object, *dragged,
                               [&](ModelResult answer) { return DragFailureCode(codes, answer); })
      .Outcome();
}

CommandOutcome DragLine(MdlLines& line, const HandleDrag& drag) {
  std::optional<Line> dragged = DraggedStroke(line.stroke(), drag);
  if (!dragged) return CommandOutcome::Failure(kLineDragCodes.other);
  return CmdModLine::Perform(line, line.stroke(), std::move(*dragged),
                             [](ModelResult answer) { return DragFailureCode(kLineDragCodes, answer); })
      .Outcome();
}

// The group is resized (or moved) as a clone that then takes its place.
Creation<ChildExchange> DragGroup(MdlGroup& group, const HandleDrag& drag) {
  return ReplaceByClone<ChildExchange>(
      group,
      [&](Model& clone) {
        // The body handle moves the whole group; any other handle scales it.
        if (drag.handle == kBodyHandle) return clone.move(drag.dx, drag.dy);
        // The cast relies on a group's clone being a group too.
        return static_cast<MdlGroup&>(clone).scaleByHandle(drag.handle, drag.dx, drag.dy);
      },
      [](ModelResult answer) { return DragFailureCode(kGroupDragCodes, answer); });
}

CommandOutcome DragLeaf(Model& object, const HandleDrag& drag) {
  if (auto* line = dynamic_cast<MdlLines*>(&object)) return DragLine(*line, drag);
  if (auto* rect = dynamic_cast<MdlRect*>(&object)) {
    return DragBlock<RectParamTraits>(object, DraggedRect(rect->rectParam(), drag), kRectDragCodes);
  }
  if (auto* circle = dynamic_cast<MdlCircle*>(&object)) {
    return DragBlock<CircleParamTraits>(object, DraggedCircle(circle->circleParam(), drag), kCircleDragCodes);
  }
  if (auto* arc = dynamic_cast<MdlArc*>(&object)) {
    // An arc may have no source strokes, and an empty one is passed then. It is a named object so
    // that the reference below stays valid through the call.
    const Line noStroke;
    const Line& stroke = arc->sourceStrokes().empty() ? noStroke : arc->sourceStrokes().front();
    return DragBlock<ArcParamTraits>(object, DraggedArc(arc->arcParam(), stroke, drag), kArcDragCodes);
  }
  if (auto* text = dynamic_cast<MdlFont*>(&object)) {
    return DragBlock<FontParamTraits>(object, DraggedText(text->fontParam(), text->totalLength(), drag),
                                      kTextDragCodes);
  }
  // Kinds not handled above have no drag codes of their own and get the general parameter code.
  return CommandOutcome::Failure(kCodeParamFailed);
}

}  // namespace

uint8_t DragFailureCode(const DragCodes& codes, ModelResult answer) {
  // For a rectangle OutOfArea gives 140, BadParam 142 and NotApplicable 141, while BoldFailed
  // gives the same code for every kind.
  switch (answer) {
    case ModelResult::OutOfArea: return codes.outOfArea;
    case ModelResult::BadParam: return codes.badParam;
    case ModelResult::BoldFailed: return kCodeBoldFailed;
    default: return codes.other;
  }
}

Creation<CmdModDragPoint> CmdModDragPoint::Perform(Model& object, const HandleDrag& drag) {
  // Groups are handled apart because the object in the tree afterwards is the clone, and result()
  // must refer to that.
  if (auto* group = dynamic_cast<MdlGroup*>(&object)) {
    Creation<ChildExchange> resized = DragGroup(*group, drag);
    if (!resized.succeeded()) return DragCreation::Failure(resized.code());
    // Read before Outcome() takes the command out of resized.
    Model& clone = *resized.command().replacements().front();
    return DragCreation::Success(std::unique_ptr<CmdModDragPoint>(
        new CmdModDragPoint(std::move(resized).Outcome().TakeCommand(), clone)));
  }
  CommandOutcome change = DragLeaf(object, drag);
  if (!change.succeeded()) return DragCreation::Failure(change.code());
  return DragCreation::Success(
      std::unique_ptr<CmdModDragPoint>(new CmdModDragPoint(change.TakeCommand(), object)));
}

}  // namespace quillet
