#include "convlib/dxf/dxf_spline.h"

#include <algorithm>
#include <vector>

#include "convlib/farrow3.h"
#include "convlib/strokes/conv_status.h"

namespace farrow {
namespace {

// Index arithmetic in 64 bits: declared counts may be anything up to 2^31.
using Index = int64_t;

constexpr Index kMaxWindow = Index{1} << 20;

class TSplineEvaluator {
 public:
  explicit TSplineEvaluator(const TSplineDefinition& spline)
      : spline_(spline),
        knotCount_(spline.knotCount),
        pointCount_(spline.pointCount),
        order_(Index{spline.knotCount} - spline.pointCount) {}

  bool Drawable() const {
    return pointCount_ >= 1 && knotCount_ >= 1 && order_ >= 2 && order_ == Index{spline_.degree} + 1 &&
           KnotsNonDecreasing();
  }
  Index Order() const { return order_; }
  Index Intervals() const { return 4 * (pointCount_ - order_ + 3); }
  double FirstParameter() const { return Knot(order_ - 2); }
  double LastParameter() const { return Knot(pointCount_ + 1); }

  // The curve at `t`; false where every basis function vanishes. Charges
  // the basis computation to `budget`.
  bool At(double t, TWorkBudget& budget, TDxfPoint& point) {
    // Spans whose closed knot interval holds t: a run [low, high] since
    // the knots do not decrease.
    const Index lastSpan = knotCount_ - 2;
    const Index low = FirstKnotNotBelow(t, 1) - 1;
    const Index high = std::min(LastKnotNotAbove(t), lastSpan);
    if (low > high || high < 0) return false;
    const Index first = std::max<Index>(0, low - order_ + 1);
    // Only knots repeated without end (declared, never given) make the
    // window wide; it is held in memory.
    if (high - first + 1 > kMaxWindow) RaiseStatus(FARROW3_STATUS_TOO_MANY_POINTS);
    budget.Spend(static_cast<uint64_t>(high - first + 1) * static_cast<uint64_t>(order_));
    basis_.assign(static_cast<std::size_t>(high - first + 1), 0.0);
    for (Index i = std::max<Index>(low, 0); i <= high; ++i) basis_[i - first] = 1.0;
    for (Index r = 2; r <= order_; ++r) {
      const Index last = std::min(high, knotCount_ - 1 - r);
      for (Index i = first; i <= last; ++i) {
        double value = 0;
        const double left = Knot(i + r - 1) - Knot(i);
        if (left != 0) value += (t - Knot(i)) / left * basis_[i - first];
        const double right = Knot(i + r) - Knot(i + 1);
        if (right != 0 && i + 1 <= high) value += (Knot(i + r) - t) / right * basis_[i + 1 - first];
        basis_[i - first] = value;
      }
      for (Index i = std::max(last + 1, first); i <= high; ++i) basis_[i - first] = 0;
    }
    double sumX = 0, sumY = 0, sum = 0;
    for (Index i = first; i <= std::min(high, pointCount_ - 1); ++i) {
      const double weight = basis_[i - first] * Weight(i);
      const TDxfPoint p = Point(i);
      sumX += weight * p.x;
      sumY += weight * p.y;
      sum += weight;
    }
    if (sum == 0) return false;
    point = {sumX / sum, sumY / sum};
    return true;
  }

 private:
  double Knot(Index i) const { return i < static_cast<Index>(spline_.knots.size()) ? spline_.knots[i] : 0.0; }
  TDxfPoint Point(Index i) const {
    return i < static_cast<Index>(spline_.points.size()) ? spline_.points[i] : TDxfPoint{};
  }
  double Weight(Index i) const {
    if (!spline_.rational || i >= static_cast<Index>(spline_.weights.size())) return 1.0;
    return spline_.weights[i];
  }

  bool KnotsNonDecreasing() const {
    const std::vector<double>& given = spline_.knots;
    if (!std::is_sorted(given.begin(), given.end())) return false;
    // Knots declared but not given are 0.
    return static_cast<Index>(given.size()) >= knotCount_ || given.empty() || given.back() <= 0;
  }

  // The first knot index >= `from` whose knot is >= t (knotCount_ if none).
  Index FirstKnotNotBelow(double t, Index from) const {
    Index low = from, high = knotCount_;
    while (low < high) {
      const Index middle = low + (high - low) / 2;
      if (Knot(middle) < t)
        low = middle + 1;
      else
        high = middle;
    }
    return low;
  }
  // The last knot index whose knot is <= t (-1 if none).
  Index LastKnotNotAbove(double t) const {
    Index low = 0, high = knotCount_;
    while (low < high) {
      const Index middle = low + (high - low) / 2;
      if (Knot(middle) <= t)
        low = middle + 1;
      else
        high = middle;
    }
    return low - 1;
  }

  const TSplineDefinition& spline_;
  Index knotCount_, pointCount_, order_;
  std::vector<double> basis_;
};

}  // namespace

void DrawSpline(const TSplineDefinition& spline, TWorkBudget& budget, TVectMg& points) {
  TSplineEvaluator evaluator(spline);
  if (!evaluator.Drawable()) return;
  const Index intervals = evaluator.Intervals();
  if (intervals < 0) return;
  if (intervals + 1 > static_cast<Index>(TVectMg::kMaxPoints)) RaiseStatus(FARROW3_STATUS_TOO_MANY_POINTS);
  // At least the order's worth of work a sample.
  budget.Spend(static_cast<uint64_t>(intervals + 1) * static_cast<uint64_t>(evaluator.Order()));
  const double from = evaluator.FirstParameter(), to = evaluator.LastParameter();
  const std::size_t start = points.Count();
  TDxfPoint point;
  for (Index j = 0; j <= intervals; ++j) {
    // The last sample lies on the last knot exactly, not a rounding beyond it.
    const double t = j == 0 ? from
                     : j == intervals
                         ? to
                         : from + (to - from) * static_cast<double>(j) / static_cast<double>(intervals);
    if (evaluator.At(t, budget, point))
      points.Add(point.x, point.y, FARROW3_ATTR_INNER | FARROW3_ATTR_CLOSED);
  }
  const std::size_t drawn = points.Count() - start;
  if (drawn < 2) {
    while (points.Count() > start) points.RemoveLast();
    return;
  }
  points[start].attribute = FARROW3_ATTR_FIRST;
  points[points.Count() - 1].attribute = FARROW3_ATTR_LAST;
}

}  // namespace farrow
