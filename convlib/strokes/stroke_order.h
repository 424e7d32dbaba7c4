#pragma once
// Ordering and joining of the output strokes.
//
// Fill-line points (kind 1) take no part: they come first, in the order they
// were produced, followed by the ordered strokes. The other points must form
// strokes whose first and last points alternate, else the structure is
// broken (FARROW3_STATUS_BROKEN_STROKES is raised).
//
// Orders: file order; nearest neighbour (from (0, 0), always the stroke with
// the nearest end next, reversed when that end is its last point); the four
// directions (a stable sort on the stroke's extent, each stroke written from
// the end the direction starts at). Joining continues a chain with a stroke
// that starts or ends where the chain ends: in the nearest-neighbour order
// with each stroke that touches its predecessor, in the others by looking
// through the strokes not yet written (see TJoinIndex).
#include <cstddef>

#include "convlib/strokes/stroke_list.h"

namespace farrow {

// In place; returns the new count (never more than `count`).
std::size_t OrderAndJoinStrokes(TMcVect* points, std::size_t count, OrderType order, bool join);

}  // namespace farrow
