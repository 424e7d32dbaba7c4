#pragma once
// Spiral bold along a run of spline control points that is not an arc. Each
// curve segment between consecutive control points is sampled on the
// stroke's curve (stroke_curve.h) in n parameter steps, n = round(10 × chord
// length / T), and n = 2 when that gives less than 3. The arc length is
// summed from sample to sample; each time the sum reaches T the piece from
// the previous cut to the current sample is spiralled as a straight segment
// and the sum restarts at 0. The run's end point closes the last piece.
//
// Samples lie about T/10 apart along the curve, so a piece (at least one
// point of the writer's budget) follows within a few dozen samples: the
// budget bounds the sampling as well.
#include "editor/geometry/bold/bold_spiral_writer.h"

namespace quillet::bold {

// `run`: the run's start point, its spline points and its end point.
bool SpiralCurveRun(const Line& run, double period, SpiralWriter& writer);

}  // namespace quillet::bold
