#pragma once
// What the three parametric shapes (rectangle, ellipse, arc) share: their
// defaults, how they take bold and hatch settings, and the bounds of their
// polygon approximation. Each shape derives its one source stroke from its
// parameter block and rebuilds it on every change.
#include <cstdint>

#include "editor/model/model.h"

namespace quillet {

// The property number on the closing point of a rectangle or an ellipse.
inline constexpr uint8_t kClosingProperty = 1;

class MdlShape : public Model {
 public:
  // Bold and hatch settings from the machine defaults; construction points
  // are not shown.
  explicit MdlShape(const ModelSettings* settings);

  HandleVisibility handleVisibility() const override;  // all eight
  // Stores the settings and rebuilds; any non-zero state counts as on.
  ModelResult setBoldParam(const ParamBold& param) override;
  // Stores the settings: they are kept, copied and saved, but shapes make no
  // hatch strokes of their own.
  ModelResult setHatchParam(const ParamHatch& param) override;

 protected:
  // The curve resolution in µm: the spot size of the current machine model.
  // A polygon segment aims at ten times this length.
  int32_t curveResolution() const;

  // A segment count for `wanted` segments, bounded so that sizes far beyond
  // any editing area (from a damaged file or an extreme scale) cannot make
  // the stroke exhaust memory. The bound is a multiple of 4.
  static int32_t BoundedSegmentCount(double wanted);
};

}  // namespace quillet
