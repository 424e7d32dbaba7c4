/*
 * Converts between mouse pixels and model units for the tools and decides when a press becomes a
 * drag. The transform is asked of the director's viewer on each call.
 */
#include "editor/editing/tools/tool_context.h"

#include <cstdlib>

#include "editor/editing/gui_feedback.h"
#include "editor/editing/tools/selection_frame.h"

namespace quillet {

// Each axis counts alone: from (100, 100), (101, 101) is no drag, but (102, 100) is.
bool PressState::IsDragTo(PixelPoint at) const {
  return std::abs(at.x - click.x) >= kDragPixels || std::abs(at.y - click.y) >= kDragPixels;
}

ViewerPort& ToolContext::viewer() const { return director.Viewer(); }
const ViewTransform& ToolContext::transform() const { return director.Viewer().Transform(); }

VecPoint ToolContext::ToModel(PixelPoint at) const {
  const ViewTransform& view = transform();
  return {view.ToModelX(at.x), view.ToModelY(at.y), 0};
}

PixelPoint ToolContext::ToPixel(const VecPoint& point) const { return PixelOf(point, transform()); }

int32_t ToolContext::ModelLength(int pixels) const { return transform().PixelLengthToModel(pixels); }

}  // namespace quillet
