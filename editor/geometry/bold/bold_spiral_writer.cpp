/*
 * Turns straight pieces and arcs into chains of eight-point loops, collected in one current
 * stroke. A stroke opens through Begin or by an Arc on an empty writer, grows with further
 * Straight and Arc calls, and leaves through Take. Both piece methods work out their loop count
 * first, ask Fits for the worst case, and write nothing when it refuses. The points already taken
 * and those still in the current stroke count together against the budget.
 */
#include "editor/geometry/bold/bold_spiral_writer.h"

#include <algorithm>
#include <cmath>

namespace quillet::bold {

SpiralWriter::SpiralWriter(double width, double period, std::size_t budget)
    : width_(width), period_(period), budget_(budget) {}

void SpiralWriter::Begin(Vec2 start) {
  stroke_.clear();
  Append(start);
}

// Counted in doubles: a count from a huge length or radius must not wrap.
bool SpiralWriter::Fits(double points) const {
  return static_cast<double>(spent_ + stroke_.size()) + points <= static_cast<double>(budget_);
}

void SpiralWriter::Append(Vec2 point) { stroke_.push_back(Rounded(point, kAttributeSpline)); }

void SpiralWriter::Loop(Vec2 start, Vec2 u, double span) {
  const Vec2 v = LeftNormal(u);
  const double half = width_ / 2;
  // Sideways reach of the diagonal points: width 100 gives half = 50 and a ≈ 35.4, so the loop is
  // rounded rather than pointed.
  const double a = std::sqrt(2.0) / 2 * half;
  const auto at = [&](double ahead, double side) { return start + ahead * u + side * v; };
  Append(at(span / 4, a));
  Append(at(span / 2, half));
  Append(at(5 * span / 6, a));
  Append(at(span, 0));
  Append(at(5 * span / 6, -a));
  Append(at(2 * span / 3, -half));
  Append(at(span / 2, -a));
  Append(at(span / 3, 0));
}

void SpiralWriter::Close(Vec2 end) {
  // Both coordinates of the last point are already rounded, so an exact hit on the end can still
  // show a gap of up to about 0.7 µm. The squared gap is compared with 3, which avoids a root.
  const Vec2 gap = ToVec(stroke_.back()) - end;
  if (Dot(gap, gap) < 3.0) return;
  Append(end);
}

bool SpiralWriter::Straight(Vec2 from, Vec2 to) {
  const double length = Length(to - from);
  if (length < period_ / 3) {
    if (!Fits(1)) return false;
    Append(to);
    return true;
  }
  // With length 1000 and period 300 this gives 10 loops of span 300 whose starts lie 100 apart.
  // The last loop starts at 900 and ends at 1000, on the end point itself, so Close normally adds
  // nothing.
  const double loops = std::max(1.0, std::round(3 * length / period_));
  if (!Fits(8 * loops + 1)) return false;
  const double span = 3 * length / loops;
  const Vec2 u = (1.0 / length) * (to - from);
  const auto count = static_cast<std::size_t>(loops);
  // Each loop starts from the exact point, so rounding never accumulates.
  for (std::size_t j = 0; j < count; ++j) Loop(from + (static_cast<double>(j) * span / 3) * u, u, span);
  Close(to);
  return true;
}

bool SpiralWriter::Arc(Vec2 centre, double radius, double start, double sweep) {
  const double steps = std::max(1.0, std::round(std::fabs(sweep) / (period_ / (3 * radius))));
  // Nine points per step are eight for the loop and one for its end point; the extra one is the
  // arc's first point. Radius 1000, period 300 and a quarter turn give 16 steps and reserve 145
  // points.
  if (!Fits(9 * steps + 1)) return false;
  const double step = sweep / steps;
  // A negative sweep turns clockwise through step, while the span stays positive. A third of the
  // span is the arc length of a step, slightly more than its chord, so a loop can overshoot the
  // chord's end and Close then adds the exact point.
  const double span = 3 * radius * std::fabs(step);
  const auto pointAt = [&](double angle) { return centre + radius * Vec2{std::cos(angle), std::sin(angle)}; };
  if (stroke_.empty()) Append(pointAt(start));
  const auto count = static_cast<std::size_t>(steps);
  for (std::size_t j = 0; j < count; ++j) {
    const Vec2 from = pointAt(start + static_cast<double>(j) * step);
    const Vec2 to = pointAt(start + static_cast<double>(j + 1) * step);
    if (const std::optional<Vec2> u = UnitDirection(from, to)) Loop(from, *u, span);
    Close(to);
  }
  return true;
}

Line SpiralWriter::Take() {
  // The size must be added before the swap empties the stroke. Afterwards HasStroke is false and a
  // following Arc writes its own first point.
  spent_ += stroke_.size();
  Line done;
  done.swap(stroke_);
  return done;
}

}  // namespace quillet::bold
