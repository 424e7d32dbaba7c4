#include "convlib/dxf/dxf_crossing_cleanup.h"

#include <algorithm>

#include "convlib/dxf/dxf_fill_lines.h"

namespace farrow {
namespace {

bool IsAlong(const TVect& crossing) { return crossing.attribute == kCrossingAlong; }

void RemoveCoincidingEnds(std::vector<TVect>& crossings) {
  if (crossings.size() < 2) return;
  const TVect& first = crossings.front();
  const TVect& last = crossings.back();
  if (IsAlong(first) || IsAlong(last) || !Coincide(first, last)) return;
  const bool sameTag = first.attribute == last.attribute;
  crossings.pop_back();
  if (!sameTag) crossings.erase(crossings.begin());
}

// Runs may wrap around the path's start: the walk starts at a crossing and
// goes once around the whole path, back to that crossing.
void RemoveRunsAlong(std::vector<TVect>& crossings) {
  const std::size_t count = crossings.size();
  const auto start = std::find_if_not(crossings.begin(), crossings.end(), IsAlong);
  if (start == crossings.end()) {
    crossings.clear();
    return;
  }
  std::vector<bool> removed(count, false);
  const std::size_t first = static_cast<std::size_t>(start - crossings.begin());
  std::size_t before = first;
  bool inRun = false;
  for (std::size_t step = 1; step <= count; ++step) {
    const std::size_t index = (first + step) % count;
    if (IsAlong(crossings[index])) {
      removed[index] = true;
      inRun = true;
      continue;
    }
    if (inRun) {
      // The crossing after the run goes; the one before it stays when the
      // boundary goes on the same way (it passes through the line).
      const bool keepBefore = index != before && crossings[before].attribute == crossings[index].attribute;
      removed[index] = true;
      if (!keepBefore) removed[before] = true;
      inRun = false;
    }
    before = index;
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (!removed[i]) crossings[kept++] = crossings[i];
  }
  crossings.resize(kept);
}

void MergeCoincidingNeighbours(std::vector<TVect>& crossings) {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < crossings.size(); ++i) {
    const TVect& crossing = crossings[i];
    if (kept > 0 && Coincide(crossings[kept - 1], crossing)) {
      const int16_t previousTag = crossings[kept - 1].attribute;
      const bool bothDirected =
          previousTag != kCrossingNoDirection && crossing.attribute != kCrossingNoDirection;
      if (bothDirected && previousTag != crossing.attribute) --kept;
      continue;
    }
    crossings[kept++] = crossing;
  }
  crossings.resize(kept);
}

}  // namespace

void CleanUpPathCrossings(std::vector<TVect>& crossings) {
  RemoveCoincidingEnds(crossings);
  RemoveRunsAlong(crossings);
  MergeCoincidingNeighbours(crossings);
}

}  // namespace farrow
