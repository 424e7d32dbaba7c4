/*
 * Fills a block reference from its groups and, when drawn, hands the whole object to the block
 * expander of the context.
 */
#include "convlib/dxf/dxf_entity_insert.h"

namespace farrow {

void TEntityInsert::ReadGroup(const TDxfGroup& group) {
  if (ReadPointGroup(group, 10, insertionPoint_)) return;
  switch (group.code) {
    case 2: blockName_ = group.value; break;
    case 41: scaleX_ = DxfNumber(group.value); break;
    case 42: scaleY_ = DxfNumber(group.value); break;
    case 43: scaleZ_ = DxfNumber(group.value); break;
    case 44: columnSpacing_ = DxfNumber(group.value); break;
    case 45: rowSpacing_ = DxfNumber(group.value); break;
    case 50: rotation_ = DxfNumber(group.value); break;
    case 66: attributesFollow_ = DxfInteger(group.value); break;
    case 70: columns_ = DxfInteger(group.value); break;
    case 71: rows_ = DxfInteger(group.value); break;
    default: break;
  }
}

// The block's entities go straight to the conversion's points; the
// reference itself has none.
void TEntityInsert::Draw(TVectMg& /*points*/, const TDrawContext& context) const {
  // The pointer is null by default and used here without a test, so it must be set before a list
  // holding an INSERT is drawn.
  context.blocks->Expand(*this);
}

}  // namespace farrow
