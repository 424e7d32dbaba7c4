/*
 * Appends strokes to one output list; writing and joining share a single copying loop and differ
 * in whether the junction point is skipped.
 */
#include "convlib/strokes/stroke_writer.h"

#include "convlib/strokes/stroke_attribute.h"

namespace farrow {

void TStrokeWriter::Append(const TStrokeRef& stroke, bool reversed, uint32_t skip) {
  const uint32_t length = stroke.last - stroke.first + 1;
  for (uint32_t k = skip; k < length; ++k) {
    if (!reversed) {
      output_.push_back(list_.points[stroke.first + k]);
      continue;
    }
    TMcVect point = list_.points[stroke.last - k];
    // Not reached with a skip of 1, so a joined stroke brings no new first point into the middle
    // of the chain.
    if (k == 0) point.attribute = WithPosition(point.attribute, StrokePosition::First);
    if (k + 1 == length) point.attribute = WithPosition(point.attribute, StrokePosition::Last);
    output_.push_back(point);
  }
}

void TStrokeWriter::Write(const TStrokeRef& stroke, bool reversed) { Append(stroke, reversed, 0); }

bool TStrokeWriter::CanJoin(const TMcVect& junction) const {
  return !(HasFlags(ChainEnd().attribute) && HasFlags(junction.attribute));
}

void TStrokeWriter::Join(const TStrokeRef& stroke, bool reversed) {
  // Replaces the whole attribute, not just its position bits; the output must already hold a
  // chain.
  output_.back().attribute = FARROW3_ATTR_INNER;
  Append(stroke, reversed, 1);
}

}  // namespace farrow
