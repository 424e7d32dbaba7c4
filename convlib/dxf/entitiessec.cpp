/*
 * Splits the section into entity slots: each code-0 group opens a slot through the factory, and
 * the groups after it fill the newest one.
 */
#include "convlib/dxf/entitiessec.h"

#include "convlib/farrow3.h"
#include "convlib/strokes/conv_status.h"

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
