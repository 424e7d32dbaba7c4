/*
 * Decides for one entity whether it is drawn and with which dashes. Select filters by kind,
 * visibility and layer, then passes the layer it settled on to DashPattern. There, a table lookup
 * that finds nothing gives an empty pattern, so the entity is still drawn, but solid.
 */
#include "convlib/dxf/dxf_selection.h"

#include "convlib/dxf/layer_table.h"
#include "convlib/strokes/conv_status.h"
#include "convlib/strokes/conversion.h"

namespace farrow {
namespace {

constexpr int32_t kInvisible = 1;

bool IsByBlock(std::string_view linetype) {
  constexpr std::string_view kByBlock = "BYBLOCK";
  if (linetype.size() != kByBlock.size()) return false;
  for (std::size_t i = 0; i < linetype.size(); ++i) {
    const char c = linetype[i];
    if ((c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c) != kByBlock[i]) return false;
  }
  return true;
}

}  // namespace

TSelection TEntitySelector::Select(const TEntity& entity, const std::string_view* insertLayer) const {
  switch (entity.Kind()) {
    case TEntityKind::Vertex:
    case TEntityKind::Seqend: return {};          // drawn by their polyline
    // Returns before the visibility and layer checks, so neither the reference's own visibility
    // nor its layer stops its block here.
    case TEntityKind::Insert: return {true, {}};  // its block's entities are selected one by one
    default: break;
  }
  std::string_view layer = entity.Layer();
  // Entities on layer "0" of a block belong to the layer that places the block.
  if (insertLayer != nullptr && layer == "0") layer = *insertLayer;
  // Tested before the empty-layer check, so an invisible entity without a layer is skipped instead
  // of raising a syntax error.
  if (entity.Visibility() == kInvisible) return {};
  if (layer.empty()) RaiseStatus(FARROW3_STATUS_DXF_SYNTAX);
  if (!IsLayerSelected(layer, layers_, CurrentTextLocale())) return {};
  return {true, DashPattern(entity, layer, insertLayer)};
}

TDashPattern TEntitySelector::DashPattern(const TEntity& entity, std::string_view layer,
                                          const std::string_view* insertLayer) const {
  if (!tables_.Layers()) return {};
  const bool byBlock = insertLayer != nullptr && IsByBlock(entity.Linetype());
  if (byBlock) layer = *insertLayer;
  const TTableLayer* layerRecord = tables_.FindLayer(layer);
  // Comes before the entity's own linetype is used: a layer without a record or linetype gives
  // solid even when the entity names one.
  if (layerRecord == nullptr || layerRecord->linetype.empty()) return {};
  std::string_view linetypeName = entity.Linetype();
  if (linetypeName.empty() || byBlock) linetypeName = layerRecord->linetype;
  if (!tables_.Linetypes()) return {};
  const TTableLType* linetype = tables_.FindLinetype(linetypeName);
  if (linetype == nullptr) return {};
  if (linetype->shapeFlags != 0) {
    // Shapes and texts in a pattern are not drawn: the entity is drawn solid.
    driver_.StoreWarning(FARROW3_STATUS_DXF_COMPLEX_LINETYPE);
    return {};
  }
  if (!linetype->HasElements() || linetype->ElementCount() == 0) return {};
  // The two scales multiply: 2 in the header and 0.5 on the entity give 1.
  return {linetype, header_.LinetypeScale() * entity.LinetypeScale()};
}

}  // namespace farrow
