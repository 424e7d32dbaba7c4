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
  if (size != 0.0) return;
  size = spotMillimetres;
  low -= spotMillimetres / 2;
  high += spotMillimetres / 2;
}

int32_t OutputSize(double micrometres) {
  if (!InRange(micrometres, INT32_MIN, INT32_MAX)) RaiseStatus(FARROW3_STATUS_OUT_OF_RANGE);
  return static_cast<int32_t>(RoundHalfEven(micrometres));
}

}  // namespace

TPlacement::TPlacement(const std::vector<TVect>& points, const TMcParam& param, TMcResult& result) {
  TExtents extents = Measure(points);
  double width = RoundToThousandth(extents.maxX - extents.minX);
  double height = RoundToThousandth(extents.maxY - extents.minY);
  if (width == 0.0 && height == 0.0) RaiseStatus(FARROW3_STATUS_NOTHING);
  WidenFlatSide(width, extents.minX, extents.maxX, param.spotSize / 1000.0);
  WidenFlatSide(height, extents.minY, extents.maxY, param.spotSize / 1000.0);

  double outputWidth = width * 1000.0, outputHeight = height * 1000.0;
  switch (param.ratioType) {
    case FARROW3_RATIO_FREE:
      scaleX_ = param.sizeX / 1000.0 / width;
      scaleY_ = param.sizeY / 1000.0 / height;
      outputWidth = param.sizeX;
      outputHeight = param.sizeY;
      break;
    case FARROW3_RATIO_BY_WIDTH:
      scaleX_ = scaleY_ = param.sizeX / 1000.0 / width;
      outputWidth = param.sizeX;
      outputHeight = scaleX_ * height * 1000.0;
      break;
    case FARROW3_RATIO_BY_HEIGHT:
      scaleX_ = scaleY_ = param.sizeY / 1000.0 / height;
      outputWidth = scaleY_ * width * 1000.0;
      outputHeight = param.sizeY;
      break;
    default:
      break;
  }
  result.sizeX = OutputSize(outputWidth);
  result.sizeY = OutputSize(outputHeight);
  if (result.sizeX == 0 || result.sizeY == 0) RaiseStatus(FARROW3_STATUS_NOTHING);

  switch (param.originType) {
    case FARROW3_ORIGIN_CENTRE:
      originX_ = (extents.minX + extents.maxX) / 2;
      originY_ = (extents.minY + extents.maxY) / 2;
      break;
    case FARROW3_ORIGIN_MIN_X_MIN_Y: originX_ = extents.minX, originY_ = extents.minY; break;
    case FARROW3_ORIGIN_MAX_X_MIN_Y: originX_ = extents.maxX, originY_ = extents.minY; break;
    case FARROW3_ORIGIN_MIN_X_MAX_Y: originX_ = extents.minX, originY_ = extents.maxY; break;
    case FARROW3_ORIGIN_MAX_X_MAX_Y: originX_ = extents.maxX, originY_ = extents.maxY; break;
    default: break;
  }
  const double radians = param.rotation / 100.0 * std::numbers::pi / 180.0;
  cos_ = std::cos(radians);
  sin_ = std::sin(radians);
  offsetX_ = param.offsetX / 1000.0;
  offsetY_ = param.offsetY / 1000.0;
  countsPerMillimetre_ = static_cast<double>(param.areaPixel) / param.workSize * 1000.0;
}

double TPlacement::ToCount(double millimetres) const {
  return RoundAwayFromZero(RoundToThousandth(millimetres * countsPerMillimetre_));
}

TPlacement::TCounts TPlacement::Counts(const TVect& point) const {
  const double u = (point.x - originX_) * scaleX_;
  const double v = (point.y - originY_) * scaleY_;
  return {ToCount(u * cos_ - v * sin_ + offsetX_), ToCount(v * cos_ + u * sin_ + offsetY_)};
}

}  // namespace farrow
