/*
 * Splits the line into two new objects, then hands them to the base class along with the parent
 * and index of the line they replace.
 */
#include "editor/commands/cmd_cut_line.h"

#include <memory>
#include <utility>

#include "editor/commands/command_codes.h"
#include "editor/geometry/line_edit/line_edit_cut.h"

namespace quillet {

Creation<CmdCutLine> CmdCutLine::Perform(Model& line, const VecPoint& click) {
  LineSplit split = SplitLine(line, click);
  if (split.code != LineEditCode::Done)
    return Creation<CmdCutLine>::Failure(static_cast<uint8_t>(split.code));
  MdlGroup* parent = line.parent();
  const int index = parent ? parent->indexOfChild(&line) : -1;
  // A failure here discards the halves with `split`; the tree has not been touched yet.
  if (index < 0) return Creation<CmdCutLine>::Failure(kCodeNotInParent);
  ModelPtrList halves;
  // The order matters: the first and second half are later read as the front and back of this
  // list.
  halves.push_back(std::move(split.first));
  halves.push_back(std::move(split.second));
  return Creation<CmdCutLine>::Success(
      std::make_unique<CmdCutLine>(*parent, index, std::vector<Model*>{&line}, std::move(halves)));
}

}  // namespace quillet
