#pragma once
// The abstract drawing object. Every object keeps its source strokes (the
// geometry the user edits) and its marking strokes (what the laser traces:
// the source after bold processing), derived by rebuild(). Everything that
// draws, hit-tests, saves, counts points or checks the editing area works on
// these two lists.
//
// The virtual operations below keep their slot order; each comment states
// the base behaviour, which the kinds named replace.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "editor/model/affine.h"
#include "editor/model/bold_generator.h"
#include "editor/model/model_settings.h"
#include "editor/model/params.h"
#include "editor/model/vec_point.h"

namespace quillet {

class KxFont;
class MdlGroup;
class Model;
struct ParamArc;
struct ParamCircle;
struct ParamFont;
struct ParamRect;

using ModelPtrList = std::vector<std::unique_ptr<Model>>;

struct Handle {
  int32_t x = 0;
  int32_t y = 0;
  uint8_t flag = 0;
};
using HandleArray = std::array<Handle, 8>;
using HandleVisibility = std::array<bool, 8>;

struct BoundingBox {
  int32_t minX = 0;
  int32_t minY = 0;
  int32_t maxX = 0;
  int32_t maxY = 0;
  friend bool operator==(const BoundingBox&, const BoundingBox&) = default;
};

// The eight handles of a box with corner (x, y), turned by `angle` radians,
// of the given height and width: the corners 0, 2, 4, 6 counter-clockwise
// from (x, y) up the height first, each followed by the middle of the side
// to the next corner. Corners are truncated toward zero.
HandleArray HandleLayout(int32_t x, int32_t y, double angle, int32_t height, int32_t width);

// Widens `united` (none: takes `box`) to cover `box`.
void UniteBox(std::optional<BoundingBox>& united, const BoundingBox& box);

struct PointHit {
  VecPoint point;
  bool endpoint = false;  // the first or the last point of the stroke
};

struct PointIndexHit {
  int index = -1;  // -1: none
  bool endpoint = false;
};

// A child taken out of its group: the caller owns it now.
struct RemovedChild {
  std::unique_ptr<Model> child;
  int index = -1;
};

class Model {
 public:
  explicit Model(const ModelSettings* settings);
  // destroy: frees the strokes (a group also destroys its children).
  virtual ~Model();
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;

  // A new object of the same kind with the same name, settings blocks and
  // kind parameters, rebuilt; it has no parent.
  virtual std::unique_ptr<Model> clone() const = 0;

  // --- children (base: a leaf has none) ---
  virtual const ModelPtrList* children() const;                            // none
  virtual int indexOfChild(const Model* child) const;                      // 0
  virtual void addChild(std::unique_ptr<Model> child);                     // nothing (the child is dropped)
  virtual void insertChild(std::unique_ptr<Model> child, int index);       // nothing
  virtual bool deleteChild(Model* child);                                  // false
  virtual RemovedChild removeChild(Model* child);                          // {none, 0}
  virtual ModelPtrList clearChildren();                                    // nothing to release
  virtual Model* childAt(const VecPoint& point, int32_t tolerance) const;  // none

  // --- hit tests ---
  // Any marking stroke (its straight segments and spline curves) passes
  // within `tolerance` of `point`.
  virtual bool hitTest(const VecPoint& point, int32_t tolerance) const;
  // Any marking point lies strictly inside the rectangle of the two corners.
  virtual bool hitTestRect(const VecPoint& corner1, const VecPoint& corner2) const;
  virtual std::optional<PointHit> pointNear(const VecPoint& point, int32_t tolerance) const;  // none
  virtual PointIndexHit pointIndexNear(const VecPoint& point, int32_t tolerance) const;       // -1
  virtual std::optional<VecPoint> pointAt(int index) const;                                   // none

