/*
 * Swaps an object for polylines: Perform finds the object's place in its parent, LinesOfMarking
 * makes one new object per stroke, and the command is built from both.
 */
#include "editor/commands/cmd_to_lines.h"

#include <memory>
#include <utility>

#include "editor/commands/command_codes.h"
#include "editor/commands/tree_edit.h"
#include "editor/model/mdl_lines.h"

namespace quillet {

ModelPtrList LinesOfMarking(Model& object) {
  ModelPtrList lines;
  ForEachLeaf(object, [&](Model& leaf) {
    for (const Line& stroke : leaf.markingStrokes()) {
      auto line = std::make_unique<MdlLines>(leaf.settings());
      line->setStroke(stroke);
      lines.push_back(std::move(line));
    }
  });
  return lines;
}

Creation<CmdToLines> CmdToLines::Perform(Model& object) {
  MdlGroup* parent = object.parent();
  // -1 stands both for no parent and for a parent that does not list the object.
  const int index = parent ? parent->indexOfChild(&object) : -1;
  if (index < 0) return Creation<CmdToLines>::Failure(kCodeNotFound);
  return Creation<CmdToLines>::Success(
      std::make_unique<CmdToLines>(*parent, index, std::vector<Model*>{&object}, LinesOfMarking(object)));
}

}  // namespace quillet
