#pragma once
// Arcs given by a bulge, as polyline vertices of CAD stroke fonts carry them:
// the bulge is tan(θ/4) for the arc's included angle θ, positive for an arc
// running counter-clockwise from the previous vertex to this one.
#include "tools/fontgen/source_font.h"

namespace fontgen {

// Appends the arc from the stroke's last point to `end` as short chords: the
// points along it and `end` itself, at most 16 chords for a full turn. On an
// empty stroke, a zero bulge or coincident ends only `end` is appended.
void AppendBulgeArc(SourceStroke& stroke, SourcePoint end, double bulge);

}  // namespace fontgen
