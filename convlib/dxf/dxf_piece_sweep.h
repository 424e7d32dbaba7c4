#pragma once
// The pieces of a boundary that scan lines meet as they sweep across it in
// one direction: each scan line looks only at the pieces whose range holds
// it, not at the whole boundary, so a boundary of many vertices costs what
// the scan lines actually cross.
#include <cstddef>
#include <vector>

#include "convlib/dxf/dxf_scan_pieces.h"

namespace farrow {

class TPieceSweep {
 public:
  // `descending`: the scan values come from high to low (else low to high).
  // Pieces whose range is not a number never meet a scan line.
  TPieceSweep(const std::vector<TScanPiece>& pieces, bool descending);

  // The indices of those of `pieces` (the ones the sweep was made for)
  // whose across range holds `scan`, in boundary order. The scan values
  // must come in the sweep's direction.
  const std::vector<std::size_t>& At(const std::vector<TScanPiece>& pieces, double scan);

 private:
  bool Entered(const TScanPiece& piece, double scan) const;
  bool Passed(const TScanPiece& piece, double scan) const;

  bool descending_;
  std::vector<std::size_t> order_;   // by the end a sweep meets first
  std::size_t next_ = 0;             // in order_, the first piece not yet met
  std::vector<std::size_t> active_;  // ascending
};

}  // namespace farrow
