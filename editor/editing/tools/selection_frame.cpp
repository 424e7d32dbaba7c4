/*
 * Derives the frame the editing tools hold from the current selection and turns it into a rubber
 * band for drawing. Rebuild clears the old state, then reads either one object or the union of
 * several; RestBand and BandOf work from what it stored. Sizes and angles stay in model units
 * until BandOf converts the handles to pixels.
 */
#include "editor/editing/tools/selection_frame.h"

#include <algorithm>
#include <cmath>

#include "editor/model/mdl_arc.h"
#include "editor/model/mdl_circle.h"
#include "editor/model/units.h"

namespace quillet {
namespace {

// The coordinates are widened to double before subtracting, so far apart handles cannot overflow
// int32_t. Offsets of 3 and 4 give 5.
int32_t Distance(const Handle& from, const Handle& to) {
  return RoundHalfAwayFromZero(
      std::hypot(static_cast<double>(to.x) - from.x, static_cast<double>(to.y) - from.y));
}

// The frame an object's handles describe: handle 0 is its corner, handle 6
// lies along its width and handle 2 along its height.
FrameBox FrameOfHandles(const HandleArray& handles) {
  const Handle& origin = handles[0];
  const Handle& alongWidth = handles[6];
  const Handle& alongHeight = handles[2];
  FrameBox box{origin.x, origin.y, Distance(origin, alongWidth), Distance(origin, alongHeight), 0.0};
  // The width edge gives the angle directly. With no width, the height edge is used less a quarter
  // turn: a height pointing straight up is at 90 degrees, so the frame's angle is 0. With neither,
  // the angle stays 0.
  if (box.width > 0) {
    box.angle = std::atan2(static_cast<double>(alongWidth.y) - origin.y,
                           static_cast<double>(alongWidth.x) - origin.x);
  } else if (box.height > 0) {
    box.angle = std::atan2(static_cast<double>(alongHeight.y) - origin.y,
                           static_cast<double>(alongHeight.x) - origin.x) -
                kPi / 2;
  }
  return box;
}

FrameBox FrameOfBox(const BoundingBox& box) {
  return {box.minX, box.minY, TruncateTowardZero(static_cast<double>(box.maxX) - box.minX),
          TruncateTowardZero(static_cast<double>(box.maxY) - box.minY), 0.0};
}

ArcPoints PointsOfArc(const MdlArc& arc) {
  const ParamArc& param = arc.arcParam();
  ArcPoints points;
  points.centre = {param.centreX, param.centreY, 0};
  // An arc without stroke points puts its three edit points on the centre, so front() and back()
  // are never called on an empty stroke.
  if (arc.sourceStrokes().empty() || arc.sourceStrokes().front().empty()) {
    points.start = points.middle = points.end = points.centre;
    return points;
  }
  const Line& stroke = arc.sourceStrokes().front();
  points.start = stroke.front();
  // The middle is taken by index, not by length: entry 2 of 5 points, and of 2 points entry 1,
  // which is also the end.
  points.middle = stroke[stroke.size() / 2];
  points.end = stroke.back();
  return points;
}

}  // namespace

int32_t FrameBox::Tilt() const { return RoundHalfAwayFromZero(angle * kHalfTurn / kPi); }

PixelPoint PixelOf(const VecPoint& point, const ViewTransform& transform) {
  return {transform.ToPixelX(point.x), transform.ToPixelY(point.y)};
}

void SelectionFrame::Rebuild(const std::vector<Model*>& selection) {
  // The held handle is reset too, so a kind given to SetKind does not outlive a rebuild.
  present_ = several_ = arcMode_ = circle_ = false;
  box_ = {};
  visibility_ = {};
  arc_ = {};
  kind_ = kMoveHandle;
  if (selection.size() == 1) {
    TakeSingle(*selection.front());
  } else if (selection.size() > 1) {
    TakeSeveral(selection);
  }
}

void SelectionFrame::TakeSingle(Model& object) {
  // Arcs are tested first and return early, which leaves box_ and visibility_ cleared.
  if (const auto* arc = dynamic_cast<const MdlArc*>(&object)) {
    arcMode_ = true;
    present_ = true;
    arc_ = PointsOfArc(*arc);
    return;
  }
  // The handles are refreshed before they are read below; if that fails, the object has no frame.
  if (!object.updateHandles()) return;
  present_ = true;
  circle_ = dynamic_cast<const MdlCircle*>(&object) != nullptr;
  box_ = FrameOfHandles(object.handles());
  visibility_ = object.handleVisibility();
}

void SelectionFrame::TakeSeveral(const std::vector<Model*>& selection) {
  std::optional<BoundingBox> united;
  for (const Model* object : selection) {
    if (const std::optional<BoundingBox> box = object->boundingBox()) UniteBox(united, *box);
  }
  // Objects without a box are passed over, and if none has one, present_ stays false.
  if (!united) return;
  present_ = true;
  several_ = true;
  box_ = FrameOfBox(*united);
}

std::optional<RubberBand> SelectionFrame::RestBand(const ViewTransform& transform) const {
  if (!present_ || arcMode_) return std::nullopt;
  const bool showsHandle =
      std::any_of(visibility_.begin(), visibility_.end(), [](bool shown) { return shown; });
  // Several objects keep their outline although their handles are hidden; a single object without
  // handles gets no band.
  if (!several_ && !showsHandle) return std::nullopt;
  return BandOf(box_, transform);
}

// The box is a parameter, so a changed box can be drawn while box_ keeps its value.
RubberBand SelectionFrame::BandOf(const FrameBox& box, const ViewTransform& transform) const {
  RubberBand band{RubberKind::SelectionFrame};
  const HandleArray handles = box.Handles();
  for (std::size_t i = 0; i < handles.size(); ++i) {
    band.points[i] = PixelOf({handles[i].x, handles[i].y, 0}, transform);
  }
  band.visibleHandles = visibility_;
  band.outline = true;
  return band;
}

}  // namespace quillet
