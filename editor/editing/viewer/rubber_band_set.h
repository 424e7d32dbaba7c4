#pragma once
// The previews shown at present, kept as a set with the inverting pen's
// rule: showing a shape that is shown removes it. A viewer paints them over
// its cached document, so a preview never costs a redraw of the document.
#include <vector>

#include "editor/editing/viewer/drawing_surface.h"
#include "editor/editing/viewer/rubber_band.h"

namespace quillet {

class RubberBandSet {
 public:
  // Shows `band`, or removes it when it is shown; true when it is shown now.
  bool Toggle(const RubberBand& band);
  void Clear() { shown_.clear(); }
  const std::vector<RubberBand>& shown() const { return shown_; }

 private:
  std::vector<RubberBand> shown_;
};

// The pixels a preview can touch, with a little room for pen and squares.
PixelRect RubberBandBounds(const RubberBand& band);

}  // namespace quillet
