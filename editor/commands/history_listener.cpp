/*
 * Passes the code of a failed creation on to ShowFailureMessage.
 */
#include "editor/commands/history_listener.h"

#include "editor/commands/failure_messages.h"

namespace quillet {

void HistoryListener::ShowFailure(uint8_t code) { ShowFailureMessage(code); }

}  // namespace quillet
