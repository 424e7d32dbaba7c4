#pragma once
// Splitting a polyline in two at one of its points. The uncut line is left
// as it is (the command keeps it for undo and swaps it with the halves).
#include <cstddef>
#include <memory>
#include <optional>

#include "editor/geometry/line_edit/line_edit_result.h"

namespace quillet {

// Points closer than this, measured on coordinates divided by 8, can be
// split at: 1000 units, 8 mm.
inline constexpr int32_t kSplitReach = 1000;

struct LineSplit {
  LineEditCode code = LineEditCode::Done;
  // Done: new polylines with the uncut line's bold settings, holding the
  // points from the first to the split point and from the split point to
  // the last; the split point is an end (attribute 0) in both.
  std::unique_ptr<MdlLines> first;
  std::unique_ptr<MdlLines> second;
};

// The point of `stroke` nearest to the click, on coordinates shifted right
// by 3 bits (truncated Euclidean distance below kSplitReach; the first of
// equals wins), or none.
std::optional<std::size_t> SplitPointNear(const Line& stroke, const VecPoint& click);

// NotALine, NoSplitPoint (no point near the click), SplitAtEnd (the nearest
// point is the first or the last), BoldFailed (a half failed its bold
// generation).
LineSplit SplitLine(const Model& model, const VecPoint& click);

}  // namespace quillet
