/*
 * Works out once how a drawing maps onto the field, then converts its points one by one. The
 * constructor measures the points, widens a flat side, derives scale and output size and then
 * picks the origin, each step using the extents the earlier ones left. Counts applies the stored
 * values in a fixed order: origin, scale, rotation, offset, counts. It changes nothing in the
 * object.
 */
#include "convlib/strokes/placement.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <numbers>

#include "convlib/strokes/conv_status.h"
#include "convlib/strokes/rounding.h"

namespace farrow {
namespace {

struct TExtents {
  // Inverted limits let the first point set all four sides.
  double minX = DBL_MAX, maxX = -DBL_MAX;
  double minY = DBL_MAX, maxY = -DBL_MAX;
};

TExtents Measure(const std::vector<TVect>& points) {
  TExtents extents;
  for (const TVect& point : points) {
    const double x = point.x, y = point.y;
    if (x < extents.minX) extents.minX = x;
    if (x > extents.maxX) extents.maxX = x;
    if (y < extents.minY) extents.minY = y;
    if (y > extents.maxY) extents.maxY = y;
  }
  return extents;
}

// A drawing without extent in one direction gets the spot size there,
// centred on where it lies.
void WidenFlatSide(double& size, double& low, double& high, double spotMillimetres) {
  // Comparing with exact zero works because the caller has rounded the size to three decimals: an
  // extent of 0.0004 arrives as 0.
  if (size != 0.0) return;
  size = spotMillimetres;
  low -= spotMillimetres / 2;
  high += spotMillimetres / 2;
}

int32_t OutputSize(double micrometres) {
  // Tested before the cast, which is undefined for a value outside the target's range; NaN fails
  // here too.
  if (!InRange(micrometres, INT32_MIN, INT32_MAX)) RaiseStatus(FARROW3_STATUS_OUT_OF_RANGE);
  return static_cast<int32_t>(RoundHalfEven(micrometres));
}

}  // namespace

TPlacement::TPlacement(const std::vector<TVect>& points, const TConvOptions& options, TMcResult& result) {
  TExtents extents = Measure(points);
  double width = RoundToThousandth(extents.maxX - extents.minX);
  double height = RoundToThousandth(extents.maxY - extents.minY);
  // Must come before the widening, which would give a single point a size in both directions.
  if (width == 0.0 && height == 0.0) RaiseStatus(FARROW3_STATUS_NOTHING);
  WidenFlatSide(width, extents.minX, extents.maxX, options.spotSize / 1000.0);
  WidenFlatSide(height, extents.minY, extents.maxY, options.spotSize / 1000.0);

  double outputWidth = width * 1000.0, outputHeight = height * 1000.0;
  switch (options.ratio) {
    case RatioType::Free:
      scaleX_ = options.sizeX / 1000.0 / width;
      scaleY_ = options.sizeY / 1000.0 / height;
      outputWidth = options.sizeX;
      outputHeight = options.sizeY;
      break;
    case RatioType::ByWidth:
      // With sizeX 50000 and a drawing of 100 by 40 the scale is 0.5 and the output height 20000.
      scaleX_ = scaleY_ = options.sizeX / 1000.0 / width;
      outputWidth = options.sizeX;
      outputHeight = scaleX_ * height * 1000.0;
      break;
    case RatioType::ByHeight:
      scaleX_ = scaleY_ = options.sizeY / 1000.0 / height;
      outputWidth = scaleY_ * width * 1000.0;
      outputHeight = options.sizeY;
      break;
    case RatioType::Kept: break;
  }
  result.sizeX = OutputSize(outputWidth);
  result.sizeY = OutputSize(outputHeight);
  // Tested after rounding, so a side of 0.4 counts as zero.
  if (result.sizeX == 0 || result.sizeY == 0) RaiseStatus(FARROW3_STATUS_NOTHING);

  switch (options.origin) {
    case OriginType::Centre:
      // The extents are the widened ones, so a corner origin of a flat drawing lies half a spot
      // off its line.
      originX_ = (extents.minX + extents.maxX) / 2;
      originY_ = (extents.minY + extents.maxY) / 2;
      break;
    case OriginType::MinXMinY: originX_ = extents.minX, originY_ = extents.minY; break;
    case OriginType::MaxXMinY: originX_ = extents.maxX, originY_ = extents.minY; break;
    case OriginType::MinXMaxY: originX_ = extents.minX, originY_ = extents.maxY; break;
    case OriginType::MaxXMaxY: originX_ = extents.maxX, originY_ = extents.maxY; break;
    case OriginType::Drawing: break;
  }
  // The rotation is in hundredths of a degree: 9000 gives a quarter turn.
  const double radians = options.rotation / 100.0 * std::numbers::pi / 180.0;
  cos_ = std::cos(radians);
  sin_ = std::sin(radians);
  offsetX_ = options.offsetX / 1000.0;
  offsetY_ = options.offsetY / 1000.0;
  countsPerMillimetre_ = static_cast<double>(options.areaPixel) / options.workSize * 1000.0;
}

double TPlacement::ToCount(double millimetres) const {
  // Rounding to thousandths first keeps tiny arithmetic noise from costing a whole count:
  // 12.0000001 stays 12, while 12.3 becomes 13 and -12.3 becomes -13.
  return RoundAwayFromZero(RoundToThousandth(millimetres * countsPerMillimetre_));
}

TPlacement::TCounts TPlacement::Counts(const TVect& point) const {
  const double u = (point.x - originX_) * scaleX_;
  const double v = (point.y - originY_) * scaleY_;
  return {ToCount(u * cos_ - v * sin_ + offsetX_), ToCount(v * cos_ + u * sin_ + offsetY_)};
}

}  // namespace farrow
