#pragma once
// MTEXT: lines of text in the stroke fonts, wrapped at the entity's
// reference width and placed around its insertion point by its attachment
// point.
#include <string>
#include <string_view>

#include "convlib/dxf/dxf_entity.h"

namespace farrow {

class TEntityMText : public TEntity {
 public:
  TEntityMText() : TEntity(TEntityKind::MText, "MTEXT") {}
  // Raises FARROW3_STATUS_DXF_SYNTAX for an attachment point other than
  // 1..9 (top, middle, bottom rows of left, centre, right).
  void Draw(TVectMg& points, const TDrawContext& context) const override;

 protected:
  void ReadGroup(const TDxfGroup& group) override;

 private:
  std::string text_;  // groups 3 and 1, in the order read
  std::string_view style_ = "STANDARD";
  TDxfPoint insertion_;
  // The text's direction, not normalised: it scales too. Along X when the
  // entity gives none.
  TDxfPoint xAxis_{1, 0};
  // Set at group 101: the embedded object after it repeats group codes
  // with meanings of its own, which must not override the entity's.
  bool inEmbeddedObject_ = false;
  double height_ = 0;
  double referenceWidth_ = 0;
  int32_t attachment_ = 1;
};

}  // namespace farrow
