/*
 * Turns a click in one of the line tool modes into a single edit by the controller. Most modes
 * pass the click straight on; deleting a point first looks the point up here, and a miss ends in a
 * message instead of an edit.
 */
#include "editor/editing/tools/line_tools.h"

#include "editor/editing/logo_controller.h"
#include "editor/texts/resource_data.h"

namespace quillet {

void LineTools::Click(uint8_t mode, const VecPoint& click) {
  LogoController& controller = context_.controller;
  // The click is the whole gesture, so the press is closed before the edit runs.
  context_.press.inProgress = false;
  switch (mode) {
    case kSwapStartEndMode: controller.SwapStartEnd(); break;
    case kDeletePointMode: DeletePointAt(click); break;
    case kAddPointMode: controller.AddPoint(click, context_.ModelLength(kHitPixels)); break;
    case kCutLineMode: controller.CutLine(click); break;
    case kConnectLinesMode: controller.ConnectLinesAt(click); break;
    case kTrimLineMode: controller.TrimLine(click); break;
    default: break;
  }
}

void LineTools::DeletePointAt(const VecPoint& click) {
  LogoController& controller = context_.controller;
  const std::vector<Model*>& selection = controller.selection();
  // An empty selection gives -1, the same as a miss, so front() is reached only when an object is
  // there.
  const int index = selection.empty()
                        ? -1
                        : selection.front()->pointIndexNear(click, context_.ModelLength(kPickPixels)).index;
  if (index < 0) {
    context_.director.ShowMessage(Text(TextId::ToolPointNotSelected), MessageKind::Information);
    return;
  }
  controller.DeletePointOf(*selection.front(), index);
}

}  // namespace quillet
