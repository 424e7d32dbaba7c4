#pragma once
// The controls the editor's small dialogs are built of: labels and buttons
// with their catalogue texts, numeric fields with their limits, the row of
// the confirming and the cancelling button, and the placed run of a dialog.
#include <cstdint>

#include "editor/texts/text_id.h"

class QCheckBox;
class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QString;
class QVBoxLayout;
class QWidget;

namespace quillet {

class TKxNumEdit;

struct NumFieldLimits {
  uint16_t decimals = 0;
  int32_t min = 0;
  int32_t max = 0;
  int32_t initial = 0;
};

QLabel* CatalogueLabel(QWidget* owner, const char* name, TextId text);
QPushButton* CatalogueButton(QWidget* owner, const char* name, TextId text);
QCheckBox* CatalogueCheckBox(QWidget* owner, const char* name, TextId text);
QGroupBox* CatalogueGroup(QWidget* owner, const char* name, TextId text);
TKxNumEdit* NumField(QWidget* owner, const char* name, const NumFieldLimits& limits);

// A catalogue filter "description |pattern" as the toolkit's file dialog
// writes it: "description (pattern)".
QString CatalogueNameFilter(TextId text);

// The two buttons at the right end of a row at the foot of `column`; the
// confirming one is the default.
void AddButtonRow(QVBoxLayout& column, QPushButton* confirm, QPushButton* cancel);

// Sizes the dialog, places it on the main window and runs it; true on OK.
bool RunPlaced(QDialog& dialog);

}  // namespace quillet
