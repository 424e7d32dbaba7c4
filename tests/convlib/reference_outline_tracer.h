#pragma once
// Outline tracing written the plain way: every new start is compared with
// every point traced so far, straight runs are merged afterwards on the
// whole contour, and the simplification tries every later point from the
// far end with the full test. Quadratic (cubic in the simplification) and
// kept as the reference the library's tracer must match point for point.
// Shares nothing with the library.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace farrow::testing {

using RefPoint = std::pair<int, int>;  // column, row
using RefContour = std::vector<RefPoint>;

class ReferenceOutlineTracer {
 public:
  ReferenceOutlineTracer(int width, int height, const std::vector<uint8_t>& grey, int threshold)
      : width_(width), height_(height), grey_(grey), threshold_(threshold) {}

  std::vector<RefContour> Run(bool simplify) {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        if (Dark(x, y) && !Dark(x - 1, y)) TryStart(x, y, 0);
      }
    }
    for (int x = width_ - 1; x >= 0; --x) {
      for (int y = 0; y < height_; ++y) {
        if (Dark(x, y) && !Dark(x, y - 1)) TryStart(x, y, 6);
      }
    }
    std::vector<RefContour> contours;
    for (const RefContour& raw : raw_) contours.push_back(Merge(raw));
    std::stable_sort(contours.begin(), contours.end(), [](const RefContour& a, const RefContour& b) {
      return a.front().first < b.front().first;
    });
    if (simplify) {
      for (RefContour& contour : contours) contour = Simplify(contour);
    }
    return contours;
  }

 private:
  static constexpr int kDx[8] = {-1, 0, 1, 1, 1, 0, -1, -1};
  static constexpr int kDy[8] = {1, 1, 1, 0, -1, -1, -1, 0};

  bool Dark(int x, int y) const {
    return x >= 0 && y >= 0 && x < width_ && y < height_ &&
           grey_[static_cast<std::size_t>(y) * width_ + x] < threshold_;
  }

  bool NearTraced(int x, int y) const {
    for (const RefPoint& p : traced_) {
      if (std::abs(p.first - x) <= 1 && std::abs(p.second - y) <= 1) return true;
    }
    return false;
  }

  void TryStart(int x, int y, int search) {
    if (NearTraced(x, y)) return;
    RefContour contour{{x, y}};
    traced_.push_back({x, y});
    int cx = x, cy = y;
    for (;;) {
      int move = -1;
      for (int i = 0; i < 8 && move < 0; ++i) {
        const int k = (search + i) % 8;
        if (Dark(cx + kDx[k], cy + kDy[k])) move = k;
      }
      if (move < 0) break;
      cx += kDx[move];
      cy += kDy[move];
      contour.push_back({cx, cy});
      traced_.push_back({cx, cy});
      if (cx == x && cy == y) break;
      search = (move + 5) % 8;
    }
    if (contour.size() == 1) {
      traced_.pop_back();  // a lone pixel is no contour
      return;
    }
    raw_.push_back(contour);
  }

  static RefPoint Step(const RefPoint& from, const RefPoint& to) {
    return {to.first - from.first, to.second - from.second};
  }

  static RefContour Merge(const RefContour& raw) {
    RefContour merged{raw.front()};
    for (std::size_t k = 1; k + 1 < raw.size(); ++k) {
      if (Step(raw[k - 1], raw[k]) != Step(raw[k], raw[k + 1])) merged.push_back(raw[k]);
    }
    merged.push_back(raw.back());
    return merged;
  }

  // Distance from p to the segment a-b at most 1, in exact integers.
  static bool Within(const RefPoint& a, const RefPoint& b, const RefPoint& p) {
    const long long vx = b.first - a.first, vy = b.second - a.second;
    const long long wx = p.first - a.first, wy = p.second - a.second;
    const long long vv = vx * vx + vy * vy, dot = wx * vx + wy * vy;
    if (vv == 0 || dot <= 0) return wx * wx + wy * wy <= 1;
    if (dot >= vv) {
      const long long ux = p.first - b.first, uy = p.second - b.second;
      return ux * ux + uy * uy <= 1;
    }
    const long long cross = vx * wy - vy * wx;
    return cross * cross <= vv;
  }

  static RefContour Simplify(const RefContour& contour) {
    RefContour kept{contour.front()};
    std::size_t i = 0;
    while (i + 1 < contour.size()) {
      std::size_t next = i + 1;
      for (std::size_t j = contour.size() - 1; j >= i + 3 && j < contour.size(); --j) {
        bool all = true;
        for (std::size_t k = i + 1; k < j && all; ++k) all = Within(contour[i], contour[j], contour[k]);
        if (all) {
          next = j;
          break;
        }
      }
      i = next;
      kept.push_back(contour[i]);
    }
    return kept;
  }

  int width_, height_;
  const std::vector<uint8_t>& grey_;
  int threshold_;
  std::vector<RefPoint> traced_;
  std::vector<RefContour> raw_;
};

// The contours of the pixels of `grey` (width × height, rows from the top)
// darker than `threshold`, the plain way.
inline std::vector<RefContour> ReferenceOutlines(int width, int height, const std::vector<uint8_t>& grey,
                                                 int threshold, bool simplify) {
  return ReferenceOutlineTracer(width, height, grey, threshold).Run(simplify);
}

}  // namespace farrow::testing
