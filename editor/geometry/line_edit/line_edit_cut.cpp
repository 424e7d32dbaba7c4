/*
 * Cuts a polyline at the existing point closest to a click and returns two new lines, leaving the
 * source untouched. The search yields an index, which is accepted only if it is an inner point, so
 * each half has at least two points. If either half cannot be built, neither is handed out.
 */
#include "editor/geometry/line_edit/line_edit_cut.h"

#include <utility>

#include "editor/geometry/line_edit/line_edit_distance.h"

namespace quillet {
namespace {

constexpr int kSplitShift = 3;

// The shift rounds towards negative infinity, so distances are coarse: from a point at 0, a click
// at 7999 becomes 999 and is in reach, while 8000 becomes 1000 and is not.
VecPoint Shifted(const VecPoint& p) { return {p.x >> kSplitShift, p.y >> kSplitShift, 0}; }

// A polyline with `uncut`'s settings and bold settings holding `stroke`;
// none when its bold generation fails.
std::unique_ptr<MdlLines> HalfOf(const MdlLines& uncut, Line stroke) {
  auto half = std::make_unique<MdlLines>(uncut.settings());
  // The bold settings go in before the stroke, as setStroke is the call that reports a failed bold
  // generation.
  half->restoreBold(uncut.boldParam());
  if (half->setStroke(std::move(stroke)) == ModelResult::BoldFailed) return nullptr;
  return half;
}

}  // namespace

std::optional<std::size_t> SplitPointNear(const Line& stroke, const VecPoint& click) {
  const VecPoint target = Shifted(click);
  std::optional<std::size_t> nearest;
  int32_t nearestDistance = kSplitReach;
  for (std::size_t i = 0; i < stroke.size(); ++i) {
    const int32_t distance = TruncatedDistance(Shifted(stroke[i]), target);
    if (distance < nearestDistance) {
      nearestDistance = distance;
      nearest = i;
    }
  }
  return nearest;
}

LineSplit SplitLine(const Model& model, const VecPoint& click) {
  const MdlLines* line = AsLine(model);
  if (!line) return {LineEditCode::NotALine, nullptr, nullptr};
  const Line& stroke = line->stroke();
  const std::optional<std::size_t> at = SplitPointNear(stroke, click);
  if (!at) return {LineEditCode::NoSplitPoint, nullptr, nullptr};
  if (*at == 0 || *at + 1 == stroke.size()) return {LineEditCode::SplitAtEnd, nullptr, nullptr};

  const auto split = stroke.begin() + static_cast<std::ptrdiff_t>(*at);
  // The split point is copied into both halves: five points cut at index 2 give points 0 to 2 and
  // 2 to 4.
  Line firstHalf(stroke.begin(), split + 1);
  Line secondHalf(split, stroke.end());
  firstHalf.back().attribute = kAttributeStraight;
  secondHalf.front().attribute = kAttributeStraight;
  LineSplit result{LineEditCode::Done, HalfOf(*line, std::move(firstHalf)),
                   HalfOf(*line, std::move(secondHalf))};
  if (!result.first || !result.second) return {LineEditCode::BoldFailed, nullptr, nullptr};
  return result;
}

}  // namespace quillet
