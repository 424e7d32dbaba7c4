/*
 * Adjusts the two ends of a spiral in two steps around its construction. Before it, an open stroke
 * with a plain start is lengthened backwards by one period; after it, TrimAdjustedEnds removes
 * points from the finished spiral, by amounts that depend on the end properties of the source.
 */
#include "editor/geometry/bold/bold_spiral_adjust.h"

#include <algorithm>

#include "editor/geometry/bold/bold_strokes.h"
#include "editor/geometry/bold/bold_vector.h"

namespace quillet::bold {
namespace {

// Loops per half width: k of the rule above.
int64_t TrimLoops(uint8_t property, const BoldSettings& settings) {
  // Integer division drops part loops. Width 600 and period 450 give 1800 / 900 = 2 for property 1
  // and 1800 / 450 = 4 for property 2.
  const int64_t w3 = int64_t{3} * settings.spiralWidth;
  return property == 1 ? w3 / (2 * int64_t{settings.spiralPeriod}) : w3 / settings.spiralPeriod;
}

bool Trimmed(uint8_t property) { return property == 1 || property == 2; }

void RemoveFront(Line& stroke, int64_t count) {
  // The count can be negative: with 0 loops the front formula gives -6, and nothing is removed.
  if (count <= 0) return;
  const auto n = static_cast<std::size_t>(std::min<int64_t>(count, static_cast<int64_t>(stroke.size())));
  stroke.erase(stroke.begin(), stroke.begin() + static_cast<std::ptrdiff_t>(n));
}

void RemoveBack(Line& stroke, int64_t count) {
  if (count <= 0) return;
  const auto n = static_cast<std::size_t>(std::min<int64_t>(count, static_cast<int64_t>(stroke.size())));
  stroke.resize(stroke.size() - n);
}

}  // namespace

bool ExtendsStart(const Line& stroke, const BoldSettings& settings) {
  return settings.spiralAdjust && stroke.front().attribute == 0 && !ReturnsToStart(stroke);
}

StepFault ExtendStart(Line& stroke, double period) {
  const std::optional<Vec2> u = UnitDirection(ToVec(stroke[0]), ToVec(stroke[1]));
  if (!u) return FaultAt(TErrCode::ZeroLength, stroke[0]);
  stroke[0] = Rounded(ToVec(stroke[0]) - period * *u, stroke[0].attribute);
  return std::nullopt;
}

void TrimAdjustedEnds(Line& spiral, const Line& source, bool extended, const BoldSettings& settings) {
  if (!settings.spiralAdjust) return;
  if (extended) RemoveFront(spiral, 2);
  const uint8_t first = source.front().attribute;
  // 2 loops remove 10 points here and 32 at the back. An extended start has attribute 0, so it is
  // not trimmed a second time.
  if (Trimmed(first)) RemoveFront(spiral, 8 * TrimLoops(first, settings) - 6);
  const uint8_t last = source.back().attribute;
  if (Trimmed(last) && !ReturnsToStart(source)) RemoveBack(spiral, 8 * TrimLoops(last, settings) + 16);
  // A single point is no stroke; AppendSpirals skips the emptied spiral.
  if (spiral.size() < 2) spiral.clear();
}

}  // namespace quillet::bold
