#pragma once
// A group owns an ordered list of child objects: the drawing, listing and
// marking order. It has no strokes of its own; geometry, hit tests and
// settings pass through to the children. The document's root is a group
// without parent.
#include <array>

#include "editor/model/model.h"

namespace quillet {

class MdlGroup : public Model {
 public:
  explicit MdlGroup(const ModelSettings* settings);
  ~MdlGroup() override;

  std::unique_ptr<Model> clone() const override;
  const ModelPtrList* children() const override;
  int indexOfChild(const Model* child) const override;
  void addChild(std::unique_ptr<Model> child) override;
  // Before the child at `index`; a negative or too large index appends.
  void insertChild(std::unique_ptr<Model> child, int index) override;
  bool deleteChild(Model* child) override;
  RemovedChild removeChild(Model* child) override;  // {none, -1} for a stranger
  ModelPtrList clearChildren() override;
  Model* childAt(const VecPoint& point, int32_t tolerance) const override;
  bool hitTest(const VecPoint& point, int32_t tolerance) const override;
  bool hitTestRect(const VecPoint& corner1, const VecPoint& corner2) const override;
  bool updateHandles() override;
  HandleVisibility handleVisibility() const override;
  std::optional<BoundingBox> boundingBox() const override;
  void setHandleMode(bool on) override;
  ModelResult transform(const Affine& matrix) override;
  ModelResult move(int32_t dx, int32_t dy) override;
  ModelResult rotate(int32_t angle) override;
  ModelResult rotateAbout(int32_t angle, int32_t cx, int32_t cy) override;
  ModelResult scale(int32_t percent) override;
  ModelResult scaleAbout(int32_t percent, int32_t cx, int32_t cy) override;
  ModelResult rebuild() override;
  // Passes the settings to every child; BoldUnsupported when the group or a
  // child cannot be bold (the caller tells the user).
  ModelResult setBoldParam(const ParamBold& param) override;
  ModelResult setHatchParam(const ParamHatch& param) override;
  ModelResult setMarkerFont(KxFont* font) override;
  bool canBold() const override;

  // Bold settings of a new group from the machine settings.
  void applyDefaults();

  // Scales the children by dragging `handle` by (dx, dy), keeping the
  // opposite side of the handle box in place.
  ModelResult scaleByHandle(int handle, int32_t dx, int32_t dy);

  // The children's common bold settings, or those of the first child that
  // has bold on with the state 2 (mixed) when they differ.
  const ParamBold& boldSummary();
  void computeBoldSummary();

  // A block of 20 bytes the group carries for the logo file, uninterpreted.
  std::array<uint8_t, 20> parameterBlock{};

 private:
  // Applies `change` to every child (all of them, even after a failure):
  // Ok when every child said Ok, else OutOfArea.
  template <typename Change>
  ModelResult forEveryChild(Change&& change);
  void adopt(Model& child);

  ModelPtrList children_;
};

// True when every leaf below `model` (or `model` itself) is a polyline.
bool OnlyLinesBelow(const Model& model);

}  // namespace quillet
