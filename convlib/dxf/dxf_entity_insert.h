/*
 * Carries the placement of a block reference from reading to expansion: ReadGroup stores it, Draw
 * hands the object over and the accessors expose it.
 */
#pragma once
// INSERT: a reference to a block, placed, scaled, turned and repeated in
// rows and columns.
#include "convlib/dxf/dxf_entity.h"

namespace farrow {

class TEntityInsert : public TEntity {
 public:
  TEntityInsert() : TEntity(TEntityKind::Insert, "INSERT") {}
  void Draw(TVectMg& points, const TDrawContext& context) const override;

  std::string_view BlockName() const { return blockName_; }
  TDxfPoint InsertionPoint() const { return insertionPoint_; }
  double ScaleX() const { return scaleX_; }
  double ScaleY() const { return scaleY_; }
  double ColumnSpacing() const { return columnSpacing_; }
  double RowSpacing() const { return rowSpacing_; }
  double Rotation() const { return rotation_; }  // degrees, counter-clockwise
  // Given as read: a zero or negative count is not corrected here.
  int32_t Columns() const { return columns_; }
  int32_t Rows() const { return rows_; }

 protected:
  void ReadGroup(const TDxfGroup& group) override;

 private:
  // A view does not own its characters, so the text behind it must outlive the entity.
  std::string_view blockName_;
  TDxfPoint insertionPoint_;
  // Without groups of their own the scales stay 1.
  double scaleX_ = 1.0, scaleY_ = 1.0, scaleZ_ = 1.0;
  double columnSpacing_ = 0, rowSpacing_ = 0;
  double rotation_ = 0;
  int32_t attributesFollow_ = 0;
  int32_t columns_ = 1, rows_ = 1;
};

}  // namespace farrow
