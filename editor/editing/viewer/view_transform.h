#pragma once
// The one mapping between model coordinates (micrometres, Y up, origin at the
// centre of the editing canvas) and pixels of a drawing surface, with the
// canvas geometry it rests on. Every drawing of the editor's windows goes
// through it.
#include <cstdint>

#include "editor/model/vec_point.h"

namespace quillet {

enum class OriginMode : uint8_t {
  Centre = 0,            // the model origin at the canvas centre (the editor)
  LowerLeft = 1,         // the origin at the canvas's lower-left corner
  LowerLeftNoMargin = 2  // lower-left, no margin, truncation instead of rounding
};

class ViewTransform {
 public:
  void SetZoom(int zoom);
  void SetBaseSize(int32_t pixels);
  void SetEditSize(int32_t micrometres);
  void SetMargin(int32_t pixels);
  void SetOriginMode(OriginMode mode) { originMode_ = mode; }

  int zoom() const { return zoom_; }
  int32_t baseSize() const { return baseSize_; }
  int32_t editSize() const { return editSize_; }
  int32_t margin() const { return originMode_ == OriginMode::LowerLeftNoMargin ? 0 : margin_; }
  OriginMode originMode() const { return originMode_; }
  // The side of the square canvas at the current zoom; always odd.
  int32_t canvasSize() const { return canvasSize_; }
  // The canvas with its margin on both sides.
  int32_t totalSize() const { return 2 * margin() + canvasSize_; }
  double scale() const { return scale_; }

  int32_t ToPixelX(int32_t x) const;
  int32_t ToPixelY(int32_t y) const;
  int32_t ToModelX(int32_t px) const;
  int32_t ToModelY(int32_t py) const;
  int32_t PixelLengthToModel(int32_t pixels) const { return ToModelX(pixels) - ToModelX(0); }
  // The other way: a model length in whole pixels, rounded half away from zero.
  int32_t ModelLengthToPixels(int64_t micrometres) const;

 private:
  void Recompute();

  int zoom_ = 100;
  int32_t baseSize_ = 500;
  int32_t editSize_ = 2000000;
  int32_t margin_ = 30;
  OriginMode originMode_ = OriginMode::Centre;
  int32_t canvasSize_ = 501;
  double scale_ = 501.0 / 2000000.0;
};

// The marking area in micrometres: the square of a machine's work size
// around the model origin.
struct MarkingArea {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;

  static MarkingArea OfWorkSize(int32_t workSize) {
    return {-workSize / 2, workSize / 2, workSize / 2, -workSize / 2};
  }
  // Whether the point lies on the area or inside it (top is the larger Y).
  bool Holds(const VecPoint& point) const {
    return point.x >= left && point.x <= right && point.y >= bottom && point.y <= top;
  }
  friend bool operator==(const MarkingArea&, const MarkingArea&) = default;
};

// The base size that makes zoom 100 show true size on a screen of
// `density` pixels per inch.
int32_t TrueSizeBaseSize(int32_t editSize, int density);

}  // namespace quillet
