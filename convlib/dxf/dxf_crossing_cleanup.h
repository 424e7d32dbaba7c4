#pragma once
// The crossings of one boundary path with one scan line, reduced so that a
// place where the boundary passes through the scan line counts once and a
// place where it only touches the line counts zero or two times.
#include <vector>

#include "convlib/strokes/vect_mg.h"

namespace farrow {

// In boundary order (the path is closed: its last crossing neighbours its
// first):
// 1. first and last on the same place: with the same tag the last goes,
//    with different tags both go;
// 2. each run of entries along the scan line goes, and of the crossings
//    before and after it one stays when their tags agree, none otherwise;
// 3. of two neighbours on the same place, with the same tag the second
//    goes, with different tags both go, and when one tag is "no direction"
//    the second goes.
void CleanUpPathCrossings(std::vector<TVect>& crossings);

}  // namespace farrow
