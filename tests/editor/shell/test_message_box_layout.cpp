// The message box's geometry: its width follows the text or the buttons,
// the buttons sit centred under the text.
#include "editor/shell/message_box_layout.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

// Only the label, the button panel and the density are set; the other measures keep their defaults
// unless a test changes them.
MessageBoxMeasures Measures(int labelWidth, int labelHeight, MessageKind kind, int density = 96) {
  MessageBoxMeasures measures;
  measures.label = {labelWidth, labelHeight};
  measures.panel = ButtonPanelSize(kind);
  measures.density = density;
  return measures;
}

TEST(MessageBoxLayout, ShortTextWithThreeButtonsIsAsWideAsThePanelAndGap) {
  const MessageBoxLayout layout = LayOutMessageBox(Measures(40, 13, MessageKind::YesNoCancel));
  // The panel of 217 and a gap of 10.
  EXPECT_EQ(layout.clientWidth, 227);
  EXPECT_EQ(layout.panelTop, 20 + 13 + 10);
  EXPECT_EQ(layout.clientHeight, 43 + 29 + 10);
  // Both halves are rounded down before subtracting: 113 - 108 = 5.
  EXPECT_EQ(layout.panelLeft, 227 / 2 - 217 / 2);
}

TEST(MessageBoxLayout, LongTextWidensTheBox) {
  const MessageBoxLayout layout = LayOutMessageBox(Measures(600, 13, MessageKind::Error));
  EXPECT_EQ(layout.clientWidth, 48 + 600 + 10);
  // 329 - 76 = 253, with the panel 153 wide.
  EXPECT_EQ(layout.panelLeft, 658 / 2 - 153 / 2);
}

TEST(MessageBoxLayout, GapScalesWithDensityAndFrameShiftsThePanel) {
  MessageBoxMeasures measures = Measures(40, 13, MessageKind::YesNo, 144);
  measures.frameWidth = 8;
  const MessageBoxLayout layout = LayOutMessageBox(measures);
  // The gap grows to 10 * 144 / 96 = 15, while the panel keeps its 153.
  EXPECT_EQ(layout.clientWidth, 15 + 153);
  // The frame moves the panel by half its width: 88 - 76 = 12, where no frame would give 84 - 76 =
  // 8.
  EXPECT_EQ(layout.panelLeft, (168 + 8) / 2 - 153 / 2);
  EXPECT_EQ(layout.panelTop, 20 + 13 + 15);
}

}  // namespace
}  // namespace quillet
