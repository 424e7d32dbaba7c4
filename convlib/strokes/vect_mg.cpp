/*
 * Caps the point list: the limit is checked before the push, so a refused point leaves the list
 * unchanged.
 */
#include "convlib/strokes/vect_mg.h"

#include "convlib/strokes/conv_status.h"

namespace farrow {

void TVectMg::Add(const TVect& point) {
  if (points_.size() >= kMaxPoints) RaiseStatus(FARROW3_STATUS_TOO_MANY_POINTS);
  points_.push_back(point);
}

void TVectMg::RemoveLast() {
  if (!points_.empty()) points_.pop_back();
}

}  // namespace farrow
