#include "convlib/picture/outline_simplify.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace farrow {
namespace {

constexpr std::size_t kMinimumSpan = 3;
// Widens every cone a little, so that rounding never narrows it below the
// exact set; the exact test decides.
constexpr double kAngleMargin = 1e-9;

int64_t SquaredLength(int64_t dx, int64_t dy) { return dx * dx + dy * dy; }

// Directions, as angles from the kept point, along which every point seen
// so far lies within one pixel of the ray. Each point nearer than 1 allows
// every direction; a farther one at distance r allows those within
// asin(1 / r) of its own, at most 45 degrees on the pixel grid, so the cone
// stays a single interval, held relative to the first limiting direction.
class TDirectionCone {
 public:
  explicit TDirectionCone(TPixelPoint apex) : apex_(apex) {}

  // False once no direction is left.
  bool Narrow(TPixelPoint point) {
    const int64_t dx = point.x - apex_.x, dy = point.y - apex_.y;
    const int64_t squared = SquaredLength(dx, dy);
    if (squared <= 1) return true;
    const double half = std::asin(1.0 / std::sqrt(static_cast<double>(squared))) + kAngleMargin;
    if (!limited_) {
      limited_ = true;
      reference_ = std::atan2(static_cast<double>(dy), static_cast<double>(dx));
      low_ = -half;
      high_ = half;
      return true;
    }
    const double offset = Offset(dx, dy);
    low_ = std::max(low_, offset - half);
    high_ = std::min(high_, offset + half);
    return low_ <= high_;
  }

  // Whether the direction towards `point` is still in the cone.
  bool Allows(TPixelPoint point) const {
    const int64_t dx = point.x - apex_.x, dy = point.y - apex_.y;
    if (!limited_ || (dx == 0 && dy == 0)) return true;
    const double offset = Offset(dx, dy);
    return offset >= low_ - kAngleMargin && offset <= high_ + kAngleMargin;
  }

 private:
  double Offset(int64_t dx, int64_t dy) const {
    double offset = std::atan2(static_cast<double>(dy), static_cast<double>(dx)) - reference_;
    if (offset > std::numbers::pi) offset -= 2 * std::numbers::pi;
    if (offset <= -std::numbers::pi) offset += 2 * std::numbers::pi;
    return offset;
  }

  TPixelPoint apex_;
  bool limited_ = false;
  double reference_ = 0, low_ = 0, high_ = 0;
};

bool AllWithin(const TContour& contour, std::size_t from, std::size_t to) {
  // The middle point is the likeliest to stray; test it first.
  const std::size_t middle = from + (to - from) / 2;
  if (!WithinOnePixel(contour[from], contour[to], contour[middle])) return false;
  for (std::size_t k = from + 1; k < to; ++k) {
    if (!WithinOnePixel(contour[from], contour[to], contour[k])) return false;
  }
  return true;
}

class TSpanFinder {
 public:
  explicit TSpanFinder(const TContour& contour) : contour_(contour) {}

  // The farthest qualifying point from `from`, or 0 when there is none.
  std::size_t Farthest(std::size_t from) {
    const std::size_t last = contour_.size() - 1;
    if (from + kMinimumSpan > last) return 0;
    // cones_[k - from - 1] holds the cone of the points from + 1 .. k.
    cones_.clear();
    TDirectionCone cone(contour_[from]);
    std::size_t limit = last;
    for (std::size_t k = from + 1; k < last; ++k) {
      if (!cone.Narrow(contour_[k])) {
        limit = k;
        break;
      }
      cones_.push_back(cone);
    }
    for (std::size_t to = limit; to >= from + kMinimumSpan; --to) {
      if (!cones_[to - from - 2].Allows(contour_[to])) continue;
      if (AllWithin(contour_, from, to)) return to;
    }
    return 0;
  }

 private:
  const TContour& contour_;
  std::vector<TDirectionCone> cones_;
};

}  // namespace

bool WithinOnePixel(TPixelPoint from, TPixelPoint to, TPixelPoint point) {
  const int64_t vx = int64_t{to.x} - from.x, vy = int64_t{to.y} - from.y;
  const int64_t wx = int64_t{point.x} - from.x, wy = int64_t{point.y} - from.y;
  const int64_t length = SquaredLength(vx, vy);
  const int64_t along = wx * vx + wy * vy;
  if (length == 0 || along <= 0) return SquaredLength(wx, wy) <= 1;
  if (along >= length) return SquaredLength(int64_t{point.x} - to.x, int64_t{point.y} - to.y) <= 1;
  const __int128 cross = static_cast<__int128>(vx) * wy - static_cast<__int128>(vy) * wx;
  return cross * cross <= static_cast<__int128>(length);
}

TContour SimplifyContour(const TContour& contour) {
  if (contour.size() <= kMinimumSpan) return contour;
  TSpanFinder finder(contour);
  TContour kept{contour.front()};
  for (std::size_t at = 0; at + 1 < contour.size();) {
    const std::size_t farthest = finder.Farthest(at);
    at = farthest != 0 ? farthest : at + 1;
    kept.push_back(contour[at]);
  }
  return kept;
}

}  // namespace farrow
