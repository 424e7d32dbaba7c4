#pragma once
// The entities of a DXF drawing: the groups every entity shares, the
// operations every kind may override, and what drawing one needs from the
// drawing around it.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "convlib/dxf/dxf_curve_rule.h"
#include "convlib/dxf/dxf_fill_rule.h"
#include "convlib/dxf/dxf_tokens.h"
#include "convlib/dxf/dxf_work_budget.h"
#include "convlib/strokes/vect_mg.h"

namespace farrow {

enum class TEntityKind : uint8_t {
  Arc,
  Circle,
  Ellipse,
  Hatch,
  Insert,
  Line,
  LwPolyline,
  MText,
  Polyline,
  Ray,
  Seqend,
  Solid,
  Spline,
  Text,
  Vertex,
  XLine,
};

struct TDxfExtents;

struct TDxfPoint {
  double x = 0;
  double y = 0;
  bool operator==(const TDxfPoint&) const = default;
};

class TEntity;
class TEntityInsert;
class TTextResources;
// One list of entities (the drawing's or a block's), in file order. A slot
// without an entity stands for a type that is not converted.
using TEntitySlots = std::vector<std::unique_ptr<TEntity>>;

// Expands block references while the drawing passes run.
class TBlockReferences {
 public:
  virtual ~TBlockReferences() = default;
  virtual void Expand(const TEntityInsert& insert) = 0;
};

// What drawing an entity needs besides its own groups.
struct TDrawContext {
  TCurveRule curves;
  double clipHalfSide = 0;  // rays and construction lines are cut to this square around the origin
  const TEntitySlots* slots = nullptr;  // the list holding the entity
  TBlockReferences* blocks = nullptr;
  TWorkBudget* budget = nullptr;
  TFillRule fill;
  TTextResources* text = nullptr;
};

class TEntity {
 public:
  TEntity(TEntityKind kind, std::string_view typeName) : kind_(kind), typeName_(typeName) {}
  virtual ~TEntity() = default;
  TEntity(const TEntity&) = delete;
  TEntity& operator=(const TEntity&) = delete;

  // Points at the entity's own coordinates (first pass).
  virtual void Draw(TVectMg& /*points*/, const TDrawContext& /*context*/) const {}
  // Curves whose flattening depends on the output scale.
  virtual void DrawScaled(TVectMg& /*points*/, const TDrawContext& /*context*/,
                          TOutputScale /*scale*/) const {}
  // Fill lines of areas.
  virtual void Fill(TVectMg& /*points*/, const TDrawContext& /*context*/, TOutputScale /*scale*/) const {}
  // The bounds of an area that is filled later but has no outline drawn in
  // the first pass: they count for the drawing's extents all the same.
  virtual TDxfExtents AreaBounds(const TDrawContext& context) const;

  // One group of the entity: the shared groups (linetype, layer, linetype
  // scale, visibility, colour) here, all others to the kind.
  void TakeGroup(const TDxfGroup& group);

  TEntityKind Kind() const { return kind_; }
  std::string_view TypeName() const { return typeName_; }
  std::size_t SlotIndex() const { return slotIndex_; }
  void SetSlotIndex(std::size_t index) { slotIndex_ = index; }
  std::string_view Linetype() const { return linetype_; }
  std::string_view Layer() const { return layer_; }
  double LinetypeScale() const { return linetypeScale_; }
  int32_t Visibility() const { return visibility_; }

 protected:
  // Groups of the kind; others are ignored.
  virtual void ReadGroup(const TDxfGroup& /*group*/) {}

 private:
  TEntityKind kind_;
  std::string_view typeName_;
  std::size_t slotIndex_ = 0;
  std::string_view linetype_;
  std::string_view layer_;
  double linetypeScale_ = 1.0;
  int32_t visibility_ = 0;
  int32_t colour_ = -1;
};

// The entity of a type name, with its defaults; null for a type that is not
// converted.
std::unique_ptr<TEntity> MakeDxfEntity(std::string_view typeName);

// Reads X (code `base`) and Y (code `base` + 10) of a point; also takes
// its Z (code `base` + 20), which is read but not kept. False for other
// codes.
bool ReadPointGroup(const TDxfGroup& group, int32_t base, TDxfPoint& point);

// A count a drawing declares, as a size: a negative one declares nothing.
inline std::size_t DeclaredCount(int32_t count) { return count > 0 ? static_cast<std::size_t>(count) : 0; }

// Groups an entity takes without using them are read all the same: a
// malformed value is a syntax error like one in a group that is used.
void CheckNumber(const TDxfGroup& group);
void CheckInteger(const TDxfGroup& group);

}  // namespace farrow
