#pragma once
// Junctions of parallel bold: a stroke whose end lies on another stroke (on
// one of its interior points, or touching one of its segments by the touch
// rule of the bold reordering: within 30 µm, not at the segment's ends) ends
// its copies where they meet the outermost copy of that stroke on the side
// it arrives from. The band of the other stroke then covers the junction
// once, instead of both bands marking it twice.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "editor/geometry/bold/bold_offset_rule.h"
#include "editor/geometry/bold/bold_settings.h"
#include "editor/model/vec_point.h"

namespace quillet::bold {

enum class StrokeEnd { First, Last };

class JunctionFinder {
 public:
  // `strokes` must outlive the finder.
  JunctionFinder(const StrokeList& strokes, const BoldSettings& settings);

  // The cut for the end of strokes[strokeIndex], whose end segment has the
  // unit direction `direction` (in stroke order). None when the end lies on
  // no other stroke, or meets it at a narrower angle than a corner may have.
  std::optional<OffsetRule> Cut(std::size_t strokeIndex, StrokeEnd end, Vec2 direction) const;

 private:
  struct Box {
    int64_t minX, minY, maxX, maxY;
  };
  struct Contact {
    Vec2 from, to;  // the segment of the other stroke that the cut follows
  };

  std::optional<Contact> ContactWith(const Line& other, const VecPoint& point, Vec2 direction) const;
  std::optional<OffsetRule> CutAlong(const Contact& contact, Vec2 endPoint, Vec2 direction, Vec2 body) const;

  const StrokeList& strokes_;
  std::vector<Box> boxes_;  // of every stroke, grown by the reach
  double lowOffset_;
  double highOffset_;
};

}  // namespace quillet::bold
