/*
 * Turns the dark regions of a grey picture into closed contours of corner points. Two scans look
 * for start pixels, and each accepted start is followed from neighbour to neighbour until the path
 * is back where it began. The scans share one bitmap of visited pixels, so contours of the first
 * suppress starts in the second, and one running point count that can end the work by raising a
 * status.
 */
#include "convlib/picture/outline_tracer.h"

#include <algorithm>

#include "convlib/farrow3.h"
#include "convlib/strokes/conv_status.h"

namespace farrow {
namespace {

constexpr int kFirstScanSearch = 0;
constexpr int kSecondScanSearch = 6;

class TOutlineTracer {
 public:
  // One bit per pixel, rounded up to whole 64-bit words: 100 pixels take (100 + 63) / 64 = 2
  // words. The picture is only referenced and must hold one byte per pixel.
  TOutlineTracer(const TPicture& picture, int threshold, std::size_t maxPoints)
      : picture_(picture),
        width_(picture.width),
        height_(picture.height),
        threshold_(threshold),
        maxPoints_(maxPoints),
        traced_((std::size_t{picture.width} * picture.height + 63) / 64, 0) {}

  std::vector<TContour> Run() {
    ScanRows();
    ScanColumns();
    return std::move(contours_);
  }

 private:
  std::size_t Index(int32_t x, int32_t y) const { return static_cast<std::size_t>(y) * width_ + x; }
  bool Inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  // Positions beyond the border count as light, so a path follows the picture's edge. Inside has
  // to be tested first, as it keeps the index within the pixels.
  bool Dark(int32_t x, int32_t y) const { return Inside(x, y) && picture_.pixels[Index(x, y)] < threshold_; }
  bool Traced(int32_t x, int32_t y) const {
    const std::size_t i = Index(x, y);
    return (traced_[i / 64] >> (i % 64) & 1) != 0;
  }
  void MarkTraced(int32_t x, int32_t y) {
    const std::size_t i = Index(x, y);
    traced_[i / 64] |= uint64_t{1} << (i % 64);
  }

  bool NearTraced(int32_t x, int32_t y) const {
    for (int32_t ny = std::max(y - 1, 0); ny <= std::min(y + 1, height_ - 1); ++ny) {
      for (int32_t nx = std::max(x - 1, 0); nx <= std::min(x + 1, width_ - 1); ++nx) {
        if (Traced(nx, ny)) return true;
      }
    }
    return false;
  }

  const uint8_t* RowOf(int32_t y) const {
    return picture_.pixels.data() + static_cast<std::size_t>(y) * width_;
  }

  void ScanRows() {
    for (int32_t y = 0; y < height_; ++y) {
      const uint8_t* row = RowOf(y);
      for (int32_t x = 0; x < width_; ++x) {
        if (row[x] >= threshold_) continue;
        // Only the first pixel of a run is tested, then the loop below skips the rest: a run in
        // columns 4 to 9 is tested at 4 alone.
        if (!NearTraced(x, y)) Trace({x, y}, kFirstScanSearch);
        while (x + 1 < width_ && row[x + 1] < threshold_) ++x;
      }
    }
  }

  // Tops of the runs down the columns, right to left. Starts near a point
  // traced before this scan can never start (traced points are never
  // removed), so only the others are collected, row by row, and then
  // visited in column order.
  void ScanColumns() {
    std::vector<TPixelPoint> starts;
    for (int32_t y = 0; y < height_; ++y) {
      const uint8_t* row = RowOf(y);
      const uint8_t* above = y > 0 ? RowOf(y - 1) : nullptr;
      for (int32_t x = 0; x < width_; ++x) {
        if (row[x] < threshold_ && (above == nullptr || above[x] >= threshold_) && !NearTraced(x, y)) {
          starts.push_back({x, y});
        }
      }
    }
    std::sort(starts.begin(), starts.end(),
              [](const TPixelPoint& a, const TPixelPoint& b) { return a.x != b.x ? a.x > b.x : a.y < b.y; });
    for (const TPixelPoint& start : starts) {
      // Tested again because a contour traced earlier in this loop may have come near this start
      // after it was collected.
      if (!NearTraced(start.x, start.y)) Trace(start, kSecondScanSearch);
    }
  }

  void CountPoint() {
    if (++points_ > maxPoints_) RaiseStatus(FARROW3_STATUS_TOO_MANY_POINTS);
  }

  int DarkNeighbour(TPixelPoint at, int search) const {
    for (int i = 0; i < 8; ++i) {
      const int k = (search + i) % 8;
      if (Dark(at.x + kNeighbourDx[k], at.y + kNeighbourDy[k])) return k;
    }
    return -1;
  }

  void Trace(TPixelPoint start, int search) {
    TContour contour{start};
    TPixelPoint at = start;
    int lastMove = -1;
    for (;;) {
      const int move = DarkNeighbour(at, search);
      if (move < 0) break;  // only a lone start pixel has no dark neighbour
      // The start is marked and counted only once a first move exists, so a lone pixel uses up
      // none of the point limit.
      if (lastMove < 0) {
        MarkTraced(start.x, start.y);
        CountPoint();
      }
      at = {at.x + kNeighbourDx[move], at.y + kNeighbourDy[move]};
      MarkTraced(at.x, at.y);
      if (contour.size() >= 2 && move == lastMove) {
        // Moving the end point adds nothing to the count: three moves right from (2, 1) leave just
        // (2, 1) and (5, 1).
        contour.back() = at;  // the point before continued straight on
      } else {
        contour.push_back(at);
        CountPoint();
      }
      lastMove = move;
      if (at == start) break;
      // The pixel just left lies at move + 4, so it is tried last: after a move right (3) the
      // search runs from 0 round to 7, which is left.
      search = (move + 5) % 8;
    }
    if (contour.size() >= 2) contours_.push_back(std::move(contour));
  }

  const TPicture& picture_;
  const int32_t width_, height_;
  const int threshold_;
  const std::size_t maxPoints_;
  std::vector<uint64_t> traced_;
  std::vector<TContour> contours_;
  std::size_t points_ = 0;
};

}  // namespace

std::vector<TContour> TraceOutlines(const TPicture& picture, int threshold, std::size_t maxPoints) {
  return TOutlineTracer(picture, threshold, maxPoints).Run();
}

}  // namespace farrow
