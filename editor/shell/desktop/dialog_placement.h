#pragma once
// The main form every dialog of the editor is placed on, and the placement
// itself: centred on the main form, kept on its screen.
class QWidget;

namespace quillet {

// The process's main form (none before it exists or after it is gone).
QWidget* MainForm();
void SetMainForm(QWidget* form);

// Moves `dialog` (already sized) by the dialog placement rule onto the main
// form, or onto the primary screen's centre without one.
void PlaceOnMainForm(QWidget& dialog);

}  // namespace quillet
