#pragma once
// Spiral bold (method 1): every stroke becomes one stroke of spline control
// points that loops from side to side along it (bold_spiral_writer.h).
//
// A stroke is taken run by run. A run starts at the first point or at an
// interior straight point and covers the spline points after it up to the
// next point that is not one; c counts its points.
//   - With the exact figure of the object (a circle or an arc), the spiral
//     follows the figure instead of the points.
//   - A run that returns to its own start with c > 8, or an open run with
//     c > 6, that passes the arc test (bold_arc_fit.h) is spiralled as an
//     arc about the fitted centre, from the angle of its first point to that
//     of its last, turning the way its second point lies (a closed run as a
//     full circle).
//   - Other runs with c > 3 follow their curve (bold_spiral_curve.h).
//   - The rest is one straight segment.
// The adjustment of the ends is bold_spiral_adjust.h.
#include <optional>

#include "editor/geometry/bold/bold_fault.h"
#include "editor/geometry/bold/bold_settings.h"
#include "editor/model/bold_generator.h"

namespace quillet::bold {

// `strokes` are prepared: no property 3, merged, no lone spline points.
// TooManyPoints when the loops would not fit `budget` points.
StepFault AppendSpirals(const StrokeList& strokes, const std::optional<ExactArc>& figure,
                        const BoldSettings& settings, std::size_t budget, StrokeList& spirals);

}  // namespace quillet::bold
