/*
 * Reads entities up to "ENDSEC": a code-0 group names and opens the next slot, other codes go to
 * the newest one, and block delimiters raise.
 */
#include "convlib/entitiessec.h"

#include "convlib/conv_status.h"
#include "convlib/farrow3.h"

namespace farrow {

void TEntitiesSec::Read(TDxfList& list, TEntityFactory& factory) {
  for (TDxfGroup group = list.Next(); !group.Is(0, "ENDSEC"); group = list.Next()) {
    if (group.code != 0) {
      PassToNewestSlot(entities_, group);
    } else if (group.value == "BLOCK" || group.value == "ENDBLK") {
      RaiseStatus(FARROW3_STATUS_DXF_SYNTAX);
    } else {
      factory.OpenSlot(entities_, group.value);
    }
  }
}

}  // namespace farrow
