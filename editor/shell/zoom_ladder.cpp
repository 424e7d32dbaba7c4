/*
 * Steps a zoom percentage along the fixed ladder by finding its index and moving one place, held
 * within both ends.
 */
#include "editor/shell/zoom_ladder.h"

#include <algorithm>

namespace quillet {

int ZoomLadderIndex(int zoom) {
  const auto found = std::find(kZoomLadder.begin(), kZoomLadder.end(), zoom);
  return found == kZoomLadder.end() ? -1 : static_cast<int>(found - kZoomLadder.begin());
}

int SteppedZoom(int current, ZoomStep step) {
  const int index = ZoomLadderIndex(current);
  if (index < 0) return kZoomHome;
  const int last = static_cast<int>(kZoomLadder.size()) - 1;
  // From 100 (index 4), In gives 200 and Out gives 75.
  const int next = step == ZoomStep::In ? std::min(index + 1, last) : std::max(index - 1, 0);
  return kZoomLadder[static_cast<std::size_t>(next)];
}

}  // namespace quillet
