#include "convlib/dxf/dxf_clip.h"

namespace farrow {
namespace {

// Where the line crosses the square's border: two points, or fewer when it
// misses (a line through a corner meets two edges there once).
int BorderCrossings(TDxfPoint base, TDxfPoint direction, double half, TDxfPoint (&found)[4]) {
  int count = 0;
  auto add = [&](TDxfPoint point) {
    for (int i = 0; i < count; ++i) {
      if (found[i] == point) return;
    }
    found[count++] = point;
  };
  for (const double x : {-half, half}) {
    const double y = base.y + (x - base.x) * direction.y / direction.x;
    if (y >= -half && y <= half) add({x, y});
  }
  for (const double y : {-half, half}) {
    const double x = base.x + (y - base.y) * direction.x / direction.y;
    if (x >= -half && x <= half) add({x, y});
  }
  return count;
}

}  // namespace

std::optional<TDxfSegment> ClipLineToSquare(TDxfPoint base, TDxfPoint direction, double half, bool fromBase) {
  TDxfPoint ends[4];
  if (direction.x == 0) {
    ends[0] = {base.x, -half};
    ends[1] = {base.x, half};
  } else if (direction.y == 0) {
    ends[0] = {-half, base.y};
    ends[1] = {half, base.y};
  } else if (BorderCrossings(base, direction, half, ends) != 2) {
    return std::nullopt;
  }
  if (!fromBase) return TDxfSegment{ends[0], ends[1]};
  for (int i = 0; i < 2; ++i) {
    const double along = (ends[i].x - base.x) * direction.x + (ends[i].y - base.y) * direction.y;
    if (along > 0) return TDxfSegment{base, ends[i]};
  }
  return std::nullopt;
}

}  // namespace farrow
