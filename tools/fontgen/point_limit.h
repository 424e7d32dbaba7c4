#pragma once
// Keeping a glyph within the point count one font record can hold.
#include <cstddef>

#include "editor/model/vec_point.h"

namespace fontgen {

// Points a glyph takes in a record: a one-point stroke is written as a first
// and a last point, so it takes two.
std::size_t RecordPointCount(const quillet::StrokeList& strokes);

// The glyph thinned until it takes at most `limit` record points (limit >= 2):
// interior points are kept at an even stride, each stroke keeps its ends, and
// strokes that still do not fit are left out from the end. A glyph that
// already fits comes back unchanged.
quillet::StrokeList LimitPoints(const quillet::StrokeList& strokes, std::size_t limit);

}  // namespace fontgen
