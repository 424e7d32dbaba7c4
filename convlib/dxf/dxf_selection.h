#pragma once
// Which entities are drawn, and with which dash pattern: by visibility, the
// caller's layer selection, and the linetype of the entity or its layer.
#include <string_view>

#include "convlib/dxf/dxf_entity.h"
#include "convlib/dxf/dxf_linetype.h"
#include "convlib/dxf/headersec.h"
#include "convlib/dxf/tablessec.h"

namespace farrow {

class TConversion;

struct TSelection {
  bool draw = false;
  TDashPattern dash;  // no linetype: solid
};

class TEntitySelector {
 public:
  // `layers`: the caller's layer table, null for every layer. Warnings go
  // to `driver`.
  TEntitySelector(const THeaderSec& header, const TTablesSec& tables, const TMcLayerTable* layers,
                  TConversion& driver)
      : header_(header), tables_(tables), layers_(layers), driver_(driver) {}

  // `insertLayer`: the layer of the innermost block reference while a
  // block is drawn, null outside blocks. Raises FARROW3_STATUS_DXF_SYNTAX
  // for a drawn entity without a layer.
  TSelection Select(const TEntity& entity, const std::string_view* insertLayer) const;

 private:
  TDashPattern DashPattern(const TEntity& entity, std::string_view layer,
                           const std::string_view* insertLayer) const;

  const THeaderSec& header_;
  const TTablesSec& tables_;
  const TMcLayerTable* layers_;
  TConversion& driver_;
};

}  // namespace farrow
