/*
 * Draws entity lists into the output in three passes that share the extents: pass 0 widens them,
 * and the later passes derive their scale from them. Each entity is selected, drawn into the
 * scratch list of its nesting level, dashed if its line type asks for it, placed by the stack of
 * references and appended to the output. A block reference comes back in through Expand, which
 * pushes itself on the stack and runs all three passes over the block for each copy. A block
 * expanded during pass 0 is therefore scaled by the extents measured up to then.
 */
#include "convlib/dxf/dxf_drawing.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numbers>

#include "convlib/strokes/conv_status.h"
#include "convlib/strokes/rounding.h"

namespace farrow {
namespace {

bool IsCurve(TEntityKind kind) {
  return kind == TEntityKind::Arc || kind == TEntityKind::Circle || kind == TEntityKind::Ellipse ||
         kind == TEntityKind::LwPolyline || kind == TEntityKind::Polyline;
}

bool IsArea(TEntityKind kind) { return kind == TEntityKind::Hatch || kind == TEntityKind::Solid; }

// Which entities a pass handles: every one in pass 0, areas in pass 1,
// curves in pass 2.
bool HandledInPass(TEntityKind kind, int pass) {
  return pass == 0 || (pass == 1 && IsArea(kind)) || (pass == 2 && IsCurve(kind));
}

// A flat side gets the spot size, centred on where it lies.
void WidenFlatSide(double& size, double& low, double& high, double spot) {
  if (size != 0) return;
  size = spot;
  low -= spot / 2;
  high += spot / 2;
}

}  // namespace

TDxfDrawing::TDxfDrawing(const TConvOptions& options, bool extended, const TEntitySelector& selector,
                         const TBlocksSec& blocks, TTextResources& text, TVectMg& output)
    : options_(options), selector_(selector), blocks_(blocks), output_(output) {
  // The options hold thousandths of a millimetre; the context takes millimetres. The work size is
  // halved as well, so 500000 gives a half side of 250.
  context_.curves = TCurveRule{options.spotSize / 1000.0, extended};
  context_.clipHalfSide = options.workSize / 2000.0;
  // The context points at this object and its budget, so a copied or moved drawing would still
  // refer to the old one.
  context_.blocks = this;
  context_.budget = &budget_;
  context_.fill = {options.fillPitch / 1000.0, options.fillAxis};
  context_.text = &text;
}

void TDxfDrawing::Draw(const TEntitySlots& entities) { RunPasses(entities); }

void TDxfDrawing::RunPasses(const TEntitySlots& slots) {
  for (int pass = 0; pass < 3; ++pass) {
    for (std::size_t i = 0; i < slots.size(); ++i) DrawEntity(slots, i, pass);
  }
}

// Levels are held by pointer because a nested block can grow the vector while an outer DrawEntity
// still holds a reference to its own lists.
TDxfDrawing::TScratch& TDxfDrawing::ScratchOfLevel(std::size_t level) {
  while (scratch_.size() <= level) scratch_.push_back(std::make_unique<TScratch>());
  return *scratch_[level];
}

void TDxfDrawing::DrawEntity(const TEntitySlots& slots, std::size_t index, int pass) {
  const TEntity* entity = slots[index].get();
  if (entity == nullptr || !HandledInPass(entity->Kind(), pass)) return;
  // Spent before the selection, so entities that are not drawn use up budget too.
  budget_.Spend(1);
  const TSelection selection = selector_.Select(*entity, stack_.empty() ? nullptr : &stack_.back().layer);
  if (!selection.draw) return;

  TScratch& scratch = ScratchOfLevel(stack_.size());
  scratch.drawn.Clear();
  TDrawContext context = context_;
  context.slots = &slots;
  if (pass == 0) {
    entity->Draw(scratch.drawn, context);
    WidenByArea(*entity, context);
  } else {
    TOutputScale scale;
    // Without a scale, as when all points measured so far coincide, fills and curves are left out.
    if (!OutputScale(scale)) return;
    if (pass == 1) {
      entity->Fill(scratch.drawn, context, scale);
    } else {
      entity->DrawScaled(scratch.drawn, context, scale);
    }
  }
  TVectMg* points = &scratch.drawn;
  if (selection.dash.linetype != nullptr) {
    scratch.dashed.Clear();
    DashPoints(scratch.drawn, selection.dash, context_.curves.spot, budget_, scratch.dashed);
    points = &scratch.dashed;
  }
  // Counted before the early return for curves, so DrawCopy also notices a block whose curves have
  // only been measured.
  produced_ += points->Count();
  // Every point is drawn and placed by every reference around it.
  budget_.Spend(points->Count() * (1 + stack_.size()));
  // The whole stack is applied here and the points go straight to the output, so an outer level
  // must not place them again.
  if (!stack_.empty()) Transform(*points);
  if (pass == 0) {
    // Only pass 0 measures; points made at the output scale must not change the extents that scale
    // came from.
    for (const TVect& point : points->Points()) extents_.Widen(point);
    if (IsCurve(entity->Kind())) return;  // drawn in pass 2
  }
  for (const TVect& point : points->Points()) output_.Add(point);
}

void TDxfDrawing::WidenByArea(const TEntity& entity, const TDrawContext& context) {
  const TDxfExtents bounds = entity.AreaBounds(context);
  if (!bounds.hasPoints) return;
  TVectMg corners;
  // Two opposite corners would not do under a rotation: a unit square turned by 45 degrees has (0,
  // 0) and (1, 1) above each other, and only the other two corners show its width.
  for (const TDxfPoint corner : {TDxfPoint{bounds.minX, bounds.minY}, TDxfPoint{bounds.maxX, bounds.minY},
                                 TDxfPoint{bounds.maxX, bounds.maxY}, TDxfPoint{bounds.minX, bounds.maxY}}) {
    corners.Add(corner.x, corner.y, FARROW3_ATTR_INNER);
  }
  if (!stack_.empty()) Transform(corners);
  for (const TVect& point : corners.Points()) extents_.Widen(point);
}

// The output scale of the extents measured so far, the way the driver
// computes it from the finished drawing; false while the drawing has no
// extent at all.
bool TDxfDrawing::OutputScale(TOutputScale& scale) {
  if (!extents_.hasPoints) return false;
  double width = RoundToThousandth(extents_.maxX - extents_.minX);
  double height = RoundToThousandth(extents_.maxY - extents_.minY);
  if (width == 0 && height == 0) return false;
  const double spot = context_.curves.spot;
  // This widens the stored extents too, so Extents() reports the widened side. A height of 0 at y
  // = 5 with spot 0.3 becomes 4.85 to 5.15.
  WidenFlatSide(width, extents_.minX, extents_.maxX, spot);
  WidenFlatSide(height, extents_.minY, extents_.maxY, spot);
  switch (options_.ratio) {
    // The height's ratio comes first because sy is the first member. A sizeX of 200000 over a
    // width of 100 gives sx = 2.
    case RatioType::Free: scale = {options_.sizeY / 1000.0 / height, options_.sizeX / 1000.0 / width}; break;
    case RatioType::ByWidth: scale.sx = scale.sy = options_.sizeX / 1000.0 / width; break;
    case RatioType::ByHeight: scale.sx = scale.sy = options_.sizeY / 1000.0 / height; break;
    case RatioType::Kept: scale = {1.0, 1.0}; break;
  }
  return true;
}

// Every reference being drawn places the points, the innermost first.
void TDxfDrawing::Transform(TVectMg& points) const {
  for (std::size_t i = 0; i < points.Count(); ++i) {
    TVect& point = points[i];
    for (auto info = stack_.rbegin(); info != stack_.rend(); ++info) {
      // Spacing is added after scaling and before rotation, so the grid turns with the block but
      // is not stretched. With base 1, scale 2, column 1 and spacing 10, x = 3 becomes 14.
      const double x = (point.x - info->base.x) * info->scaleX + info->column * info->columnSpacing;
      const double y = (point.y - info->base.y) * info->scaleY + info->row * info->rowSpacing;
      point.x = x * info->cos - y * info->sin + info->insertion.x;
      point.y = x * info->sin + y * info->cos + info->insertion.y;
    }
  }
}

// The extents are compared by their bits, which keeps the order of the set strict even for NaN.
TDxfDrawing::TInertBlock TDxfDrawing::InertKey(std::size_t block, std::string_view layer) const {
  return {block,
          layer,
          {std::bit_cast<uint64_t>(extents_.minX), std::bit_cast<uint64_t>(extents_.minY),
           std::bit_cast<uint64_t>(extents_.maxX), std::bit_cast<uint64_t>(extents_.maxY)},
          extents_.hasPoints};
}

void TDxfDrawing::Expand(const TEntityInsert& insert) {
  const std::optional<std::size_t> index = blocks_.Find(insert.BlockName());
  if (!index) RaiseStatus(FARROW3_STATUS_DXF_BLOCK_MISSING, FARROW3_DETAIL_BLOCK_UNDEFINED);
  const bool cycle =
      std::any_of(stack_.begin(), stack_.end(), [&](const TBlockInfo& info) { return info.block == *index; });
  if (cycle) RaiseStatus(FARROW3_STATUS_DXF_BLOCK_MISSING, FARROW3_DETAIL_BLOCK_INSERTS_ITSELF);
  // The 64th nested reference is still drawn, the 65th raises.
  if (stack_.size() >= kMaxNesting)
    RaiseStatus(FARROW3_STATUS_DXF_BLOCK_MISSING, FARROW3_DETAIL_BLOCKS_TOO_DEEP);
  const TBlock& block = blocks_.Blocks()[*index];
  const double radians = insert.Rotation() * std::numbers::pi / 180;
  stack_.push_back({*index, insert.Layer(), insert.InsertionPoint(), block.basePoint, insert.ScaleX(),
                    insert.ScaleY(), insert.ColumnSpacing(), insert.RowSpacing(), std::cos(radians),
                    std::sin(radians)});
  bool more = true;
  // A row or column count of zero or less draws nothing.
  for (int32_t row = 0; more && row < insert.Rows(); ++row) {
    for (int32_t column = 0; more && column < insert.Columns(); ++column) {
      stack_.back().row = row;
      stack_.back().column = column;
      // The key is made anew for each copy because the copy before may have widened the extents.
      // Nested references have popped themselves by now, so back() is this reference again.
      more = DrawCopy(block, InertKey(*index, insert.Layer()));
    }
  }
  stack_.pop_back();
}

// Draws one copy of the block; false when it drew nothing and changed
// nothing, so that no other copy will (where a copy lands does not matter
// when it has no points).
bool TDxfDrawing::DrawCopy(const TBlock& block, const TInertBlock& key) {
  if (inert_.contains(key)) return false;
  const uint64_t producedBefore = produced_;
  const TDxfExtents extentsBefore = extents_;
  RunPasses(block.entities);
  // Extents are compared as well as points, since the bounds of an area can widen them without a
  // point being drawn.
  if (produced_ != producedBefore || !(extents_ == extentsBefore)) return true;
  inert_.insert(key);
  return false;
}

}  // namespace farrow
