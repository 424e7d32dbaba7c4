#pragma once
// The look for the next stroke of a chain in the file order and the four
// directional orders, without walking the strokes: the first stroke not yet
// written, at or after a place in the order, whose first or last point lies
// on the chain's end and may be joined there. In the directional orders the
// look ends early at the first stroke not yet written that lies wholly
// beyond the chain's end in the order's direction, so a match counts only
// when it comes before that stroke.
//
// The ends are kept per coordinate in ordered sets (split by whether they
// carry flag bits, so a flagged chain end skips flagged ends in O(log n));
// the early stop is the first place, found in a segment tree of each
// stroke's extent along the order's axis, whose stroke lies beyond.
#include <cstdint>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

#include "convlib/strokes/stroke_list.h"

namespace farrow {

class TJoinIndex {
 public:
  struct TMatch {
    uint32_t stroke;  // place in the order
    bool backwards;   // its last point lies on the chain's end
  };

  // `list.strokes` in their final order.
  TJoinIndex(const TStrokeList& list, OrderType order);

  std::optional<TMatch> Find(const TMcVect& chainEnd, uint32_t from) const;

  // The stroke is written: it takes part no longer.
  void Remove(uint32_t stroke);

 private:
  struct TBucket {
    std::set<uint32_t> plain;    // stroke * 2 + (0 first point, 1 last point)
    std::set<uint32_t> flagged;  // the same for ends with flag bits
  };

  static uint32_t PlaceKey(const TMcVect& point);
  std::set<uint32_t>& SetOf(const TMcVect& point);
  int32_t Reach(const TStrokeRef& stroke) const;
  int32_t Threshold(const TMcVect& chainEnd) const;
  uint32_t FirstBeyond(uint32_t from, int32_t threshold) const;
  uint32_t FirstBelow(std::size_t node, uint32_t nodeLo, uint32_t nodeHi, uint32_t from,
                      int32_t threshold) const;
  void SetReach(uint32_t stroke, int32_t reach);

  const TStrokeList& list_;
  OrderType order_;
  std::unordered_map<uint32_t, TBucket> buckets_;
  uint32_t leaves_ = 1;         // power of two, at least the stroke count
  std::vector<int32_t> reach_;  // segment tree of the smallest reach
};

}  // namespace farrow
