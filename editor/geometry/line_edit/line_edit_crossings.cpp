/*
 * Finds where a polyline's end segment can be cut back to. A short-lived search object walks the
 * object tree depth first, tests each marking segment against the line through the end point and
 * its neighbour, and keeps the closest accepted crossing as it goes. The distance limit doubles as
 * the starting best distance, so one comparison applies both rules.
 */
#include "editor/geometry/line_edit/line_edit_crossings.h"

#include <algorithm>
#include <cmath>

#include "editor/geometry/line_edit/line_edit_distance.h"
#include "editor/model/units.h"

namespace quillet {
namespace {

bool Between(int32_t value, int32_t a, int32_t b) {
  return std::min(a, b) <= value && value <= std::max(a, b);
}

class CrossingSearch {
 public:
  CrossingSearch(const VecPoint& end, const VecPoint& neighbour, const Model* skip)
      : end_(end), neighbour_(neighbour), skip_(skip) {}

  void visit(const Model& model) {
    // Returning here leaves out the children of the skipped object as well.
    if (&model == skip_) return;
    for (const Line& stroke : model.markingStrokes()) {
      for (std::size_t i = 1; i < stroke.size(); ++i) test(stroke[i], stroke[i - 1]);
    }
    if (const ModelPtrList* children = model.children()) {
      for (const auto& child : *children) visit(*child);
    }
  }

  const std::optional<VecPoint>& nearest() const { return nearest_; }

 private:
  // The line E-N against the segment from A to B: with
  // c = (Bx − Ax)(Ey − Ny) − (Ex − Nx)(By − Ay) (zero when parallel) and
  // t = ((Ex − Nx)(Ay − Ny) − (Ax − Nx)(Ey − Ny)) / c, the crossing is
  // A·(1 − t) + B·t for 0 ≤ t ≤ 1.
  void test(const VecPoint& a, const VecPoint& b) {
    // The differences are taken in double because two int32_t coordinates can lie further apart
    // than int32_t holds.
    const double ex = end_.x - static_cast<double>(neighbour_.x),
                 ey = end_.y - static_cast<double>(neighbour_.y);
    const double c = (static_cast<double>(b.x) - a.x) * ey - ex * (static_cast<double>(b.y) - a.y);
    if (c == 0) return;
    // With E = (0, 0), N = (100, 0), A = (40, −10) and B = (40, 30), c is 4000 and t is 1000 /
    // 4000 = 0.25, which gives the crossing (40, 0).
    const double t =
        (ex * (static_cast<double>(a.y) - neighbour_.y) - (static_cast<double>(a.x) - neighbour_.x) * ey) / c;
    if (t < 0 || t > 1) return;
    const VecPoint crossing{RoundHalfAwayFromZero(a.x * (1 - t) + b.x * t),
                            RoundHalfAwayFromZero(a.y * (1 - t) + b.y * t), 0};
    // The rounded point is compared, since the box of a horizontal or vertical segment has no
    // thickness and a tiny fractional error would otherwise reject a true crossing.
    if (!Between(crossing.x, end_.x, neighbour_.x) || !Between(crossing.y, end_.y, neighbour_.y)) return;
    const int32_t distance = TruncatedDistance(crossing, end_);
    if (distance >= nearestDistance_) return;
    nearestDistance_ = distance;
    nearest_ = crossing;
  }

  const VecPoint end_;
  const VecPoint neighbour_;
  const Model* const skip_;
  int32_t nearestDistance_ = kTrimReach;
  std::optional<VecPoint> nearest_;
};

}  // namespace

std::optional<VecPoint> NearestCrossing(const VecPoint& end, const VecPoint& neighbour, const Model& root,
                                        const Model* skip) {
  CrossingSearch search(end, neighbour, skip);
  search.visit(root);
  return search.nearest();
}

}  // namespace quillet
