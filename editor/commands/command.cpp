/*
 * Defines the virtual destructor through which commands are deleted by base pointer.
 */
#include "editor/commands/command.h"

namespace quillet {

Command::~Command() = default;

}  // namespace quillet
