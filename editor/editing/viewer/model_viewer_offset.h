#pragma once
// A viewer for drawing objects away from the main window: every point is
// shifted by minus a fixed offset and the canvas has its origin in the
// lower-left corner, without margin, truncating to pixels.
#include <cstdint>

#include "editor/editing/viewer/basic_model_viewer.h"

namespace quillet {

class ModelViewerOffset : public BasicModelViewer {
 public:
  ModelViewerOffset(int32_t offsetX, int32_t offsetY);

  void DrawStroke(const Line& stroke, Rgb colour) override;

  int32_t offsetX() const { return offsetX_; }
  int32_t offsetY() const { return offsetY_; }

 private:
  int32_t offsetX_;
  int32_t offsetY_;
};

}  // namespace quillet
