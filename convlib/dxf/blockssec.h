#pragma once
// The BLOCKS section of a DXF drawing: named entity lists that INSERT
// entities place.
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "convlib/dxf/dxf_entity_factory.h"

namespace farrow {

struct TBlock {
  std::string_view text;         // group 1
  std::string_view name;         // group 2
  std::string_view secondName;   // group 3
  std::string_view description;  // group 4
  std::string_view layer;        // group 8
  TDxfPoint basePoint;
  int32_t flags = 0;
  TEntitySlots entities;
};

class TBlocksSec {
 public:
  // Reads the section's groups up to and including "0"/"ENDSEC". Raises
  // FARROW3_STATUS_DXF_SYNTAX when it starts with anything but "BLOCK" or
  // "ENDSEC", or when a second section brings blocks too.
  void Read(TDxfList& list, TEntityFactory& factory);

  bool HasBlocks() const { return blocks_.has_value(); }
  const std::vector<TBlock>& Blocks() const { return *blocks_; }

  // Index of the first block whose name or second name is `name`.
  std::optional<std::size_t> Find(std::string_view name) const;

 private:
  // Reads one block after its "0"/"BLOCK"; returns the code-0 group that
  // ends it ("BLOCK" of the next block or "ENDSEC").
  TDxfGroup ReadBlock(TDxfList& list, TEntityFactory& factory, TBlock& block);

  std::optional<std::vector<TBlock>> blocks_;
  std::unordered_map<std::string_view, std::size_t> index_;
};

}  // namespace farrow
