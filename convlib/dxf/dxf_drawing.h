#pragma once
// The drawing passes over a DXF drawing's entities. Pass 0 draws every
// entity at its own coordinates and measures the drawing's extents (curves
// are only measured there); pass 1 draws the fills and pass 2 the curves,
// both at the output scale the extents give. Block references expand their
// block's entities through the same three passes, placed by the stack of
// references being drawn.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "convlib/dxf/blockssec.h"
#include "convlib/dxf/dxf_entity_insert.h"
#include "convlib/dxf/dxf_extents.h"
#include "convlib/dxf/dxf_selection.h"
#include "convlib/strokes/conv_options.h"

namespace farrow {

class TDxfDrawing : public TBlockReferences {
 public:
  // Nesting depth of block references beyond which a drawing is taken as
  // referring to blocks that cannot be resolved.
  static constexpr std::size_t kMaxNesting = 64;
  // Units of work one drawing may take: an entity drawn, a point drawn or
  // placed by a reference, a dash element taken, a spline basis term.
  static constexpr uint64_t kWorkBudget = uint64_t{1} << 24;

  // `text` gives TEXT and MTEXT their styles, stroke fonts and warnings.
  TDxfDrawing(const TConvOptions& options, bool extended, const TEntitySelector& selector,
              const TBlocksSec& blocks, TTextResources& text, TVectMg& output);

  // Runs the three passes over the drawing's entity list.
  void Draw(const TEntitySlots& entities);

  // Draws the block of `insert` in every row and column. Raises
  // FARROW3_STATUS_DXF_BLOCK_MISSING, with the cause as its detail, for a
  // block that does not exist, one that is being drawn already (it refers
  // to itself) or nesting deeper than kMaxNesting.
  void Expand(const TEntityInsert& insert) override;

  const TDxfExtents& Extents() const { return extents_; }

 private:
  // One reference being drawn.
  struct TBlockInfo {
    std::size_t block;
    std::string_view layer;
    TDxfPoint insertion, base;
    double scaleX, scaleY;
    double columnSpacing, rowSpacing;
    double cos, sin;
    int32_t column = 0, row = 0;
  };
  // Work lists of one nesting level.
  struct TScratch {
    TVectMg drawn, dashed;
  };
  // A block drawn for a layer with given extents that produced no point at
  // all: it produces none again under the same layer and extents.
  struct TInertBlock {
    std::size_t block;
    std::string_view layer;
    std::array<uint64_t, 4> extents;
    bool hasPoints;
    auto operator<=>(const TInertBlock&) const = default;
  };

  void RunPasses(const TEntitySlots& slots);
  void DrawEntity(const TEntitySlots& slots, std::size_t index, int pass);
  bool OutputScale(TOutputScale& scale);
  void Transform(TVectMg& points) const;
  // The corners of an area's bounds, placed by the references around it,
  // widen the extents.
  void WidenByArea(const TEntity& entity, const TDrawContext& context);
  TScratch& ScratchOfLevel(std::size_t level);
  TInertBlock InertKey(std::size_t block, std::string_view layer) const;
  bool DrawCopy(const TBlock& block, const TInertBlock& key);

  const TConvOptions& options_;
  const TEntitySelector& selector_;
  const TBlocksSec& blocks_;
  TVectMg& output_;
  TDrawContext context_;
  TWorkBudget budget_{kWorkBudget};
  TDxfExtents extents_;  // as measured so far
  std::vector<TBlockInfo> stack_;
  std::vector<std::unique_ptr<TScratch>> scratch_;
  std::set<TInertBlock> inert_;
  uint64_t produced_ = 0;  // points drawn so far, before placing
};

}  // namespace farrow
