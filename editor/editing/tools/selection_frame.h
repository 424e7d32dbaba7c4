#pragma once
// The selection as the editing tools handle it: a rectangle that may be
// turned, with eight handles, rebuilt from the selection after every
// redraw. A single object gives its own frame and says which handles it
// shows; several objects give the union of their bounding boxes, upright,
// with every handle hidden. A single arc is edited through its start,
// middle and end points instead (arc mode).
//
// Handles in the frame's own axes (x along the width, y along the height,
// origin at handle 0): 0 (0, 0), 1 (0, h/2), 2 (0, h), 3 (w/2, h),
// 4 (w, h), 5 (w, h/2), 6 (w, 0), 7 (w/2, 0).
#include <optional>
#include <vector>

#include "editor/editing/viewer/rubber_band.h"
#include "editor/editing/viewer/view_transform.h"
#include "editor/model/model.h"

namespace quillet {

// What the mouse holds of the frame besides the handles 0..7 (4 turns the
// frame, the others resize it) and the arc's points 9..11.
inline constexpr int kMoveHandle = 8;
inline constexpr int kProportionalHandle = 12;  // handle 6 keeping the width-to-height ratio
inline constexpr int kNoHandle = 255;

struct FrameBox {
  int32_t x = 0;  // handle 0, µm
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  double angle = 0.0;  // radians, counter-clockwise

  HandleArray Handles() const { return HandleLayout(x, y, angle, height, width); }
  // The angle in thousandths of a degree.
  int32_t Tilt() const;
  friend bool operator==(const FrameBox&, const FrameBox&) = default;
};

// The points through which an arc is edited.
struct ArcPoints {
  VecPoint centre;
  VecPoint start;
  VecPoint middle;
  VecPoint end;
};

class SelectionFrame {
 public:
  // Takes the frame of `selection` and holds the body (kMoveHandle).
  void Rebuild(const std::vector<Model*>& selection);

  bool arcMode() const { return arcMode_; }
  // A single circle: it turns about its centre instead of handle 0.
  bool circle() const { return circle_; }
  const FrameBox& box() const { return box_; }
  const ArcPoints& arc() const { return arc_; }

  int kind() const { return kind_; }
  void SetKind(int kind) { kind_ = kind; }

  // The frame as it is drawn at rest: none in arc mode and for a single
  // object that shows no handle.
  std::optional<RubberBand> RestBand(const ViewTransform& transform) const;
  // `box` drawn with this frame's handles.
  RubberBand BandOf(const FrameBox& box, const ViewTransform& transform) const;

 private:
  void TakeSingle(Model& object);
  void TakeSeveral(const std::vector<Model*>& selection);

  bool present_ = false;  // false when nothing selected has an extent
  bool several_ = false;
  bool arcMode_ = false;
  bool circle_ = false;
  FrameBox box_;
  HandleVisibility visibility_{};
  ArcPoints arc_;
  int kind_ = kMoveHandle;
};

// The pixel of a model point.
PixelPoint PixelOf(const VecPoint& point, const ViewTransform& transform);

}  // namespace quillet
