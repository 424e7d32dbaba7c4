#pragma once
// One preview of a tool on the drawing area, moved by erasing the shape
// shown last (showing it again removes it) and showing the new one.
#include <optional>

#include "editor/editing/viewer/viewer_port.h"

namespace quillet {

class PreviewBand {
 public:
  void Show(ViewerPort& viewer, const RubberBand& band) {
    if (shown_ == band) return;
    Hide(viewer);
    viewer.ToggleRubberBand(band);
    shown_ = band;
  }
  void Hide(ViewerPort& viewer) {
    if (shown_) viewer.ToggleRubberBand(*shown_);
    shown_.reset();
  }
  // The viewer dropped every preview (a redraw): nothing is shown now.
  void Forget() { shown_.reset(); }

 private:
  std::optional<RubberBand> shown_;
};

}  // namespace quillet
