#pragma once
// Drop-down lists whose items carry a number: a control shows the item whose
// number equals a value and reads back the number of the selected item.
#include <initializer_list>
#include <utility>

#include "editor/texts/text_id.h"

class QComboBox;
class QWidget;

namespace quillet {

struct TaggedItem {
  TextId text;
  int tag;
};

QComboBox* TaggedCombo(QWidget* owner, const char* name, std::initializer_list<TaggedItem> items);
// Selects the item tagged `tag`; none is selected when no item has it.
void SelectTag(QComboBox& combo, int tag);
// The selected item's tag, -1 when none is selected.
int SelectedTag(const QComboBox& combo);

}  // namespace quillet