  // --- handles and extent ---
  // Places the handles on the bounding box (angle 0); false without one.
  virtual bool updateHandles();
  virtual HandleVisibility handleVisibility() const;  // all false
  // Over all points of the source strokes; none when there are none.
  virtual std::optional<BoundingBox> boundingBox() const;
  // The first visible handle within `tolerance`, or -1.
  virtual int handleAt(const VecPoint& point, int32_t tolerance) const;
  virtual void setHandleMode(bool on);   // store
  virtual bool handleMode() const;       // true
  virtual VecPoint anchorPoint() const;  // (0, 0)

  // --- geometry changes; each ends with the kind's rebuild ---
  virtual ModelResult transform(const Affine& matrix);                      // NotApplicable
  virtual ModelResult move(int32_t dx, int32_t dy);                         // NotApplicable
  virtual ModelResult rotate(int32_t angle);                                // Ok, nothing done
  virtual ModelResult rotateAbout(int32_t angle, int32_t cx, int32_t cy);   // Ok, nothing done
  virtual ModelResult scale(int32_t percent);                               // Ok, nothing done
  virtual ModelResult scaleAbout(int32_t percent, int32_t cx, int32_t cy);  // Ok, nothing done
  virtual ModelResult rebuild();                                            // Ok

  // --- parameter blocks ---
  virtual ModelResult setRectParam(const ParamRect& param);      // NotApplicable
  virtual ModelResult setCircleParam(const ParamCircle& param);  // NotApplicable
  virtual ModelResult setArcParam(const ParamArc& param);        // NotApplicable
  virtual ModelResult setFontParam(const ParamFont& param);      // NotApplicable
  virtual ModelResult setBoldParam(const ParamBold& param);      // BoldUnsupported
  virtual ModelResult setHatchParam(const ParamHatch& param);    // NotApplicable
  virtual ModelResult setMarkerFont(KxFont* font);               // Ok
  virtual bool canBold() const;                                  // true

  // Places the eight handles on the box with corner (x, y), turned by
  // `angle` radians, of the given height and width.
  virtual void layoutHandles(int32_t x, int32_t y, double angle, int32_t height, int32_t width);

  // --- fields ---
  const std::u16string& name() const { return name_; }
  void setName(std::u16string name) { name_ = std::move(name); }
  MdlGroup* parent() const { return parent_; }
  const ParamHatch& hatchParam() const { return hatch_; }
  const ParamBold& boldParam() const { return bold_; }
  bool showsPoints() const { return showsPoints_; }
  const StrokeList& sourceStrokes() const { return source_; }
  const StrokeList& markingStrokes() const { return marking_; }
  const HandleArray& handles() const { return handles_; }
  const ModelSettings* settings() const { return settings_; }

  // The settings blocks as a logo file stores them: taken as they are,
  // without rebuilding and without passing them to children.
  void restoreBold(const ParamBold& bold) { bold_ = bold; }
  void restoreHatch(const ParamHatch& hatch) { hatch_ = hatch; }

 protected:
  // Bold (through the settings' generator) or a copy of the source, then the
  // area check: the common end of every kind's rebuild.
  ModelResult buildMarking(const std::optional<ExactArc>& figure = std::nullopt);
  // Every marking point within the editing area (borders included).
  bool markingInsideArea() const;
  // The defaults of new objects from the machine settings.
  void applyBoldDefaults();
  void applyHatchDefaults();
  // Name and settings blocks of `other`, for clones.
  void copyCommonFrom(const Model& other);

  std::u16string name_;
  MdlGroup* parent_ = nullptr;
  ParamHatch hatch_;
  ParamBold bold_;
  bool showsPoints_ = false;
  bool handleMode_ = false;
  StrokeList source_;
  StrokeList marking_;
  HandleArray handles_{};
  const ModelSettings* settings_;

 private:
  friend class MdlGroup;  // sets parent_ of its children
};

// Marking points of a subtree: the sum over all marking strokes of all leaves.
std::size_t MarkingPointCount(const Model& model);

}  // namespace quillet
