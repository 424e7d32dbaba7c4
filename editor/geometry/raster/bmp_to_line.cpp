#include "editor/geometry/raster/bmp_to_line.h"

#include <algorithm>
#include <optional>

#include "editor/model/units.h"

namespace quillet {
namespace {

// The coarse search looks at every 20th line and every second pixel.
constexpr int kCoarseLineStep = 20;
constexpr int kCoarsePixelStep = 2;

class HatchScanner {
 public:
  HatchScanner(const Raster& raster, const RasterWindow& window, const ScanSettings& settings)
      : raster_(raster), window_(window), settings_(settings), size_(raster.size()) {}

  std::optional<int> firstFilledLine() const {
    for (int line = kCoarseLineStep; line < size_; line += kCoarseLineStep) {
      if (!holdsFill(line, kCoarsePixelStep)) continue;
      for (int fine = std::max(line - kCoarseLineStep, 0); fine <= line; ++fine) {
        if (holdsFill(fine, 1)) return fine;
      }
    }
    return std::nullopt;
  }

  // The exact model coordinate across the first hatch line: that of the
  // first filled line plus half a pixel, one interval further in (down for
  // horizontal lines, right for vertical ones). Later lines keep exact
  // multiples of the interval from it.
  int64_t firstLineCoordinate(int firstFilled) const {
    const double q = window_.pixelSize();
    const double centre = (firstFilled - window_.half()) * q;
    if (rows()) return RoundHalfAwayFromZero(-centre + q / 2 - settings_.interval);
    return RoundHalfAwayFromZero(centre + q / 2 + settings_.interval);
  }

  // The coordinate of hatch line k counted from the first (k = 0).
  int64_t lineCoordinate(int64_t first, int64_t k) const {
    const int64_t offset = k * settings_.interval;
    return rows() ? first - offset : first + offset;
  }

  // Appends the segments of the pixel line `line` read from the start side
  // or from the other; false once there are more than a logo can hold.
  bool scanLine(int line, int64_t coordinate, bool fromStart, StrokeList& segments) const {
    const int step = fromStart ? 1 : -1;
    int pos = fromStart ? 0 : size_ - 1;
    while (pos >= 0 && pos < size_) {
      if (!filled(line, pos)) {
        pos += step;
        continue;
      }
      const int runStart = pos;
      while (pos + step >= 0 && pos + step < size_ && filled(line, pos + step)) pos += step;
      appendSegment(runStart, pos, coordinate, step, segments);
      if (segments.size() > kMaxHatchSegments) return false;
      pos += step;
    }
    return true;
  }

 private:
  bool rows() const { return settings_.axis == ScanAxis::Rows; }

  bool filled(int line, int pos) const {
    const uint8_t pixel = rows() ? raster_.at(pos, line) : raster_.at(line, pos);
    return pixel == settings_.fillColour;
  }

  bool holdsFill(int line, int pixelStep) const {
    for (int pos = 0; pos < size_; pos += pixelStep) {
      if (filled(line, pos)) return true;
    }
    return false;
  }

  // The model coordinate along a line of the pixel at `pos`.
  int64_t along(int pos) const { return rows() ? window_.windowX(pos) : window_.windowY(pos); }

  // Pixel `first` to pixel `last` of a run, read with `step`, as a segment
  // with the margin taken off both ends; runs not longer than two margins
  // are dropped.
  void appendSegment(int first, int last, int64_t coordinate, int step, StrokeList& segments) const {
    const int64_t a = along(first), b = along(last);
    const int64_t margin = settings_.margin;
    if ((a > b ? a - b : b - a) <= 2 * margin) return;
    // Model coordinates grow with the pixel index along rows and shrink along
    // columns (rows go down, Y goes up).
    const int64_t inward = (rows() ? step : -step) * margin;
    const int32_t start = TruncateTowardZero(static_cast<double>(a + inward));
    const int32_t end = TruncateTowardZero(static_cast<double>(b - inward));
    const int32_t across = TruncateTowardZero(static_cast<double>(coordinate));
    if (rows()) {
      segments.push_back({{start, across, 0}, {end, across, 0}});
    } else {
      segments.push_back({{across, start, 0}, {across, end, 0}});
    }
  }

  const Raster& raster_;
  const RasterWindow& window_;
  const ScanSettings& settings_;
  const int size_;
};

int ProgressDots(int64_t linesDone, int64_t expectedLines) {
  return static_cast<int>(
      std::min<int64_t>(kFillProgressDots, linesDone * kFillProgressDots / expectedLines));
}

}  // namespace

ScanResult BmpToLine(const Raster& raster, const RasterWindow& window, const ScanSettings& settings,
                     StrokeList& segments, FillProgress& progress, FillPhase label) {
  if (settings.interval < 1) return ScanResult::BadInterval;
  const HatchScanner scanner(raster, window, settings);
  const std::optional<int> firstFilled = scanner.firstFilledLine();
  if (!firstFilled) return ScanResult::NoRegion;

  const double pixelsPerInterval = settings.interval / window.pixelSize();
  const int64_t firstCoordinate = scanner.firstLineCoordinate(*firstFilled);
  const int64_t expectedLines = std::max<int64_t>(1, window.size / settings.interval);
  bool fromStart = settings.fromStartSide;
  for (int64_t k = 0;; ++k) {
    // Line k is read at round(s0 + (k + 1)·interval/q + 0.5), which rounds
    // to a pixel inside the raster only below N − 0.5.
    const double pixelLine = *firstFilled + static_cast<double>(k + 1) * pixelsPerInterval + 0.5;
    if (pixelLine >= raster.size() - 0.5) break;
    if (k == kMaxHatchLines) return ScanResult::TooLarge;
    const int line = RoundHalfAwayFromZero(pixelLine);
    if (!scanner.scanLine(line, scanner.lineCoordinate(firstCoordinate, k), fromStart, segments)) {
      return ScanResult::TooLarge;
    }
    if (settings.zigzag) fromStart = !fromStart;
    progress.report(label, ProgressDots(k + 1, expectedLines));
    if (progress.cancelRequested()) return ScanResult::Cancelled;
  }
  return ScanResult::Done;
}

}  // namespace quillet
