#pragma once
// The geometry of the message box: the label at its fixed place sized to the
// text, the one visible button panel centred under it, a gap of 10 pixels
// (scaled to the screen density) on the right and below.
#include "editor/editing/message_kind.h"

namespace quillet {

struct BoxSize {
  int width = 0;
  int height = 0;
};

// The button panel of each kind of box (one, two or three buttons).
BoxSize ButtonPanelSize(MessageKind kind);

struct MessageBoxLayout {
  int clientWidth = 0;
  int clientHeight = 0;
  int panelLeft = 0;
  int panelTop = 0;
};

struct MessageBoxMeasures {
  int labelLeft = 48;
  int labelTop = 20;
  BoxSize label;       // the label sized to its text
  BoxSize panel;       // the visible button panel
  int frameWidth = 0;  // outer width minus client width of the box's window
  int density = 96;    // the screen's horizontal pixels per inch
};

MessageBoxLayout LayOutMessageBox(const MessageBoxMeasures& measures);

}  // namespace quillet
