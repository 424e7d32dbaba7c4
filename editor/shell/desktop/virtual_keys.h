#pragma once
// Qt's keys as the director's key codes (editor/editing/key_codes.h).
#include "editor/editing/tools/key_codes.h"

namespace quillet {

// The virtual-key number of a Qt key, or 0 for keys the editor never reads.
int VirtualKeyOf(int qtKey);

}  // namespace quillet
