// The factory's operations on existing objects: adding, deleting, moving,
// rotating, scaling, ordering, grouping, converting, parameters, names and
// the optimisation.
#include "editor/commands/command_factory.h"

#include <utility>

#include "editor/commands/cmd_add_model.h"
#include "editor/commands/cmd_del_model.h"
#include "editor/commands/cmd_en_group.h"
#include "editor/commands/cmd_mod_drag_point.h"
#include "editor/commands/cmd_mod_obj_name.h"
#include "editor/commands/cmd_mod_param_block.h"
#include "editor/commands/cmd_mod_param_settings.h"
#include "editor/commands/cmd_move_model.h"
#include "editor/commands/cmd_optimize.h"
#include "editor/commands/cmd_rot_model.h"
#include "editor/commands/cmd_scale_model.h"
#include "editor/commands/cmd_to_lines.h"
#include "editor/commands/cmd_un_group.h"
#include "editor/commands/command_codes.h"
#include "editor/commands/macro_builder.h"

namespace quillet {
namespace {

// A macro over a selection, one child per object in selection order; an
// empty selection makes no command.
template <typename CreateChild>
CommandOutcome SelectionMacro(const std::vector<Model*>& selection, CreateChild&& createChild) {
  if (selection.empty()) return CommandOutcome::Failure(kCodeNotFound);
  // Each child performs its change while it is being created, so a later object meets the tree as
  // the earlier ones left it.
  return BuildMacro(selection, [&](Model* object) { return createChild(*object); });
}

// The outcome of a change that leaves `object` the one to select.
template <typename Cmd>
CommandOutcome Keeping(Creation<Cmd> creation, Model& object, std::vector<Model*>& results) {
  // Success has to be asked before Outcome() moves the command out. On failure the results stay as
  // the caller left them, which is empty, since the callers clear them first.
  if (creation.succeeded()) results = {&object};
  return std::move(creation).Outcome();
}

}  // namespace

// Takes ownership of the object, which must not be null because it is dereferenced at once.
CommandOutcome CommandFactory::AddModel(std::unique_ptr<Model> object, MdlGroup& parent, int index) {
  results_.clear();
  // Bound to the object itself, not to the pointer, so it still names the object after the move
  // below.
  Model& added = *object;
  return Keeping(CmdAddModel::Perform(parent, std::move(object), index), added, results_);
}

CommandOutcome CommandFactory::AddModels(ModelPtrList objects, MdlGroup& parent) {
  results_.clear();
  if (objects.empty()) return CommandOutcome::Failure(kCodeNotFound);
  std::vector<Model*> added;
  MacroBuilder macro;
  for (auto& object : objects) {
    // The plain pointer is noted before the move empties `object`.
    added.push_back(object.get());
    macro.Add(CmdAddModel::Perform(parent, std::move(object)).Outcome());
  }
  CommandOutcome outcome = std::move(macro).Finish();
  // Published only when the whole macro succeeded; after a failure the noted pointers would name
  // objects that are not in the tree.
  if (outcome.succeeded()) SetResults(std::move(added));
  return outcome;
}

// The results stay empty even on success, because the deleted objects are no longer there to
// select.
CommandOutcome CommandFactory::DeleteModels(const std::vector<Model*>& selection) {
  results_.clear();
  return SelectionMacro(selection, [](Model& object) { return CmdDelModel::Perform(object).Outcome(); });
}

// The selection is read after the results are cleared, so it must be a vector other than the one
// resultObjects() returns.
CommandOutcome CommandFactory::MoveModels(const std::vector<Model*>& selection, int32_t dx, int32_t dy) {
  results_.clear();
  CommandOutcome outcome = SelectionMacro(
      selection, [&](Model& object) { return CmdMoveModel::Perform(object, dx, dy).Outcome(); });
  // A move keeps the objects themselves, so the selection is also the result.
  if (outcome.succeeded()) SetResults(selection);
  return outcome;
}

CommandOutcome CommandFactory::RotateModels(const std::vector<Model*>& selection, int32_t angle) {
  results_.clear();
  std::vector<Model*> rotated;
  CommandOutcome outcome = SelectionMacro(selection, [&](Model& object) {
    Creation<CmdRotModel> rotation = CmdRotModel::Perform(object, angle);
    // The command is asked for its object while `rotation` still holds it; Outcome() below moves
    // it away. The originals in the selection cannot serve as results, as a clone may have taken
    // their place.
    if (rotation.succeeded()) rotated.push_back(&rotation.command().rotated());
    return std::move(rotation).Outcome();
  });
  if (outcome.succeeded()) SetResults(std::move(rotated));
  return outcome;
}

CommandOutcome CommandFactory::UngroupModels(const std::vector<Model*>& selection) {
  results_.clear();
  std::vector<Model*> members;
  CommandOutcome outcome = SelectionMacro(selection, [&](Model& object) {
    Creation<CmdUnGroup> ungroup = CmdUnGroup::Perform(object);
    if (ungroup.succeeded()) {
      // Copied out because members() refers to a vector inside the command. Groups are joined in
      // selection order: one with two children followed by one with three gives five results, the
      // first group's children leading.
      members.insert(members.end(), ungroup.command().members().begin(), ungroup.command().members().end());
    }
    return std::move(ungroup).Outcome();
  });
  if (outcome.succeeded()) SetResults(std::move(members));
  return outcome;
}

CommandOutcome CommandFactory::ToLines(const std::vector<Model*>& selection) {
  results_.clear();
  std::vector<Model*> lines;
  CommandOutcome outcome = SelectionMacro(selection, [&](Model& object) {
    Creation<CmdToLines> conversion = CmdToLines::Perform(object);
    if (conversion.succeeded()) {
      // Lines are gathered object by object, so the results follow the selection order and, within
      // one object, its tree order. An object without marking strokes adds nothing.
      lines.insert(lines.end(), conversion.command().lines().begin(), conversion.command().lines().end());
    }
    return std::move(conversion).Outcome();
  });
  if (outcome.succeeded()) SetResults(std::move(lines));
  return outcome;
}

// Works on a single object and so needs no macro; the command's own outcome is returned.
CommandOutcome CommandFactory::ScaleModel(Model& object, int32_t percentX, int32_t percentY) {
  results_.clear();
  Creation<CmdScaleModel> scaling = CmdScaleModel::Perform(object, percentX, percentY);
  if (scaling.succeeded()) SetResults({&scaling.command().scaled()});
  return std::move(scaling).Outcome();
}

// Only the position among the siblings changes, so the object itself remains the result.
CommandOutcome CommandFactory::ModelOrder(Model& object, OrderStep step) {
  results_.clear();
  return Keeping(MoveModelInOrder(object, step), object, results_);
}

CommandOutcome CommandFactory::GroupModels(const std::vector<Model*>& selection) {
  results_.clear();
  // The whole selection goes to one command instead of one child per object, so the answer to an
  // empty selection comes from CmdEnGroup and not from SelectionMacro.
  Creation<CmdEnGroup> grouping = CmdEnGroup::Perform(selection);
  if (grouping.succeeded()) SetResults({&grouping.command().group()});
  return std::move(grouping).Outcome();
}

CommandOutcome CommandFactory::ModParamRect(Model& object, const ParamRect& param) {
  results_.clear();
  // The traits type selects which parameter block is set; the rectangle, circle, arc and font
  // versions differ only in it.
  return Keeping(SetParamBlock<RectParamTraits>(object, param), object, results_);
}

CommandOutcome CommandFactory::ModParamCircle(Model& object, const ParamCircle& param) {
  results_.clear();
  return Keeping(SetParamBlock<CircleParamTraits>(object, param), object, results_);
}

CommandOutcome CommandFactory::ModParamArc(Model& object, const ParamArc& param) {
  results_.clear();
  return Keeping(SetParamBlock<ArcParamTraits>(object, param), object, results_);
}

CommandOutcome CommandFactory::ModParamFont(Model& object, const ParamFont& param) {
  results_.clear();
  return Keeping(SetParamBlock<FontParamTraits>(object, param), object, results_);
}

CommandOutcome CommandFactory::ModParamBold(Model& object, const ParamBold& param) {
  results_.clear();
  // Bold and hatch parameters have commands of their own instead of a traits type, but results are
  // handled as for the other blocks.
  return Keeping(CmdModParamBold::Perform(object, param), object, results_);
}

CommandOutcome CommandFactory::ModParamHatch(Model& object, const ParamHatch& param) {
  results_.clear();
  return Keeping(CmdModParamHatch::Perform(object, param), object, results_);
}

CommandOutcome CommandFactory::ModObjName(Model& object, std::u16string name) {
  results_.clear();
  return Keeping(RenameModel(object, std::move(name)), object, results_);
}

CommandOutcome CommandFactory::Optimize(MdlGroup& group, const OptimizeOptions& options) {
  results_.clear();
  // No result is named, so the caller has nothing to select after an optimisation.
  return CmdOptimize::Perform(group, options).Outcome();
}

CommandOutcome CommandFactory::DragPoint(Model& object, const HandleDrag& drag) {
  results_.clear();
  Creation<CmdModDragPoint> dragging = CmdModDragPoint::Perform(object, drag);
  // Asks the command for the object instead of using `object`, since a drag can leave a clone in
  // its place.
  if (dragging.succeeded()) SetResults({&dragging.command().result()});
  return std::move(dragging).Outcome();
}

}  // namespace quillet
