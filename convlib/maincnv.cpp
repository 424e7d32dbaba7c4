/*
 * Takes one conversion from the file check to the finished result. Converters fill the point store
 * of conversion_, PlacePoints writes those points as field counts into g_outputPoints, and
 * PostProcess then edits that array in place, passing a new count from step to step. The array is
 * shared by all conversions, so a result's points last until the next one. Failures leave through
 * RaiseStatus, while a warning is stored and returned in the status.
 */
#include "convlib/maincnv.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

#include "convlib/converter_factory.h"
#include "convlib/strokes/conv_status.h"
#include "convlib/strokes/placement.h"
#include "convlib/strokes/repeated_points.h"
#include "convlib/strokes/rounding.h"
#include "convlib/strokes/stroke_attribute.h"
#include "convlib/strokes/stroke_order.h"
#include "convlib/strokes/stroke_validation.h"

namespace farrow {
namespace {

constexpr int32_t kNoDxfVersion = 5;

TMcVect g_outputPoints[FARROW3_MAX_POINTS];

// Runs before the first check that can raise, so an early failure leaves a cleared result and not
// the caller's old data.
void InitResult(TMcResult& result, int32_t workSize) {
  std::memset(&result, 0, sizeof result);
  result.sizeX = result.sizeY = workSize;
  result.dxfVersion = kNoDxfVersion;
}

template <typename Int>
bool Fits(double value) {
  return InRange(value, std::numeric_limits<Int>::min(), std::numeric_limits<Int>::max());
}

// Clamps before the cast, since converting a double outside the range of int16_t is undefined.
int16_t Clamp16(double value) { return static_cast<int16_t>(std::clamp(value, -32768.0, 32767.0)); }

void ClearKindBits(TMcVect* points, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) points[i].attribute &= static_cast<uint8_t>(~kKindMask);
}

// Every point in counts of the field into the output array (and the
// extended array). Raises FARROW3_STATUS_OUT_OF_RANGE for a value that does
// not fit the output.
void PlacePoints(const TPlacement& placement, const std::vector<TVect>& points, TMcExtVect* extPoints) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    const TPlacement::TCounts counts = placement.Counts(points[i]);
    const auto attribute = static_cast<uint8_t>(points[i].attribute);
    // Without an extended array a count must fit 16 bits. With one it must fit 32 bits, and the
    // 16-bit copy saturates: x = 40000 is kept in extPoints and becomes 32767 in g_outputPoints.
    if (extPoints == nullptr) {
      if (!Fits<int16_t>(counts.x) || !Fits<int16_t>(counts.y)) RaiseStatus(FARROW3_STATUS_OUT_OF_RANGE);
    } else {
      if (!Fits<int32_t>(counts.x) || !Fits<int32_t>(counts.y)) RaiseStatus(FARROW3_STATUS_OUT_OF_RANGE);
      extPoints[i] = {static_cast<int32_t>(counts.x), static_cast<int32_t>(counts.y),
                      static_cast<uint8_t>(attribute & 0x0F)};
    }
    g_outputPoints[i] = {Clamp16(counts.x), Clamp16(counts.y), attribute};
  }
}

}  // namespace

TMcVect* OutputPoints() { return g_outputPoints; }

TMainCnv::TMainCnv(TConvOptions options, bool extended) : conversion_(std::move(options), extended) {}

void TMainCnv::CheckSizeRequest() const {
  const TConvOptions& options = Options();
  // The ratio type decides which sizes must be non-zero: width 50 with height 0 passes for ByWidth
  // but raises for Free.
  const bool fine = options.ratio == RatioType::Free       ? options.sizeX != 0 && options.sizeY != 0
                    : options.ratio == RatioType::ByWidth  ? options.sizeX != 0
                    : options.ratio == RatioType::ByHeight ? options.sizeY != 0
                                                           : true;
  if (!fine) RaiseStatus(FARROW3_STATUS_NOTHING);
}

