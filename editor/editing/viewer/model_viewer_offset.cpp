/*
 * Shifts a copy of each stroke by minus the offset before the base class draws it, so the caller's
 * stroke stays unchanged.
 */
#include "editor/editing/viewer/model_viewer_offset.h"

namespace quillet {

ModelViewerOffset::ModelViewerOffset(int32_t offsetX, int32_t offsetY)
    : offsetX_(offsetX), offsetY_(offsetY) {
  SetOriginMode(OriginMode::LowerLeftNoMargin);
}

void ModelViewerOffset::DrawStroke(const Line& stroke, Rgb colour) {
  Line shifted = stroke;
  TranslateStroke(shifted, -offsetX_, -offsetY_);
  BasicModelViewer::DrawStroke(shifted, colour);
}

}  // namespace quillet
