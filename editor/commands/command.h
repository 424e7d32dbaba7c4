#pragma once
// The undoable change. A command is created by the factory, which performs
// the change while building it; afterwards the command only moves the
// document between the states before and after. Undo and redo cannot fail:
// every check happens when the command is created.
//
// Ownership: a command owns exactly the objects that are outside the document
// tree because of it (a deleted object while the deletion is done, an added
// object while the addition is undone, the replaced object or its replacement
// depending on the state). Destroying the command destroys those objects and
// nothing in the tree. Objects in the tree are referred to by plain pointer;
// they stay valid because every change of the tree goes through the history
// in order.

namespace quillet {

class Command {
 public:
  // destroy: releases the command and every object it owns.
  virtual ~Command();
  Command(const Command&) = delete;
  Command& operator=(const Command&) = delete;

  // Takes the change back.
  virtual void undo() = 0;
  // Makes the change again.
  virtual void redo() = 0;

 protected:
  Command() = default;
};

}  // namespace quillet
