/*
 * Fills drop-down lists with catalogue texts and keeps each item's number as its item data, which
 * selecting and reading back rely on.
 */
#include "editor/shell/desktop/tagged_combo.h"

#include <QComboBox>

#include "editor/shell/desktop/qt_text.h"

namespace quillet {

QComboBox* TaggedCombo(QWidget* owner, const char* name, std::initializer_list<TaggedItem> items) {
  auto* combo = new QComboBox(owner);
  combo->setObjectName(name);
  for (const TaggedItem& item : items) combo->addItem(CatalogueText(item.text), item.tag);
  return combo;
}

void SelectTag(QComboBox& combo, int tag) { combo.setCurrentIndex(combo.findData(tag)); }

int SelectedTag(const QComboBox& combo) {
  const int index = combo.currentIndex();
  // An item tagged -1 could not be told from no selection.
  return index < 0 ? -1 : combo.itemData(index).toInt();
}

}  // namespace quillet
