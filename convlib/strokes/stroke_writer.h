#pragma once
// Writes strokes one after another, each on its own or joined to the chain
// written before it.
#include <vector>

#include "convlib/strokes/stroke_list.h"

namespace farrow {

class TStrokeWriter {
 public:
  TStrokeWriter(const TStrokeList& list, std::vector<TMcVect>& output) : list_(list), output_(output) {}

  // Starts a new chain with the stroke. A reversed stroke is written from its
  // last point; its new ends get the first and last positions, other bits kept.
  void Write(const TStrokeRef& stroke, bool reversed);

  // Whether a stroke may continue the chain at `junction`, its point on the
  // chain's end: not when both junction points carry flag bits.
  bool CanJoin(const TMcVect& junction) const;

  // Continues the chain with the stroke, written forwards when its first
  // point lies on the chain's end, backwards when its last point does: the
  // chain's last point becomes an inner point, the junction point is not
  // written again.
  void Join(const TStrokeRef& stroke, bool reversed);

  const TMcVect& ChainEnd() const { return output_.back(); }

 private:
  // The stroke's points from `skip` on, in writing order.
  void Append(const TStrokeRef& stroke, bool reversed, uint32_t skip);

  const TStrokeList& list_;
  std::vector<TMcVect>& output_;
};

}  // namespace farrow
