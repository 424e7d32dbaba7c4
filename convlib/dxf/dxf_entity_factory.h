#pragma once
// Makes the entity objects of entity lists and remembers the first type met
// that is not converted.
#include <memory>
#include <string_view>

#include "convlib/dxf/dxf_entity.h"

namespace farrow {

class TEntityFactory {
 public:
  // Opens a new slot in `slots` for the type `typeName`: an entity with
  // its defaults, or an empty slot for a type that is not converted.
  void OpenSlot(TEntitySlots& slots, std::string_view typeName);

  // The first type met that is not converted; empty when there was none.
  std::string_view FirstUnsupported() const { return firstUnsupported_; }

 private:
  std::string_view firstUnsupported_;
};

// Hands a group of an entity list to its newest slot (nothing when there
// is no slot yet or the newest is empty).
void PassToNewestSlot(TEntitySlots& slots, const TDxfGroup& group);

}  // namespace farrow
