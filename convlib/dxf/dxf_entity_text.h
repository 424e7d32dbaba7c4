#pragma once
// TEXT: one line of text in the stroke fonts, placed by its justification
// between its two alignment points.
#include <string_view>

#include "convlib/dxf/dxf_entity.h"

namespace farrow {

class TEntityText : public TEntity {
 public:
  TEntityText() : TEntity(TEntityKind::Text, "TEXT") {}
  // Raises FARROW3_STATUS_DXF_SYNTAX for a justification outside the table
  // of horizontal (0 left, 1 centre, 2 right, 3 aligned, 4 middle, 5 fit)
  // and vertical (0 base line, 1 bottom, 2 middle, 3 top) ones; the last
  // three horizontal ones take only the base line.
  void Draw(TVectMg& points, const TDrawContext& context) const override;

 protected:
  void ReadGroup(const TDxfGroup& group) override;

 private:
  std::string_view text_;
  std::string_view style_ = "STANDARD";
  TDxfPoint first_, second_;  // alignment points
  double height_ = 0;
  double widthFactor_ = 1.0;
  double rotation_ = 0;  // degrees
  int32_t generationFlags_ = 0;
  int32_t horizontal_ = 0;
  int32_t vertical_ = 0;
};

}  // namespace farrow
