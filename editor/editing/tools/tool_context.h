#pragma once
// What every editing tool works with: the director (feedback and the
// drawing area), the controller, the snapping rules, the tool's preview and
// the state of the mouse press.
#include <cstdint>

#include "editor/editing/tools/preview_band.h"
#include "editor/editing/tools/snapping.h"
#include "editor/model/vec_point.h"

namespace quillet {

class GuiFeedback;
class LogoController;
class ViewTransform;

// Tolerances in pixels of the drawing area.
inline constexpr int kPickPixels = 3;  // points, handles, point tools
inline constexpr int kHitPixels = 8;   // objects and the points of a pick
inline constexpr int kDragPixels = 2;  // a press moved this far is a drag

struct PressState {
  bool inProgress = false;
  PixelPoint click;     // where the last click was, pixels
  PixelPoint previous;  // the mouse position of the last move, pixels

  // Loading a file resets the previous position: the next move or release
  // only takes the position.
  bool previousReset() const { return previous.x < 0 && previous.y < 0; }
  // At least kDragPixels from the click along X or Y.
  bool IsDragTo(PixelPoint at) const;
};

struct ToolContext {
  ToolContext(GuiFeedback& director, LogoController& controller)
      : director(director), controller(controller) {}

  ViewerPort& viewer() const;
  const ViewTransform& transform() const;
  VecPoint ToModel(PixelPoint at) const;
  PixelPoint ToPixel(const VecPoint& point) const;
  // A length of `pixels` in model units.
  int32_t ModelLength(int pixels) const;

  GuiFeedback& director;
  LogoController& controller;
  Snapping snapping;
  // Rubber shapes of the drawing tools and the dragged point's marker.
  PreviewBand preview;
  PressState press;
};

}  // namespace quillet
