#pragma once
// The path optimiser: rewrites the strokes of a point buffer so that the
// marker travels less and marks fewer useless points. It joins strokes that
// continue each other, removes repeated points, reorders and reverses strokes
// by a nearest-end rule, thins out dense middle points and marks short
// segments as curve points.
//
// Every pass takes a well-formed buffer (point_buffer.h); an overflowed
// buffer, or one holding more than kPointBufferCapacity entries, is refused
// with TooManyPoints, any other malformed one with Malformed, and the buffer
// stays as it was. An empty buffer is left alone.
//
// The cleanup and the middle-point passes are one sweep over the buffer
// each; the reordering answers each step from a spatial index over the
// stroke ends (end_index.h) instead of scanning all of them. Memory stays in
// proportion to the entries.
#include <cstdint>

#include "editor/geometry/optimiser/point_buffer.h"
#include "editor/model/vec_point.h"

namespace quillet {

// The options of the document's optimisation, as the settings keep them.
struct OptimizeOptions {
  bool deletePoints = true;  // joining and removal of repeated points
  bool reorder = true;       // nearest-end stroke order
  bool sparse = true;        // thin out middle points
  bool splinize = false;     // short segments become curve points
  int32_t sparseLevel = 0;   // µm: a middle point closer than this to both neighbours goes
  int32_t splineLevel = 0;   // µm: a middle point closer than this to both neighbours curves
};
static_assert(sizeof(OptimizeOptions) == 12);

enum class OptimiseStatus : uint8_t {
  Ok = 1,
  Malformed = 2,        // a stroke without both end marks, or entries between strokes
  TooManyPoints = 220,  // the strokes did not fit the buffer (count -1), or too many entries
};

enum class ReorderMode : uint8_t {
  NearestEnd = 0,  // the plain nearest-end rule
  Bold = 1,        // the bold generator's rule: marked ends wait until they touch the output
};

// Ok for a well-formed buffer, else the status every pass refuses it with.
OptimiseStatus CheckBuffer(const PointBuffer& buffer);

// All steps of the optimisation in their order, from `start` (the point the
// marker starts at): cleanup, reordering and cleanup again, sparsing,
// splinizing, then always the isolated-curve-point cleanup.
OptimiseStatus optimise(PointBuffer& buffer, const OptimizeOptions& options, const VecPoint& start);

// The point cleanup: joins strokes that meet end to start with both end
// attributes 0, then removes repeated points (a stroke of two equal points
// disappears).
OptimiseStatus CleanupPoints(PointBuffer& buffer);

// Takes the strokes one by one, each time the one with the chosen end (see
// ReorderMode) starting from where the previous one ended, reversed when that
// end is its last point.
OptimiseStatus reorder(PointBuffer& buffer, ReorderMode mode, const VecPoint& start);

// Among all first and last points, the index of the one nearest to `point`
// (the earlier entry on equal distance); -1 when there is none or the buffer
// has overflowed.
int32_t nearestEnd(const PointBuffer& buffer, const VecPoint& point);

// Removes every interior point closer than `level` to both of its neighbours
// as they stand when it is examined. Nothing happens for level <= 0.
OptimiseStatus SparsePoints(PointBuffer& buffer, int32_t level);

// Makes every interior point closer than `level` to both neighbours a curve
// point (attribute bit 0). Nothing happens for level <= 0.
OptimiseStatus SplinizePoints(PointBuffer& buffer, int32_t level);

// A curve needs at least two neighbouring curve points: an interior point
// with a non-zero attribute and no such neighbour gets attribute 0.
OptimiseStatus ClearIsolatedCurvePoints(PointBuffer& buffer);

}  // namespace quillet
