#pragma once
// The ENTITIES section of a DXF drawing: the entity list that is drawn.
#include "convlib/dxf/dxf_entity_factory.h"

namespace farrow {

class TEntitiesSec {
 public:
  // Reads the section's groups up to and including "0"/"ENDSEC". Raises
  // FARROW3_STATUS_DXF_SYNTAX for "BLOCK" or "ENDBLK" in it or a bad value.
  void Read(TDxfList& list, TEntityFactory& factory);

  const TEntitySlots& Entities() const { return entities_; }

 private:
  TEntitySlots entities_;
};

}  // namespace farrow
