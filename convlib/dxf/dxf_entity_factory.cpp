/*
 * Turns type names into entity objects and builds entity lists from them. OpenSlot appends a slot
 * and PassToNewestSlot feeds groups to the last one, so a slot has to be opened before the groups
 * of its entity arrive. Type names are matched exactly, case included.
 */
#include "convlib/dxf/dxf_entity_factory.h"

#include "convlib/dxf/dxf_entity_curves.h"
#include "convlib/dxf/dxf_entity_hatch.h"
#include "convlib/dxf/dxf_entity_insert.h"
#include "convlib/dxf/dxf_entity_lines.h"
#include "convlib/dxf/dxf_entity_mtext.h"
#include "convlib/dxf/dxf_entity_polylines.h"
#include "convlib/dxf/dxf_entity_solid.h"
#include "convlib/dxf/dxf_entity_spline.h"
#include "convlib/dxf/dxf_entity_text.h"

namespace farrow {

std::unique_ptr<TEntity> MakeDxfEntity(std::string_view typeName) {
  // Calling front() on an empty view is undefined, so this test has to come first.
  if (typeName.empty()) return nullptr;
  switch (typeName.front()) {
    case 'A':
      if (typeName == "ARC") return std::make_unique<TEntityArc>();
      break;
    case 'C':
      if (typeName == "CIRCLE") return std::make_unique<TEntityCircle>();
      break;
    case 'E':
      if (typeName == "ELLIPSE") return std::make_unique<TEntityEllipse>();
      break;
    case 'H':
      if (typeName == "HATCH") return std::make_unique<TEntityHatch>();
      break;
    case 'I':
      if (typeName == "INSERT") return std::make_unique<TEntityInsert>();
      break;
    case 'L':
      if (typeName == "LINE") return std::make_unique<TEntityLine>();
      if (typeName == "LWPOLYLINE") return std::make_unique<TEntityLWPolyline>();
      break;
    case 'M':
      if (typeName == "MTEXT") return std::make_unique<TEntityMText>();
      break;
    case 'P':
      if (typeName == "POLYLINE") return std::make_unique<TEntityPolyline>();
      break;
    case 'R':
      if (typeName == "RAY") return std::make_unique<TEntityRay>(false);
      break;
    case 'S':
      if (typeName == "SEQEND") return std::make_unique<TEntitySeqend>();
      if (typeName == "SOLID") return std::make_unique<TEntitySolid>();
      if (typeName == "SPLINE") return std::make_unique<TEntitySpline>();
      break;
    case 'T':
      if (typeName == "TEXT") return std::make_unique<TEntityText>();
      break;
    case 'V':
      if (typeName == "VERTEX") return std::make_unique<TEntityVertex>();
      break;
    case 'X':
      // XLINE and RAY share one class; the argument tells whether the line runs both ways.
      if (typeName == "XLINE") return std::make_unique<TEntityRay>(true);
      break;
    default: break;
  }
  return nullptr;
}

void TEntityFactory::OpenSlot(TEntitySlots& slots, std::string_view typeName) {
  std::unique_ptr<TEntity> entity = MakeDxfEntity(typeName);
  if (entity) {
    // The size before push_back is the entity's own position; a POLYLINE counts on it to find the
    // vertices that follow.
    entity->SetSlotIndex(slots.size());
  } else if (firstUnsupported_.empty()) {
    firstUnsupported_ = typeName;
  }
  // Null is pushed too. For ARC, an unknown type and LINE the list becomes entity, null, entity,
  // with LINE at index 2, and the groups of the unknown type do not reach the ARC.
  slots.push_back(std::move(entity));
}

void PassToNewestSlot(TEntitySlots& slots, const TDxfGroup& group) {
  if (!slots.empty() && slots.back()) slots.back()->TakeGroup(group);
}

}  // namespace farrow
