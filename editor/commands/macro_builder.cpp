/*
 * Gathers commands that have already been carried out into one macro; the first failure undoes
 * those gathered so far, and Finish then reports its code.
 */
#include "editor/commands/macro_builder.h"

namespace quillet {

MacroBuilder::MacroBuilder() : macro_(std::make_unique<CmdMacro>()) {}

bool MacroBuilder::Add(CommandOutcome child) {
  if (failed()) {
    // The late child's change is already in the document, so dropping the command alone would
    // leave it there.
    if (child.succeeded()) child.TakeCommand()->undo();
    return false;
  }
  if (!child.succeeded()) {
    failureCode_ = child.code();
    RollBack();
    return false;
  }
  macro_->append(child.TakeCommand());
  return true;
}

void MacroBuilder::RollBack() {
  macro_->undo();
  macro_.reset();
}

CommandOutcome MacroBuilder::Finish() && {
  if (failed()) return CommandOutcome::Failure(failureCode_);
  return CommandOutcome::Success(std::move(macro_));
}

}  // namespace quillet
