/*
 * Finds the pieces a moving scan line meets without testing all of them each time: they are sorted
 * by the side the sweep reaches first, join a list of active indexes as the line arrives and leave
 * once it has passed.
 */
#include "convlib/dxf/dxf_piece_sweep.h"

#include <algorithm>
#include <cmath>

namespace farrow {

TPieceSweep::TPieceSweep(const std::vector<TScanPiece>& pieces, bool descending) : descending_(descending) {
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // NaN extents would break the ordering the sort relies on.
    if (!std::isnan(pieces[i].lowAcross) && !std::isnan(pieces[i].highAcross)) order_.push_back(i);
  }
  std::stable_sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
    return descending_ ? pieces[a].highAcross > pieces[b].highAcross
                       : pieces[a].lowAcross < pieces[b].lowAcross;
  });
}

bool TPieceSweep::Entered(const TScanPiece& piece, double scan) const {
  return descending_ ? piece.highAcross >= scan : piece.lowAcross <= scan;
}

bool TPieceSweep::Passed(const TScanPiece& piece, double scan) const {
  return descending_ ? piece.lowAcross > scan : piece.highAcross < scan;
}

// Scan values must not turn back, since a piece dropped here is never entered again.
const std::vector<std::size_t>& TPieceSweep::At(const std::vector<TScanPiece>& pieces, double scan) {
  std::erase_if(active_, [&](std::size_t index) { return Passed(pieces[index], scan); });
  for (; next_ < order_.size() && Entered(pieces[order_[next_]], scan); ++next_) {
    const std::size_t index = order_[next_];
    if (Passed(pieces[index], scan)) continue;  // a piece between two scan lines
    // Keeps boundary order: 2 entering {0, 4} gives {0, 2, 4}.
    active_.insert(std::lower_bound(active_.begin(), active_.end(), index), index);
  }
  return active_;
}

}  // namespace farrow