void TMainCnv::ConvertSource(TMcResult& result) {
  const std::unique_ptr<TConverter> converter = MakeConverter(conversion_.Type());
  if (!converter) RaiseStatus(FARROW3_STATUS_UNSUPPORTED_TYPE);
  converter->Convert(result);
}

bool TMainCnv::Joining() const {
  const FileType type = conversion_.Type();
  return (type == FileType::Dxf && Options().joinDxf) || (type == FileType::Hpgl && Options().joinHpgl);
}

// Pictures bring their own scan order; only traced outlines are ordered
// by nearest neighbour.
bool TMainCnv::OrderingRuns() const {
  const TConvOptions& options = Options();
  const FileType type = conversion_.Type();
  const bool picture = type == FileType::Bmp || type == FileType::Jpeg || type == FileType::Png;
  if (picture && options.order.type == OrderType::Nearest && options.imageMode != ImageMode::Outlines)
    return false;
  // Joining happens inside the ordering step, so it forces that step even when no order was
  // requested.
  return options.order.requested || Joining();
}

// The kind bits are cleared after ordering, which still receives them, and before repeated points
// are removed. Validation runs a second time because the steps in between change the points.
std::size_t TMainCnv::PostProcess(std::size_t count) const {
  count = ValidateStrokes(g_outputPoints, count);
  if (OrderingRuns()) count = OrderAndJoinStrokes(g_outputPoints, count, Options().order.type, Joining());
  ClearKindBits(g_outputPoints, count);
  count = RemoveRepeatedPoints(g_outputPoints, count);
  return ValidateStrokes(g_outputPoints, count);
}

void TMainCnv::CheckField(std::size_t count) {
  // With areaPixel 1000 a coordinate of 500 is still inside and 501 is not. The first point
  // outside stores the warning and ends the search; the points themselves stay as they are.
  const int32_t half = Options().areaPixel / 2;
  for (std::size_t i = 0; i < count; ++i) {
    if (std::abs(int32_t{g_outputPoints[i].x}) > half || std::abs(int32_t{g_outputPoints[i].y}) > half) {
      conversion_.StoreWarning(FARROW3_STATUS_OUTSIDE_FIELD);
      return;
    }
  }
}

int32_t TMainCnv::Run(TMcResult& result, TMcExtVect* extPoints, int32_t* extCount) {
  // Must come before ConvertSource, because converters fetch their options and point store from
  // the current conversion.
  const TCurrentConversion current(conversion_);
  // A reference, bound while the store is still empty, so it shows the points the converter adds
  // later.
  const TVectMg& points = conversion_.Points();
  InitResult(result, Options().workSize);
  if (!IsFile(conversion_.SourcePath())) RaiseStatus(FARROW3_STATUS_NOT_FOUND);
  CheckSizeRequest();
  ConvertSource(result);
  if (points.Empty()) RaiseStatus(FARROW3_STATUS_NOTHING);

  const TPlacement placement(points.Points(), Options(), result);
  PlacePoints(placement, points.Points(), conversion_.Extended() ? extPoints : nullptr);

  if (conversion_.Extended()) {
    // The extended points are neither ordered nor joined, so their count and sequence can differ
    // from the 16-bit result. The count is handed over before the check, so the caller sees 0 on
    // that failure.
    std::size_t extended = RemoveRepeatedPoints(extPoints, points.Count());
    extended = ValidateStrokes(extPoints, extended);
    if (extCount != nullptr) *extCount = static_cast<int32_t>(extended);
    if (extended == 0) RaiseStatus(FARROW3_STATUS_NOTHING);
  }

  const std::size_t count = PostProcess(points.Count());
  result.points = g_outputPoints;
  result.count = static_cast<int32_t>(count);
  if (count == 0) RaiseStatus(FARROW3_STATUS_NOTHING);
  // Has to precede the return, which reads the status the warning goes into.
  CheckField(count);
  return conversion_.Status();
}

}  // namespace farrow
