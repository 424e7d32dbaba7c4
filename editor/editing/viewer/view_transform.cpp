/*
 * Converts between model micrometres and canvas pixels with a single scale. Zoom, base size and
 * edit size each lead to a recomputation of the canvas side and the scale, so the conversions can
 * rely on both being current. The origin mode is consulted at each conversion and decides the
 * offset and the rounding; Y is flipped because pixels grow downwards.
 */
#include "editor/editing/viewer/view_transform.h"

#include "editor/model/units.h"

namespace quillet {
namespace {

int32_t RoundAway(double value) { return RoundHalfAwayFromZero(value); }

}  // namespace

void ViewTransform::SetZoom(int zoom) {
  zoom_ = zoom;
  Recompute();
}

void ViewTransform::SetBaseSize(int32_t pixels) {
  baseSize_ = pixels;
  Recompute();
}

void ViewTransform::SetEditSize(int32_t micrometres) {
  // The edit size divides in Recompute, so zero and negative values leave the old one in force.
  if (micrometres <= 0) return;
  editSize_ = micrometres;
  Recompute();
}

// Neither the canvas side nor the scale depends on the margin, so nothing is recomputed.
void ViewTransform::SetMargin(int32_t pixels) { margin_ = pixels; }

void ViewTransform::Recompute() {
  canvasSize_ = static_cast<int32_t>(static_cast<double>(baseSize_) * zoom_ / 100.0 + 0.5);
  // An odd side has a true middle pixel with equal halves around it. Base 500 at zoom 150 gives
  // 750, raised to 751; the scale uses the raised side.
  if (canvasSize_ % 2 == 0) ++canvasSize_;
  scale_ = static_cast<double>(canvasSize_) / editSize_;
}

int32_t ViewTransform::ToPixelX(int32_t x) const {
  switch (originMode_) {
    case OriginMode::Centre: return RoundAway(x * scale_) + margin_ + canvasSize_ / 2;
    case OriginMode::LowerLeft: return RoundAway(x * scale_) + margin_;
    case OriginMode::LowerLeftNoMargin: return static_cast<int32_t>(x * scale_);
  }
  return 0;
}

int32_t ViewTransform::ToPixelY(int32_t y) const {
  switch (originMode_) {
    // Y rounds the whole sum where X rounds only the scaled part, so halves fall differently. With
    // margin 30 and canvas 501, a scaled 2.5 gives X 280 + 3 = 283 but Y 277.5, rounded to 278.
    // Moving the offset out of the rounding would shift pixels.
    case OriginMode::Centre: return RoundAway(margin_ + canvasSize_ / 2 - y * scale_);
    case OriginMode::LowerLeft: return RoundAway(margin_ + canvasSize_ - y * scale_);
    case OriginMode::LowerLeftNoMargin: return static_cast<int32_t>(canvasSize_ - y * scale_);
  }
  return 0;
}

int32_t ViewTransform::ToModelX(int32_t px) const {
  switch (originMode_) {
    case OriginMode::Centre: return RoundAway((px - canvasSize_ / 2 - margin_) / scale_);
    case OriginMode::LowerLeft: return RoundAway((px - margin_) / scale_);
    case OriginMode::LowerLeftNoMargin: return RoundAway(px / scale_);
  }
  return 0;
}

int32_t ViewTransform::ToModelY(int32_t py) const {
  switch (originMode_) {
    case OriginMode::Centre: return RoundAway(-(py - canvasSize_ / 2 - margin_) / scale_);
    case OriginMode::LowerLeft: return RoundAway(-(py - canvasSize_ - margin_) / scale_);
    case OriginMode::LowerLeftNoMargin: return RoundAway(-(py - canvasSize_) / scale_);
  }
  return 0;
}

int32_t ViewTransform::ModelLengthToPixels(int64_t micrometres) const {
  return RoundAway(static_cast<double>(micrometres) * scale_);
}

int32_t TrueSizeBaseSize(int32_t editSize, int density) {
  // Pixels per 100 mm, cut to a whole number before use: density 96 gives 377. An edit size of
  // 2000000 is 20 such lengths, so the base size is 7540.
  const auto pixelsPer100mm = static_cast<int32_t>(density * 0.039370078740157 * 100);
  return static_cast<int32_t>(editSize * 0.00001 * pixelsPer100mm);
}

}  // namespace quillet
