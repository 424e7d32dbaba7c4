/*
 * Computes the message box's client size and button panel position from measured sizes, with the
 * width set by the wider of label and panel.
 */
#include "editor/shell/message_box_layout.h"

#include "editor/shell/density_scale.h"

namespace quillet {
namespace {

constexpr BoxSize kOneOrTwoButtonPanel{153, 29};
constexpr BoxSize kThreeButtonPanel{217, 29};
constexpr int kDesignGap = 10;

}  // namespace

BoxSize ButtonPanelSize(MessageKind kind) {
  return kind == MessageKind::YesNoCancel ? kThreeButtonPanel : kOneOrTwoButtonPanel;
}

MessageBoxLayout LayOutMessageBox(const MessageBoxMeasures& m) {
  const int gap = ScaleToDensity(kDesignGap, m.density);
  MessageBoxLayout layout;
  layout.clientWidth = m.labelLeft + m.label.width + gap;
  if (layout.clientWidth < gap + m.panel.width) layout.clientWidth = gap + m.panel.width;
  const int outerWidth = layout.clientWidth + m.frameWidth;
  // Centred on the outer width: client 258 and frame 16 give 274, so a 153-wide panel starts at
  // 137 - 76 = 61.
  layout.panelLeft = outerWidth / 2 - m.panel.width / 2;
  layout.panelTop = m.labelTop + m.label.height + gap;
  layout.clientHeight = layout.panelTop + m.panel.height + gap;
  return layout;
}

}  // namespace quillet
