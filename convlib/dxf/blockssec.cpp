/*
 * Reads the blocks of a drawing into a vector, then indexes them by both of their names for Find.
 * ReadBlock returns the group that ended a block, so Read can go on from it without losing the
 * start of the next one. Names are views, so the text behind them must outlive this object.
 */
#include "convlib/dxf/blockssec.h"

#include "convlib/farrow3.h"
#include "convlib/strokes/conv_status.h"

namespace farrow {
namespace {

[[noreturn]] void SyntaxError() { RaiseStatus(FARROW3_STATUS_DXF_SYNTAX); }

bool EndsBlocks(const TDxfGroup& group) { return group.Is(0, "BLOCK") || group.Is(0, "ENDSEC"); }

void ReadBlockHeader(TBlock& block, const TDxfGroup& group) {
  if (ReadPointGroup(group, 10, block.basePoint)) return;
  switch (group.code) {
    case 1: block.text = group.value; break;
    case 2: block.name = group.value; break;
    case 3: block.secondName = group.value; break;
    case 4: block.description = group.value; break;
    case 8: block.layer = group.value; break;
    case 70: block.flags = DxfInteger(group.value); break;
    default: break;
  }
}

}  // namespace

void TBlocksSec::Read(TDxfList& list, TEntityFactory& factory) {
  TDxfGroup group = list.Next();
  // An empty section leaves blocks_ unset, so a later section may still bring the blocks.
  if (group.Is(0, "ENDSEC")) return;
  if (!group.Is(0, "BLOCK") || blocks_) SyntaxError();
  blocks_.emplace();
  while (group.Is(0, "BLOCK")) group = ReadBlock(list, factory, blocks_->emplace_back());
  for (std::size_t i = 0; i < blocks_->size(); ++i) {
    // The first block of a name wins.
    index_.emplace((*blocks_)[i].name, i);
    // An earlier block's second name also beats a later block's first name, because emplace keeps
    // the entry already there.
    index_.emplace((*blocks_)[i].secondName, i);
  }
}

TDxfGroup TBlocksSec::ReadBlock(TDxfList& list, TEntityFactory& factory, TBlock& block) {
  TDxfGroup group = list.Next();
  for (; !EndsBlocks(group) && !group.Is(0, "ENDBLK"); group = list.Next()) {
    if (group.code == 0) {
      factory.OpenSlot(block.entities, group.value);
    } else if (block.entities.empty()) {
      // Header groups count only until the first entity opens; later groups belong to the newest
      // entity.
      ReadBlockHeader(block, group);
    } else {
      PassToNewestSlot(block.entities, group);
    }
  }
  // The groups of "ENDBLK" itself are not read.
  while (!EndsBlocks(group)) group = list.Next();
  return group;
}

std::optional<std::size_t> TBlocksSec::Find(std::string_view name) const {
  const auto found = index_.find(name);
  if (found == index_.end()) return std::nullopt;
  return found->second;
}

}  // namespace farrow
