/*
 * Sorts each group read for an entity into the fields all kinds share, or on to the virtual
 * ReadGroup of its kind, so a kind never sees codes 6, 8, 48, 60 or 62.
 */
#include "convlib/dxf/dxf_entity.h"

#include "convlib/dxf/dxf_extents.h"

namespace farrow {

void TEntity::TakeGroup(const TDxfGroup& group) {
  switch (group.code) {
    case 6: linetype_ = group.value; break;
    case 8: layer_ = group.value; break;
    case 48: linetypeScale_ = DxfNumber(group.value); break;
    case 60: visibility_ = DxfInteger(group.value); break;
    case 62: colour_ = DxfInteger(group.value); break;
    default: ReadGroup(group); break;
  }
}

bool ReadPointGroup(const TDxfGroup& group, int32_t base, TDxfPoint& point) {
  if (group.code == base) {
    point.x = DxfNumber(group.value);
  } else if (group.code == base + 10) {
    point.y = DxfNumber(group.value);
  } else if (group.code == base + 20) {
    // Z still counts as taken: with base 10, code 30 returns true and the caller looks no further.
    CheckNumber(group);
  } else {
    return false;
  }
  return true;
}

void CheckNumber(const TDxfGroup& group) { static_cast<void>(DxfNumber(group.value)); }

void CheckInteger(const TDxfGroup& group) { static_cast<void>(DxfInteger(group.value)); }

TDxfExtents TEntity::AreaBounds(const TDrawContext& /*context*/) const { return {}; }

}  // namespace farrow
