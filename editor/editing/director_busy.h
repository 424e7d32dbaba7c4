#pragma once
// Shows the director's busy indicator until the scope ends, however it ends.
#include "editor/editing/gui_feedback.h"

namespace quillet {

class DirectorBusy {
 public:
  explicit DirectorBusy(GuiFeedback& director) : director_(director) { director_.SetBusy(true); }
  ~DirectorBusy() { director_.SetBusy(false); }
  DirectorBusy(const DirectorBusy&) = delete;
  DirectorBusy& operator=(const DirectorBusy&) = delete;

 private:
  GuiFeedback& director_;
};

}  // namespace quillet
